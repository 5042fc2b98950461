#include "shell/command_engine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/process.h"

namespace shell {

engine::EngineSettings CommandEngineSettings() {
  engine::EngineSettings settings;
  settings.search_path = engine::PathVariable();
  settings.processes = engine::ProcessorCount();
  settings.show_progress = engine::ErrorStreamIsTerminal();
  settings.show_cost = true;
  settings.free_memory_bytes = engine::FreeMemoryBytes();
  return settings;
}

std::optional<std::string> OutputFault(const std::string& file) {
  std::error_code error;
  const bool there = std::filesystem::exists(std::filesystem::path(file), error);
  errno = 0;
  // Opened to append, a file that is there keeps what it holds until the report is written.
  std::FILE* stream = std::fopen(file.c_str(), there ? "ab" : "wb");
  if (stream == nullptr) return "cannot write " + file + ": " + std::strerror(errno);
  std::fclose(stream);
  if (!there) std::remove(file.c_str());
  return std::nullopt;
}

std::optional<std::string> TemporaryFolderFault() {
  const engine::PrivateDirectory directory;
  if (directory.Path().empty()) return directory.Error();
  return std::nullopt;
}

std::optional<std::string> EarlyFault(const CommandOptions& options) {
  for (const std::string* file : {&options.svg_file, &options.s1p_file}) {
    if (file->empty()) continue;
    if (std::optional<std::string> fault = OutputFault(*file)) return fault;
  }
  return TemporaryFolderFault();
}

}  // namespace shell
