// Whole sessions: each tests/sessions/NAME.in is typed into the built program through a pipe, and
// its whole output must be NAME.out byte for byte (form feeds for clears, BEL for beeps), with the
// exit status in NAME.status (0 when there is none).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/session_runner.h"

namespace {

std::vector<std::string> SessionNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ZEFNA_SESSIONS)) {
    if (entry.path().extension() == ".in") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// One test walks every session file, so a transcript added to the folder runs without a rebuild.
TEST(Sessions, EveryTranscriptMatches) {
  const std::vector<std::string> names = SessionNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string base = std::string(ZEFNA_SESSIONS) + "/" + name;
    const testing_support::Run run =
        testing_support::RunProgram(testing_support::ReadFile(base + ".in"));
    EXPECT_EQ(run.output, testing_support::ReadFile(base + ".out"));
    const std::string status_path = base + ".status";
    const int want_status = std::filesystem::exists(status_path)
                                ? std::stoi(testing_support::ReadFile(status_path))
                                : 0;
    EXPECT_EQ(run.status, want_status);
  }
}

}  // namespace
