// How the program on a pseudo-terminal ends and stops: signals from the keyboard and from
// elsewhere, the terminal going away, and Ctrl-Z with a job-control shell and without one.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <string_view>

#include "tests/support/pseudo_terminal.h"

namespace {

using testing_support::PseudoTerminal;

constexpr std::string_view kZeppEntry =
    "\x1b[44m\x1b[2J\x1b[H\r\n Zefna v1.5\r\n\r\n Extended Double Zepp Design\r\n\r\n"
    " Enter design frequency <mhz>: ";
// What the terminal is put back with: attributes reset, then the cursor on a fresh line.
constexpr std::string_view kPutBack = "\x1b[0m\r\n";

// Goes on to the Zepp's frequency prompt and types "12" there, without Enter.
void TypeHalfAnEntry(PseudoTerminal& terminal) {
  terminal.WaitFor("<enter> to continue...");
  terminal.Type("\r0\r");
  terminal.WaitFor("<mhz>: ");
  terminal.Type("12");
  terminal.WaitFor("<mhz>: 12");
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Each signal, sent or typed, puts the terminal back (attributes reset and the cursor left on a
// fresh line after the half-typed entry, the modes as before) and ends with 128 + its number: by
// the signal itself, so that a shell sees it, but SIGQUIT by an exit, without a core dump.
TEST(TerminalEndings, SignalsPutTheTerminalBackAndEndWithTheirStatus) {
  struct Case {
    const char* name;
    int signal_number;      // sent with kill, or 0
    std::string_view keys;  // or typed
    int status;
    bool by_signal;
  };
  const Case kCases[] = {
      {"SIGTERM", SIGTERM, "", 143, true}, {"SIGHUP", SIGHUP, "", 129, true},
      {"SIGINT", SIGINT, "", 130, true},   {"SIGQUIT", SIGQUIT, "", 131, false},
      {"Ctrl-C", 0, "\x03", 130, true},    {"Ctrl-\\", 0, "\x1c", 131, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    PseudoTerminal terminal;
    TypeHalfAnEntry(terminal);
    if (c.signal_number != 0) terminal.Signal(c.signal_number);
    terminal.Type(c.keys);
    EXPECT_EQ(terminal.Status(), c.status);
    EXPECT_EQ(terminal.EndedBySignal(), c.by_signal);
    EXPECT_TRUE(EndsWith(terminal.Output(), "<mhz>: 12" + std::string(kPutBack)))
        << testing::PrintToString(terminal.Output().substr(terminal.Output().size() - 20));
    EXPECT_TRUE(terminal.ModesAsBefore());
  }
}

// The window closed with "99" typed at the main menu and no Enter: the line is dropped, never
// acted on, and the program ends as SIGHUP does. Leading its session, the program gets SIGHUP
// itself; under a shell, only the shell does, and the program sees a failed read first.
TEST(TerminalEndings, AHangUpDropsTheHalfTypedLineAndEndsWith129) {
  for (const PseudoTerminal::Start start :
       {PseudoTerminal::Start::kSessionLeader, PseudoTerminal::Start::kUnderShell}) {
    SCOPED_TRACE(start == PseudoTerminal::Start::kUnderShell ? "under a shell" : "alone");
    PseudoTerminal terminal({.start = start});
    terminal.WaitFor("<enter> to continue...");
    terminal.Type("\r");
    terminal.WaitFor("Selection: ");
    terminal.Type("99");
    terminal.WaitFor("Selection: 99");
    terminal.HangUp();
    EXPECT_EQ(terminal.Status(), 129);
  }
}

// Ctrl-Z puts the terminal back as at the end and stops; fg brings back the raw modes and the
// screen drawn again whole, with the half-typed entry and the cursor after it.
TEST(TerminalEndings, CtrlZStopsWithTheTerminalPutBackAndFgDrawsTheScreenAgain) {
  PseudoTerminal terminal({.start = PseudoTerminal::Start::kUnderShell});
  TypeHalfAnEntry(terminal);
  const std::size_t stopped_at = terminal.Output().size();
  terminal.Type("\x1a");
  EXPECT_EQ(terminal.WaitForJob(), -SIGTSTP);
  EXPECT_EQ(terminal.WaitFor(kPutBack, stopped_at).substr(stopped_at), kPutBack);
  EXPECT_TRUE(terminal.ModesAsBefore());
  const std::size_t resumed_at = terminal.Output().size();
  terminal.Foreground();
  const std::string redrawn = std::string(kZeppEntry) + "12";
  EXPECT_EQ(terminal.WaitFor(redrawn, resumed_at).substr(resumed_at), redrawn);
  EXPECT_TRUE(terminal.Raw());
  terminal.Type(
      "\x7f"
      "4\r");
  EXPECT_NE(terminal.WaitFor(" mhz", resumed_at).find(" freq  : 14.000 mhz", resumed_at),
            std::string::npos);
  terminal.Type("\r99\r");
  EXPECT_EQ(terminal.Status(), 0);
  EXPECT_TRUE(terminal.ModesAsBefore());
}

// Resumed in the background, the program stops again when it would take the terminal back
// (SIGTTOU) and draws nothing over the shell; once in the foreground, its keys and Ctrl-C work
// at once.
TEST(TerminalEndings, ResumedInTheBackgroundItWaitsForTheForeground) {
  PseudoTerminal terminal({.start = PseudoTerminal::Start::kUnderShell});
  TypeHalfAnEntry(terminal);
  terminal.Type("\x1a");
  ASSERT_EQ(terminal.WaitForJob(), -SIGTSTP);
  const std::size_t stopped_at = terminal.WaitFor(kPutBack).size();
  terminal.Background();
  EXPECT_EQ(terminal.WaitForJob(), -SIGTTOU);
  terminal.Type("echo typed at the shell\r");
  terminal.WaitFor("echo typed at the shell\r\n", stopped_at);
  terminal.DiscardTyped();
  EXPECT_EQ(terminal.Output().find("\x1b[2J", stopped_at), std::string::npos);
  terminal.Foreground();
  const std::string redrawn = std::string(kZeppEntry) + "12";
  EXPECT_NE(terminal.WaitFor(redrawn, stopped_at).find(redrawn, stopped_at), std::string::npos);
  EXPECT_TRUE(terminal.Raw());
  terminal.Type("\x03");
  EXPECT_EQ(terminal.Status(), 130);
  EXPECT_TRUE(terminal.ModesAsBefore());
}

// Leading a session of its own, as under setsid, the program has no shell to resume it: Ctrl-Z
// is ignored, as the system ignores it for such a process, and the typing goes on.
TEST(TerminalEndings, WithNoShellToResumeItCtrlZIsIgnored) {
  PseudoTerminal terminal;
  TypeHalfAnEntry(terminal);
  const std::size_t typed_at = terminal.Output().size();
  terminal.Type("\x1a");
  terminal.Type(
      "\x7f"
      "4\r");
  EXPECT_NE(terminal.WaitFor(" mhz").find(" freq  : 14.000 mhz"), std::string::npos);
  EXPECT_EQ(terminal.Output().find("\x1b[0m", typed_at), std::string::npos);
  EXPECT_TRUE(terminal.Raw());
  terminal.Type("\r99\r");
  EXPECT_EQ(terminal.Status(), 0);
}

// A closed standard input cannot be read: the title screen is shown, the read fails at once and
// the program says so with status 1, the terminal put back; it never reads a pipe of its own that
// took the input's number.
TEST(TerminalEndings, AClosedInputEndsWithStatus1AndSaysSo) {
  const testing_support::TerminalRun run = testing_support::RunOnTerminal(-1);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "zefna: cannot read the input: Bad file descriptor\n");
  EXPECT_TRUE(EndsWith(run.shown, "<enter> to continue..." + std::string(kPutBack)))
      << testing::PrintToString(run.shown);
}

}  // namespace
