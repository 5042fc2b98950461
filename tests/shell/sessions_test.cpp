// Whole sessions: each tests/sessions/NAME.in is typed into the built program through a pipe, and
// its whole output must be NAME.out byte for byte (form feeds for clears, BEL for beeps), with the
// exit status in NAME.status (0 when there is none). Each transcript is a test case of its own,
// named after it, so a failure names its session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/session_runner.h"

namespace {

// The folder is read when the tests are listed, so a transcript added to it runs without a
// rebuild of the tests.
std::vector<std::string> SessionNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ZEFNA_SESSIONS)) {
    if (entry.path().extension() == ".in") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Session : public testing::TestWithParam<std::string> {};

TEST_P(Session, TranscriptMatches) {
  const std::string base = std::string(ZEFNA_SESSIONS) + "/" + GetParam();
  const testing_support::Run run =
      testing_support::RunProgram(testing_support::ReadFile(base + ".in"));
  EXPECT_EQ(run.output, testing_support::ReadFile(base + ".out"));
  const std::string status_path = base + ".status";
  const int want_status =
      std::filesystem::exists(status_path) ? std::stoi(testing_support::ReadFile(status_path)) : 0;
  EXPECT_EQ(run.status, want_status);
}

// A test name holds letters, digits and underscores only: "designs-a_bobtail" runs as
// Sessions/Session.TranscriptMatches/designs_a_bobtail.
std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Sessions, Session, testing::ValuesIn(SessionNames()), TestName);

// An empty or misplaced folder would leave nothing to compare.
TEST(Sessions, TheFolderHoldsTheTranscripts) {
  const std::vector<std::string> names = SessionNames();
  EXPECT_GE(names.size(), 31u);
  for (const std::string& name : names) {
    EXPECT_TRUE(std::filesystem::exists(std::string(ZEFNA_SESSIONS) + "/" + name + ".out")) << name;
  }
}

}  // namespace
