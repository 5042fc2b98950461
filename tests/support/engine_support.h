#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/process.h"

namespace testing_support {

// The engine built with the program, which the tests of the real engine run.
inline engine::FileName OwnEngine() { return ZEFNA_ENGINE; }

inline bool EngineInstalled() { return std::filesystem::is_regular_file(ZEFNA_ENGINE); }

// Debian's nec2c, where it is installed, to compare the engine built here against.
inline std::optional<engine::FileName> StockEngine() {
  return engine::FindProgram(engine::kEngineProgram, engine::PathVariable());
}

// Under CI a missing nec2c is a failure, not a reason to skip.
inline bool InContinuousIntegration() { return std::getenv("CI") != nullptr; }

inline long ProcessNumber() {
#ifdef _WIN32
  return static_cast<long>(_getpid());
#else
  return static_cast<long>(getpid());
#endif
}

// The folders this test process made, removed when it ends (and only by the process that made
// them, not by a forked child that happens to exit normally).
class MadeFolders {
 public:
  void Add(const std::filesystem::path& folder) { folders_.push_back(folder); }
  ~MadeFolders() {
    if (ProcessNumber() != owner_) return;
    for (const std::filesystem::path& folder : folders_) {
      std::error_code error;
      std::filesystem::remove_all(folder, error);
    }
  }

 private:
  long owner_ = ProcessNumber();
  std::vector<std::filesystem::path> folders_;
};

// A new empty folder of the test's own under the system's temporary folder (the one there was
// before any TemporaryFolder moved it), named for this process too: ctest runs tests in several
// processes at once. It is removed when the test process ends.
inline std::filesystem::path NewFolder(const std::string& name) {
  static const std::filesystem::path base = std::filesystem::temp_directory_path();
  static MadeFolders made;
  const std::filesystem::path folder = base / (name + "-" + std::to_string(ProcessNumber()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  made.Add(folder);
  return folder;
}

// A folder holding only the stand-in engine, under the engine's name: as a search path it puts
// the stand-in where nec2c would be.
inline std::filesystem::path StandInFolder() {
  const std::filesystem::path folder = NewFolder("zefna-stand-in-engine");
  const std::filesystem::path stand_in = ZEFNA_STAND_IN_ENGINE;
  std::filesystem::copy_file(
      stand_in, folder / (std::string(engine::kEngineProgram) + stand_in.extension().string()));
  return folder;
}

// What a waiting stand-in engine wrote of itself (see tests/support/stand_in_engine.cpp): its
// process id, the folder it ran in, and its limit of core dumps (empty on Windows).
struct StandInMarker {
  long id = 0;
  std::filesystem::path folder;
  std::string core_limit;
};

// The markers the waiting stand-ins have written whole in `markers` so far.
inline std::vector<StandInMarker> StandInMarkers(const std::filesystem::path& markers) {
  std::vector<StandInMarker> found;
  for (const auto& entry : std::filesystem::directory_iterator(markers)) {
    if (entry.path().has_extension()) continue;  // still being written
    std::ifstream file(entry.path());
    StandInMarker marker;
    std::string folder;
    file >> marker.id;
    file.ignore(1);
    std::getline(file, folder);
    std::getline(file, marker.core_limit);
    marker.folder = folder;
    found.push_back(marker);
  }
  return found;
}

// While it lives, the program's temporary files go to a new empty folder of this test's own, so
// that the test can see that nothing is left behind there.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& name) : path_(NewFolder(name)) { Point(path_); }
  ~TemporaryFolder() {
    Point(previous_);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  bool Empty() const { return std::filesystem::is_empty(path_); }

 private:
  static std::string Variable() {
#ifdef _WIN32
    return "TMP";
#else
    return "TMPDIR";
#endif
  }
  void Point(const std::filesystem::path& path) {
#ifdef _WIN32
    _putenv_s(Variable().c_str(), path.string().c_str());
#else
    if (path.empty()) {
      unsetenv(Variable().c_str());
    } else {
      setenv(Variable().c_str(), path.c_str(), 1);
    }
#endif
  }

  std::filesystem::path previous_ = std::getenv(Variable().c_str()) != nullptr
                                        ? std::getenv(Variable().c_str())
                                        : std::filesystem::path();
  std::filesystem::path path_;
};

}  // namespace testing_support

// Tests that need the real engine start with this: without it they are skipped, or under CI
// (the variable CI set) they fail.
#define ZEFNA_NEED_NEC2C()                                                                 \
  do {                                                                                     \
    if (!testing_support::EngineInstalled()) {                                             \
      if (testing_support::InContinuousIntegration()) {                                    \
        FAIL() << "the engine " ZEFNA_ENGINE " was not built, and CI is set";              \
      }                                                                                    \
      GTEST_SKIP() << "the engine " ZEFNA_ENGINE " was not built; with CI set this fails"; \
    }                                                                                      \
  } while (false)
