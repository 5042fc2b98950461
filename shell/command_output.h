#pragma once

#include <cstdio>
#include <string>

namespace shell {

// Writes the whole of `text` to `stream` and flushes it; false when it cannot.
bool WriteAll(std::FILE* stream, const std::string& text);

// Writes "zefna: " and `message` as a line on standard error and returns `status`, for a command
// that ends there.
int Refuse(const std::string& message, int status);

}  // namespace shell
