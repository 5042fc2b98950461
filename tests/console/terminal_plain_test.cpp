// A terminal the program does not drive: TERM dumb or unset, where it writes no escape
// sequence, and the keyboard in with the output into a pipe or a file. Either way the terminal
// keeps its own modes, and its own echo and line editing serve the typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/pseudo_terminal.h"
#include "tests/support/session_runner.h"

namespace {

using testing_support::PseudoTerminal;

// The terminal echoes each line once, as typed, and the program adds nothing to it: right after
// the echo of "30" come the program's BEL and message, after that of "14.2" its form feed.
TEST(TerminalPlain, WithTermDumbOrUnsetNoEscapeSequenceIsWritten) {
  const std::vector<std::vector<std::string>> kEnvironments = {
      {"TERM=dumb"}, {"TERM="}, {"LC_ALL=C"}};  // the last without TERM
  for (const std::vector<std::string>& environment : kEnvironments) {
    SCOPED_TRACE(environment.front());
    PseudoTerminal terminal({.environment = environment});
    EXPECT_EQ(terminal.WaitFor("<enter> to continue...").rfind("\f\r\n", 0), 0u);
    EXPECT_TRUE(terminal.ModesAsBefore());
    terminal.Type("\r");
    terminal.WaitFor("Selection: ");
    terminal.Type("0\r");
    terminal.WaitFor("<mhz>: ");
    terminal.Type("30\r");
    const std::string refused =
        "<mhz>: 30\r\n\a Entry error!  Must be < 30\r\n\r\n Enter design frequency <mhz>: ";
    EXPECT_NE(terminal.WaitFor(refused).find(refused), std::string::npos);
    terminal.Type("14.2\r");
    EXPECT_NE(terminal.WaitFor(" mhz").find("<mhz>: 14.2\r\n\f\r\n Zefna v1.5"), std::string::npos);
    terminal.Type("\r99\r");
    EXPECT_EQ(terminal.Status(), 0);
    EXPECT_EQ(terminal.Output().find('\x1b'), std::string::npos);
    EXPECT_TRUE(terminal.ModesAsBefore());
  }
}

// Keyboard in, output into a pipe (as `zefna > log` or `zefna | tee log`): the output is the
// plain transcript, byte for byte the one the same lines give through a pipe, with no escape
// sequence and no live echo, and each line read in it once.
TEST(TerminalPlain, KeyboardInAndAPipeOutGiveThePlainTranscript) {
  const std::string session = ZEFNA_SESSIONS "/designs-a_w8jk";
  PseudoTerminal terminal({.output_to_pipe = true});
  terminal.WaitForPiped("<enter> to continue...");
  EXPECT_TRUE(terminal.ModesAsBefore());
  terminal.Type(testing_support::ReadFile(session + ".in"));
  EXPECT_EQ(terminal.Status(), 0);
  EXPECT_EQ(terminal.PipeOutput(), testing_support::ReadFile(session + ".out"));
  EXPECT_TRUE(terminal.ModesAsBefore());
}

}  // namespace
