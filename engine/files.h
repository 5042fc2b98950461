#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <filesystem>
#endif

// The files of the engine's runs: their names, and their bytes through the C library's streams.
namespace engine {

// A file's name as the platform's own calls take it: wide on Windows, where
// std::filesystem::path holds it so; elsewhere bytes, for there std::filesystem and the C++ file
// streams would bring the whole of the C++ locales into the static program (near a megabyte)
// and do no more than the C library does.
#ifdef _WIN32
using FileName = std::filesystem::path;
#else
using FileName = std::string;
#endif

// The file `name` in `folder`.
FileName InFolder(const FileName& folder, std::string_view name);

// The name as text, for a message.
std::string NameText(const FileName& name);

// What the file holds from byte `offset` on (empty when it is shorter); nullopt when it cannot be
// opened or read.
std::optional<std::string> ReadFileText(const FileName& path, std::uintmax_t offset = 0);

// Writes `text` as the whole of the file, made or emptied first; false when it cannot be.
bool WriteFileText(const FileName& path, std::string_view text);

}  // namespace engine
