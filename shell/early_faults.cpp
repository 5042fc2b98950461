#include "shell/early_faults.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/process.h"

namespace shell {

std::optional<std::string> OutputFault(const std::string& file) {
  const auto fault = [&file] { return "cannot write " + file + ": " + std::strerror(errno); };
  errno = 0;
  // A file that is there is opened to change in place, which changes nothing of it yet.
  if (std::FILE* stream = std::fopen(file.c_str(), "r+b")) {
    std::fclose(stream);
    return std::nullopt;
  }
  if (errno != ENOENT) {
    // There but not to be read: appending to it makes nothing and says whether it may be written.
    errno = 0;
    std::FILE* stream = std::fopen(file.c_str(), "ab");
    if (stream == nullptr) return fault();
    std::fclose(stream);
    return std::nullopt;
  }
  errno = 0;
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (stream == nullptr) return fault();
  std::fclose(stream);
  std::remove(file.c_str());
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
