#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/session_runner.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

using testing_support::RunProgram;

TEST(CommandLine, VersionAndHelpAnswerOnStandardOutput) {
  const testing_support::Run version = RunProgram("", {"--version"}, {});
  EXPECT_EQ(version.output, "zefna 1.5\n");
  EXPECT_EQ(version.status, 0);
  const testing_support::Run help = RunProgram("", {"--help"}, {});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output.rfind("usage: zefna [--help | --version]\n", 0), 0u);
  for (const char* topic : {"Esc", "Plain mode", "NO_COLOR", "Exit status", "130", "--nec ENTRY",
                            "nec2c -i w2pv.nec"}) {
    EXPECT_NE(help.output.find(topic), std::string::npos) << topic;
  }
  // Each option has a line of its own, which says so when only one of the commands takes it.
  const auto line_of = [&help](std::string_view start) {
    const std::size_t at = help.output.find(start);
    if (at == std::string::npos) return std::string();
    return help.output.substr(at + 1, help.output.find('\n', at + 1) - at - 1);
  };
  ASSERT_NE(line_of("\n  --height METRES "), "");
  EXPECT_EQ(line_of("\n  --height METRES ").find("only"), std::string::npos);
  EXPECT_NE(line_of("\n  --z0 OHMS ").find("--model only"), std::string::npos);
  EXPECT_NE(line_of("\n  --svg FILE ").find("--model only"), std::string::npos);
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithStatus2AndNoScreen) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{{"-h"},
                                                                     {"--help", "extra"},
                                                                     {"--version", "extra"},
                                                                     {"extra", "--version"},
                                                                     {"14.2"},
                                                                     {""},
                                                                     {"--version=2"}}) {
    SCOPED_TRACE(arguments.front());
    const testing_support::Run run = RunProgram("\n99\n", arguments, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");  // the usage line goes to standard error
  }
}

// The version's one source is the project line of CMakeLists.txt; the manual page, written by
// hand, must name the same one in its title line.
TEST(CommandLine, TheManualPageNamesTheVersionTheProgramReports) {
  const std::string reported = RunProgram("", {"--version"}, {}).output;
  ASSERT_EQ(reported.rfind("zefna ", 0), 0u);
  const std::string version = reported.substr(6, reported.size() - 7);
  const std::string manual =
      testing_support::ReadFile(std::string(ZEFNA_SESSIONS) + "/../../man/zefna.1");
  const std::string title = manual.substr(0, manual.find('\n'));
  EXPECT_EQ(title.rfind(".TH ZEFNA 1 ", 0), 0u) << title;
  EXPECT_NE(title.find("\"zefna " + version + "\""), std::string::npos) << title;
}

#ifndef _WIN32
// A full disk takes the answer: the program says so with status 1, not 0.
TEST(CommandLine, AnAnswerThatCannotBeWrittenEndsWithStatus1) {
  for (const char* argument : {"--version", "--help"}) {
    SCOPED_TRACE(argument);
    const std::string command = std::string(ZEFNA_BINARY) + " " + argument + " >/dev/full";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
  }
}
#endif

}  // namespace
