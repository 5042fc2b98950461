#include <gtest/gtest.h>

#include <string>

#include "tests/support/session_runner.h"

namespace {

using testing_support::RunProgram;

TEST(CommandLine, VersionAndHelpAnswerOnStandardOutput) {
  const testing_support::Run version = RunProgram("", {"--version"}, {});
  EXPECT_EQ(version.output, "zefna 1.5\n");
  EXPECT_EQ(version.status, 0);
  const testing_support::Run help = RunProgram("", {"--help"}, {});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output.rfind("usage: zefna [--help | --version]\n", 0), 0u);
  for (const char* topic : {"Esc", "Plain mode", "NO_COLOR", "Exit status", "130"}) {
    EXPECT_NE(help.output.find(topic), std::string::npos) << topic;
  }
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithStatus2AndNoScreen) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"-h"}, {"--help", "extra"}, {"14.2"}, {""}, {"--version=2"}}) {
    SCOPED_TRACE(arguments.front());
    const testing_support::Run run = RunProgram("\n99\n", arguments, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");  // the usage line goes to standard error
  }
}

}  // namespace
