// The program on a pseudo-terminal: colours, live editing, the keys of the line, drawing the
// screen again, and the terminal put back as it was.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/pseudo_terminal.h"
#include "tests/support/session_runner.h"

namespace {

using testing_support::PseudoTerminal;

// The entry screen of the extended double Zepp as a terminal gets it, worked out from its
// texts: the blue clear, the title block, the heading, an empty line and the prompt; each line
// end reaches the terminal as CR LF.
constexpr std::string_view kZeppEntry =
    "\x1b[44m\x1b[2J\x1b[H\r\n Zefna v1.5\r\n\r\n Extended Double Zepp Design\r\n\r\n"
    " Enter design frequency <mhz>: ";

// Starts the program and goes on to the Zepp's frequency prompt.
void ToTheFrequencyPrompt(PseudoTerminal& terminal) {
  terminal.WaitFor("<enter> to continue...");
  terminal.Type("\r0\r");
  terminal.WaitFor("<mhz>: ");
}

TEST(Terminal, ClearsInBlueEditsLiveAndPutsTheTerminalBackAfter99) {
  PseudoTerminal terminal;
  EXPECT_EQ(terminal.WaitFor("<enter> to continue...").rfind("\x1b[44m\x1b[2J\x1b[H", 0), 0u);
  EXPECT_TRUE(terminal.Raw());
  terminal.Type("\r0\r");
  terminal.WaitFor("<mhz>: ");
  // 1, 2, Backspace, Esc, cursor left (ignored), 7, Enter.
  terminal.Type("12\x7f");
  terminal.WaitFor("12\b \b");
  terminal.Type("\x1b");
  terminal.WaitFor("12\b \b\b \b");  // a lone Esc wipes what is left, after its moment
  terminal.Type("\x1b[D7\r");
  const std::string& result = terminal.WaitFor("<enter> for Main Menu...");
  EXPECT_NE(result.find("\b \b7\r\n"), std::string::npos);
  EXPECT_NE(result.find(" freq  : 7.000 mhz"), std::string::npos);
  terminal.Type("\r666\r");
  EXPECT_NE(terminal.WaitFor("real world...").find("\x1b[41m\x1b[2J\x1b[H\a"), std::string::npos);
  terminal.Type("\r99\r");
  EXPECT_EQ(terminal.Status(), 0);
  // The exit screen clears to the terminal's own background, never to black text's black.
  EXPECT_NE(terminal.Output().find("\x1b[49m\x1b[2J\x1b[H\r\n Thank you for choosing Zefna...\r\n"),
            std::string::npos);
  EXPECT_EQ(terminal.Output().find("\x1b[40m"), std::string::npos);
  EXPECT_NE(terminal.Output().find("\x1b[0m"), std::string::npos);
  EXPECT_TRUE(terminal.ModesAsBefore());
}

TEST(Terminal, CtrlDEndsTheInputOnAnEmptyLineAndIsDroppedInsideOne) {
  PseudoTerminal terminal;
  ToTheFrequencyPrompt(terminal);
  // 1, Ctrl-D (dropped like other controls), Backspace, 7, Enter: the line is "7".
  terminal.Type(
      "1\x04\x7f"
      "7\r");
  EXPECT_NE(terminal.WaitFor("<enter> for Main Menu...").find(" freq  : 7.000 mhz"),
            std::string::npos);
  terminal.Type("\r");
  terminal.WaitFor("Selection: ");
  terminal.Type("\x04");
  EXPECT_EQ(terminal.Status(), 0);
  EXPECT_TRUE(terminal.ModesAsBefore());
}

TEST(Terminal, NoColorSetAndNotEmptyClearsWithoutAnyColour) {
  struct Case {
    const char* no_color;
    bool colours;
  };
  // Set to anything but the empty string, NO_COLOR keeps the terminal's colours; empty, it is as
  // if it were not set.
  for (const Case c : {Case{"NO_COLOR=1", false}, Case{"NO_COLOR=", true}}) {
    SCOPED_TRACE(c.no_color);
    PseudoTerminal terminal({.environment = {"TERM=xterm", c.no_color}});
    terminal.WaitFor("<enter> to continue...");
    terminal.Type("\r666\r");
    terminal.WaitFor("real world...");
    terminal.Type("\r99\r");
    EXPECT_EQ(terminal.Status(), 0);
    const std::string& output = terminal.Output();
    EXPECT_EQ(output.rfind(c.colours ? "\x1b[44m\x1b[2J\x1b[H" : "\x1b[2J\x1b[H", 0), 0u);
    for (const char* colour : {"\x1b[49m", "\x1b[41m", "\x1b[44m"}) {
      EXPECT_EQ(output.find(colour) != std::string::npos, c.colours) << colour;
    }
    EXPECT_NE(output.find("GOTCHA"), std::string::npos);
    EXPECT_TRUE(terminal.ModesAsBefore());
  }
}

// Under a locale that is not UTF-8 a terminal cannot show the frames' characters: they are
// written in ASCII ("╔═══" as "+===", "║" as "|"), and nothing beyond ASCII is written at all.
// Under a UTF-8 locale, and in plain mode whatever the locale, they stay as they are.
TEST(Terminal, WritesTheFramesInAsciiWhereTheLocaleIsNotUtf8) {
  struct Case {
    std::vector<std::string> environment;
    bool ascii;
  };
  const Case kCases[] = {
      {{"TERM=xterm", "LC_ALL=C"}, true},
      {{"TERM=xterm"}, true},                                      // no locale at all is "C"
      {{"TERM=xterm", "LANG=en_GB.UTF-8", "LC_ALL=POSIX"}, true},  // LC_ALL rules
      {{"TERM=xterm", "LC_ALL=", "LC_CTYPE=C.utf8", "LANG=C"}, false},
      {{"TERM=xterm", "LANG=en_GB.UTF-8"}, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.environment));
    PseudoTerminal terminal({.environment = c.environment});
    const std::string title = terminal.WaitFor("<enter> to continue...");
    terminal.Type("\r99\r");
    EXPECT_EQ(terminal.Status(), 0);
    const bool beyond_ascii = std::any_of(title.begin(), title.end(), [](char byte) {
      return static_cast<unsigned char>(byte) >= 0x80;
    });
    EXPECT_EQ(beyond_ascii, !c.ascii);
    EXPECT_EQ(title.find("          +====") != std::string::npos, c.ascii);
    EXPECT_EQ(title.find("          ║") != std::string::npos, !c.ascii);
  }
  const std::string utf8 = testing_support::RunProgram("\n99\n", {}, {"LANG=C.UTF-8"}).output;
  EXPECT_NE(utf8.find("╔═══"), std::string::npos);
  EXPECT_EQ(testing_support::RunProgram("\n99\n", {}, {"LC_ALL=C"}).output, utf8);
}

TEST(Terminal, TunesTheLinuxConsoleBellAndPutsItBack) {
  PseudoTerminal terminal({.environment = {"TERM=linux"}});
  EXPECT_EQ(terminal.WaitFor("<enter> to continue...").rfind("\x1b[10;800]\x1b[11;50]", 0), 0u);
  terminal.Type("\r99\r");
  EXPECT_EQ(terminal.Status(), 0);
  EXPECT_NE(terminal.Output().find("\x1b[0m\x1b[10]\x1b[11]"), std::string::npos);
}

// Keys typed at the frequency prompt, what the echo shows right after the prompt, and the
// frequency the line gave. Worked out by hand: a character is echoed as itself, one taken back
// as "\b \b" for each column it took, Enter as CR LF.
TEST(Terminal, KeysEditTheLineAndTheScreenShowsExactlyTheLine) {
  struct Case {
    const char* name;
    std::string_view keys, echo, frequency;
  };
  const Case kCases[] = {
      {"Ctrl-U erases the line",
       "12\x15"
       "7\r",
       "12\b \b\b \b7\r\n", "7.000"},
      // Within the Esc wait, Esc and a letter are Alt and the letter: nothing is erased or added.
      {"Alt-b",
       "1\x1b"
       "b4\r",
       "14\r\n", "14.000"},
      // ESC [ M, then 32 plus the button, the column and the row.
      {"mouse report", "1\x1b[M #!4\r", "14\r\n", "14.000"},
      // Cursor keys, Home, End, Delete, F1 to F12 in their common forms, the Linux console's F1.
      {"cursor and function keys",
       "1\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F\x1b[3~\x1bOP\x1bOS\x1b[15~\x1b[24~\x1b[[A4\r",
       "14\r\n", "14.000"},
      // U+65E5 takes two columns and is taken back as two.
      {"wide character",
       "1\xe6\x97\xa5\x7f"
       "4\r",
       "1\xe6\x97\xa5\b\b  \b\b4\r\n", "14.000"},
      // U+0301 sits on the e: Backspace takes back both, which took one column.
      {"combining mark",
       "1e\xcc\x81\x7f"
       "4\r",
       "1e\xcc\x81\b \b4\r\n", "14.000"},
      // A family (man, woman and girl joined by U+200D) is one emoji of two columns, and one
      // Backspace takes all of it back; so it does a flag of two regional indicators, and a
      // thumb with its skin tone.
      {"emoji family",
       "1\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7\x7f"
       "4.2\r",
       "1\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7\b\b  \b\b4.2\r\n",
       "14.200"},
      {"flag",
       "1\xf0\x9f\x87\xba\xf0\x9f\x87\xa6\x7f"
       "4.2\r",
       "1\xf0\x9f\x87\xba\xf0\x9f\x87\xa6\b\b  \b\b4.2\r\n", "14.200"},
      {"skin tone",
       "1\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd\x7f"
       "4.2\r",
       "1\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd\b\b  \b\b4.2\r\n", "14.200"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A UTF-8 terminal: under another locale what is typed would be echoed in ASCII.
    PseudoTerminal terminal({.environment = {"TERM=xterm", "LANG=C.UTF-8"}});
    ToTheFrequencyPrompt(terminal);
    terminal.Type(c.keys);
    const std::string& output = terminal.WaitFor(" freq  : ");
    EXPECT_NE(output.find("<mhz>: " + std::string(c.echo)), std::string::npos);
    EXPECT_NE(terminal.WaitFor(" mhz").find(" freq  : " + std::string(c.frequency) + " mhz"),
              std::string::npos);
  }
}

// Pasted lines end in CR LF, which is one line end as through a pipe: the first log-periodic
// screen waits for its Enter, and the X typed next is echoed after its prompt.
TEST(Terminal, APastedCrLfIsOneLineEnd) {
  PseudoTerminal terminal;
  terminal.WaitFor("<enter> to continue...");
  terminal.Type("\r9\r\n14\r\n14.35\r\n");
  terminal.WaitFor("<enter> for more data...");
  terminal.Type("X");
  EXPECT_NE(terminal.WaitFor("<enter> for more data...X").find("<enter> for more data...X"),
            std::string::npos);
  EXPECT_EQ(terminal.Output().find("Log Periodic Yagi cont."), std::string::npos);
}

TEST(Terminal, CtrlLDrawsTheScreenAgainWithTheLineBeingTyped) {
  PseudoTerminal terminal;
  ToTheFrequencyPrompt(terminal);
  terminal.Type("12");
  const std::size_t typed_at = terminal.WaitFor("<mhz>: 12").size();
  terminal.Type("\x0c");
  const std::string redrawn = std::string(kZeppEntry) + "12";
  EXPECT_NE(terminal.WaitFor(redrawn, typed_at).find(redrawn, typed_at), std::string::npos);
  terminal.Type("\r");
  EXPECT_NE(terminal.WaitFor(" mhz").find(" freq  : 12.000 mhz"), std::string::npos);
}

// A resize draws the screen again at the new size, and the echo follows the new width: at 40
// columns, the 31 columns of the prompt and 9 typed characters fill the row, so Backspace takes
// the last one back from the last column, where at 80 columns "\b \b" would do.
TEST(Terminal, AResizeDrawsTheScreenAgainAndTheEchoFollowsTheNewWidth) {
  PseudoTerminal terminal;
  ToTheFrequencyPrompt(terminal);
  terminal.Type("12");
  const std::size_t typed_at = terminal.WaitFor("<mhz>: 12").size();
  terminal.Resize(30, 40);
  const std::string redrawn = std::string(kZeppEntry) + "12";
  EXPECT_NE(terminal.WaitFor(redrawn, typed_at).find(redrawn, typed_at), std::string::npos);
  const std::size_t resized_at = terminal.Output().size();
  terminal.Type(".345678\x7f");
  EXPECT_NE(terminal.WaitFor("\x1b[K", resized_at).find(".345678\r\x1b[39C\x1b[K", resized_at),
            std::string::npos);
  terminal.Type("\r");
  EXPECT_NE(terminal.WaitFor(" mhz").find(" freq  : 12.346 mhz"), std::string::npos);
}

// A flood of refused entries on a terminal (here piped in, as `yes 0 | zefna` gives them) rings
// the bell at most once in 100 ms: each error still says so, but the bell does not ring on and
// on.
TEST(Terminal, AFloodOfErrorsRingsTheBellAtMostEveryTenthOfASecond) {
  constexpr int kErrors = 20000;
  std::string input = "\n0\n";
  for (int i = 0; i < kErrors; ++i) input += "0\n";
  const int fd = memfd_create("flood", MFD_CLOEXEC);
  ASSERT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  lseek(fd, 0, SEEK_SET);
  const testing_support::TerminalRun run = testing_support::RunOnTerminal(fd);
  close(fd);
  EXPECT_EQ(run.status, 0);
  std::size_t errors = 0;
  for (std::size_t at = 0;
       (at = run.shown.find("Entry error!  Must be > 0", at)) != std::string::npos; ++at) {
    ++errors;
  }
  EXPECT_EQ(errors, static_cast<std::size_t>(kErrors));
  const auto bells = std::count(run.shown.begin(), run.shown.end(), '\a');
  EXPECT_GE(bells, 1);
  EXPECT_LE(bells, 1 + static_cast<long>(run.seconds * 10)) << run.seconds << " s";
}

}  // namespace
