#pragma once

#include <string>

namespace testing_support {

// What one run of the built program gave: everything it wrote to standard output and its exit
// status (128 + the signal number when a signal ended it).
struct Run {
  std::string output;
  int status = -1;
};

// Runs the program with `input` on a pipe to its standard input and reads its standard output
// through another pipe, so it runs in plain mode.
Run RunProgram(const std::string& input);

std::string ReadFile(const std::string& path);

}  // namespace testing_support
