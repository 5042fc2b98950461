// The program's folders build on each other one way: console <- nec <- antennas, utilities <-
// shell, and on the model's side nec <- engine <- figures <- plots, with no drawing reaching for
// the engine. Every #include of every program source is read and checked against that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The folder sources sit in, found from the session transcripts' place in the tree.
const std::filesystem::path kRoot = std::filesystem::path(ZEFNA_SESSIONS) / ".." / "..";

struct Layer {
  std::string_view folder;
  std::set<std::string_view> may_include;  // project folders, its own among them
  bool platform_headers;                   // whether it may include POSIX or Win32 headers
};

// clang-format off
const Layer kLayers[] = {
    {"console",   {"console"},                                                          true},
    {"nec",       {"console", "nec"},                                                   false},
    {"engine",    {"console", "nec", "engine"},                                         true},  // its processes
    {"figures",   {"console", "nec", "engine", "figures"},                              false},  // the trim runs it
    {"plots",     {"console", "nec", "figures", "plots"},                               false},
    {"antennas",  {"console", "nec", "antennas"},                                       false},
    {"utilities", {"console", "utilities"},                                             false},
    {"shell",     {"console", "nec", "engine", "figures", "plots", "antennas", "utilities",
                   "shell"},                                                            false},
};
// clang-format on

const Layer* FindLayer(std::string_view folder) {
  for (const Layer& layer : kLayers) {
    if (layer.folder == folder) return &layer;
  }
  return nullptr;
}

// Headers that belong to POSIX or Win32 rather than to standard C++.
bool IsPlatformHeader(std::string_view header) {
  constexpr std::string_view kNames[] = {"unistd.h", "termios.h", "poll.h",    "fcntl.h",
                                         "signal.h", "pthread.h", "windows.h", "io.h",
                                         "spawn.h",  "pty.h",     "dirent.h"};
  if (header.starts_with("sys/")) return true;
  for (const std::string_view name : kNames) {
    if (header == name) return true;
  }
  return false;
}

struct Include {
  std::string header;
  bool angled;
  bool windows_only = false;  // within #ifdef _WIN32
};

std::vector<Include> IncludesOf(const std::filesystem::path& file) {
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string line;
  std::vector<bool> windows;  // for each open #if: whether its branch is Windows' own
  while (std::getline(in, line)) {
    if (line.starts_with("#if")) windows.push_back(line == "#ifdef _WIN32");
    if (line.starts_with("#else") && !windows.empty()) windows.back() = false;
    if (line.starts_with("#endif") && !windows.empty()) windows.pop_back();
    constexpr std::string_view kDirective = "#include ";
    if (!line.starts_with(kDirective) || line.size() < kDirective.size() + 2) continue;
    const char open = line[kDirective.size()];
    const char close = open == '<' ? '>' : '"';
    const std::size_t end = line.find(close, kDirective.size() + 1);
    if (end == std::string::npos) continue;
    const bool windows_only = std::find(windows.begin(), windows.end(), true) != windows.end() ||
                              file.filename().string().find("windows") != std::string::npos;
    includes.push_back({line.substr(kDirective.size() + 1, end - kDirective.size() - 1),
                        open == '<', windows_only});
  }
  return includes;
}

TEST(Layers, IncludesRunOneWayAndPlatformHeadersStayInTheConsole) {
  ASSERT_TRUE(std::filesystem::exists(kRoot / "console" / "console.h")) << kRoot;
  std::size_t files = 0;
  for (const Layer& layer : kLayers) {
    const std::filesystem::path folder = kRoot / layer.folder;
    if (!std::filesystem::exists(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::filesystem::path& file = entry.path();
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      ++files;
      for (const Include& include : IncludesOf(file)) {
        SCOPED_TRACE(file.filename().string() + " includes " + include.header);
        if (include.angled) {
          EXPECT_TRUE(layer.platform_headers || !IsPlatformHeader(include.header));
          continue;
        }
        const std::string_view header = include.header;
        const std::string_view from = header.substr(0, header.find('/'));
        EXPECT_NE(header.find('/'), std::string_view::npos) << "a project header by its folder";
        EXPECT_TRUE(layer.may_include.contains(from)) << layer.folder << " is below " << from;
      }
    }
  }
  // Every folder has files; a wrong root would find none and check nothing.
  EXPECT_GT(files, 60u);
}

// The C++ streams and std::filesystem bring the whole of the C++ locales into the static program,
// near a megabyte of its two, for what the C library and the platform's calls do as well; on
// Windows, whose file names are wide, std::filesystem holds them.
TEST(Layers, TheProgramTakesNoStreamsNorFilesystemButOnWindows) {
  constexpr std::string_view kHeavy[] = {"fstream", "sstream",    "iostream", "istream",
                                         "ostream", "filesystem", "iomanip",  "locale"};
  std::size_t files = 0;
  for (const Layer& layer : kLayers) {
    for (const auto& entry : std::filesystem::directory_iterator(kRoot / layer.folder)) {
      ++files;
      for (const Include& include : IncludesOf(entry.path())) {
        if (!include.angled || include.windows_only) continue;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(std::find(std::begin(kHeavy), std::end(kHeavy), include.header), std::end(kHeavy))
            << include.header;
      }
    }
  }
  EXPECT_GT(files, 60u);
}

// The order itself: each of these edges runs against it, and a loosened table would let it by.
TEST(Layers, RefusesEveryEdgeAgainstTheDirection) {
  struct Edge {
    std::string_view from, to;
  };
  constexpr Edge kForbidden[] = {
      {"nec", "engine"},       {"nec", "figures"},    {"nec", "plots"},
      {"nec", "antennas"},     {"engine", "figures"}, {"engine", "plots"},
      {"figures", "plots"},    {"plots", "engine"},   {"antennas", "engine"},
      {"antennas", "figures"}, {"antennas", "plots"}, {"antennas", "utilities"},
      {"utilities", "nec"},    {"console", "nec"},    {"engine", "shell"},
      {"figures", "antennas"}, {"plots", "antennas"}, {"nec", "shell"},
  };
  for (const Edge& edge : kForbidden) {
    SCOPED_TRACE(std::string(edge.from) + " -> " + std::string(edge.to));
    const Layer* layer = FindLayer(edge.from);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->may_include.contains(edge.to));
  }
  for (const Layer& layer : kLayers) {
    SCOPED_TRACE(layer.folder);
    EXPECT_EQ(layer.platform_headers, layer.folder == "console" || layer.folder == "engine");
  }
}

// The check itself: the directive reader finds both forms and nothing else.
TEST(Layers, ReadsBothFormsOfIncludeDirective) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zefna_layers.h";
  {
    std::ofstream out(file);
    out << "#pragma once\n#include <sys/ioctl.h>\n#include \"shell/screen_stack.h\"\n"
           "// #include \"not/a/directive.h\"\n#include <string>\n"
           "#ifdef _WIN32\n#include <filesystem>\n#else\n#include <cstdio>\n#endif\n";
  }
  const std::vector<Include> includes = IncludesOf(file);
  std::filesystem::remove(file);
  ASSERT_EQ(includes.size(), 5u);
  EXPECT_TRUE(includes[3].windows_only);
  EXPECT_FALSE(includes[4].windows_only);
  EXPECT_FALSE(includes[2].windows_only);
  EXPECT_EQ(includes[0].header, "sys/ioctl.h");
  EXPECT_TRUE(includes[0].angled);
  EXPECT_TRUE(IsPlatformHeader(includes[0].header));
  EXPECT_EQ(includes[1].header, "shell/screen_stack.h");
  EXPECT_FALSE(includes[1].angled);
  EXPECT_EQ(includes[2].header, "string");
  EXPECT_FALSE(IsPlatformHeader(includes[2].header));
}

}  // namespace
