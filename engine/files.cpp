#include "engine/files.h"

#include <cstdio>
#include <memory>

namespace engine {

namespace {

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

File Open(const FileName& path, bool write) {
#ifdef _WIN32
  return File(_wfopen(path.c_str(), write ? L"wb" : L"rb"));
#else
  return File(std::fopen(path.c_str(), write ? "wb" : "rb"));
#endif
}

}  // namespace

FileName InFolder(const FileName& folder, std::string_view name) {
#ifdef _WIN32
  return folder / std::string(name);
#else
  std::string path = folder;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
#endif
}

std::string NameText(const FileName& name) {
#ifdef _WIN32
  return name.string();
#else
  return name;
#endif
}

std::optional<std::string> ReadFileText(const FileName& path, std::uintmax_t offset) {
  const File file = Open(path, false);
  if (!file) return std::nullopt;
  std::string text;
  if (offset > 0 && std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0) return text;
  char buffer[1 << 14];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
    text.append(buffer, got);
  }
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return text;
}

bool WriteFileText(const FileName& path, std::string_view text) {
  File file = Open(path, true);
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace engine
