#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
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

// Each refusal names what is wrong and the argument, then gives the usage lines and points to
// --help; the nearest name is suggested for a typo.
TEST(CommandLine, AnyOtherArgumentIsRefusedWithItsReasonStatus2AndNoScreen) {
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
  };
  const std::string not_a_command =
      " is not a command: zefna takes --help, --version, --nec or --model, or nothing for the "
      "full-screen program";
  const Case kCases[] = {
      {{"foo"}, "\"foo\"" + not_a_command},
      {{"14.2"}, "\"14.2\"" + not_a_command},
      {{""}, "\"\"" + not_a_command},
      {{"--hlep"}, "unknown option --hlep (did you mean --help?)"},  // a swap is one edit
      {{"--verison"}, "unknown option --verison (did you mean --version?)"},
      {{"--mdoel", "10", "14.2"}, "unknown option --mdoel (did you mean --model?)"},
      {{"-v"}, "-v is not an option: options begin with two dashes (did you mean --version?)"},
      {{"--version=2"}, "unknown option --version=2 (did you mean --version?)"},  // 2 edits of 3
      {{"--bogus"}, "unknown option --bogus"},  // no name within 1 edit of "bogus"
      {{"--zzz"}, "unknown option --zzz"},
      {{"--version", "extra"}, "--version takes nothing after it, not \"extra\""},
      {{"extra", "--version"}, "\"extra\"" + not_a_command},
      {{"--ground", "average", "--model", "10", "14.2"},
       "--ground is an option of --nec and --model: it comes after the design, as in zefna "
       "--model 10 14.2 --ground GROUND"},
      {{"--json", "--model", "10", "14.2"},
       "--json is an option of --nec and --model: it comes after the design, as in zefna --model "
       "10 14.2 --json"},
  };
  const std::string usage =
      "usage: zefna [--help | --version]\n"
      "       zefna --nec ENTRY VALUE... [OPTION]...\n"
      "       zefna --model ENTRY VALUE... [OPTION]...\n"
      "       zefna --nec | --model FILE [OPTION]...\n"
      "Try 'zefna --help' for more information.\n";
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    std::vector<const char*> pointers = {"zefna"};
    for (const std::string& argument : c.arguments) pointers.push_back(argument.c_str());
    const std::optional<shell::CommandLineAnswer> answer = shell::AnswerCommandLine(pointers);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, "zefna: " + c.reason + "\n" + usage);
    EXPECT_TRUE(answer->to_error);
    const testing_support::Run run = RunProgram("\n99\n", c.arguments, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");  // the reason and the usage lines go to standard error
  }
}

// -h or --help anywhere gives the help, before any other argument is looked at or nec2c is run.
TEST(CommandLine, HelpIsTheAnswerWhereverItStands) {
  const testing_support::Run help = RunProgram("", {"--help"}, {});
  ASSERT_EQ(help.status, 0);
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"-h"},
                                             {"--help", "extra"},
                                             {"foo", "-h"},
                                             {"--model", "10", "14.2", "--help"},
                                             {"--model", "10", "14.2", "--bogus", "-h"},
                                             {"--nec", "8", "14.2", "--trim", "--help"},
                                             {"--nec", "10", "14.2", "-h"}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const testing_support::Run run = RunProgram("", arguments, {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, help.output);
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
