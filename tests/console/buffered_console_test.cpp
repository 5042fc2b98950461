// The console every platform builds on, against a scripted platform: the sequences of a clear
// (the ones the Windows console writes too), the record of the screen that draws it again, the
// live echo and the end.
#include "console/buffered_console.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using console::Background;

// Writes into a string and reads its input from a script: each string is what one read gives,
// and an empty one stands for nothing coming within the wait after Esc.
class ScriptedConsole final : public console::BufferedConsole {
 public:
  enum class Kind { kPlain, kTerminal, kTerminalWithoutColour, kTerminalOwnBlack };
  ScriptedConsole(Kind kind, bool live_keys, std::vector<std::string> reads = {})
      : reads_(std::move(reads)) {
    Style style;
    style.screen = kind == Kind::kPlain ? Screen::kPlain : Screen::kTerminal;
    style.colour = kind == Kind::kTerminal || kind == Kind::kTerminalOwnBlack;
    style.own_black = kind == Kind::kTerminalOwnBlack;
    style.live_keys = live_keys;
    style.end_keys = "\x04";
    style.farewell = kind == Kind::kPlain ? "" : "\x1b[0m";
    Configure(style);
  }
  ~ScriptedConsole() override { Close(); }
  ScriptedConsole(const ScriptedConsole&) = delete;
  ScriptedConsole& operator=(const ScriptedConsole&) = delete;

  void Close() noexcept override { Finish(); }
  void DrawAgain() {
    Redraw();
    Flush();
  }
  void Resize(int columns) { Cursor().Resize(columns); }
  // What was written since the last call.
  std::string Taken() {
    Flush();
    return std::exchange(written_, "");
  }
  const std::string& Written() const { return written_; }

 private:
  bool WriteOut(std::string_view bytes) override {
    written_ += bytes;
    return true;
  }
  Got ReadInput(std::string& into, bool esc_pending) override {
    if (next_ == reads_.size()) return Got::kEnd;
    into = reads_[next_++];
    if (into.empty()) return esc_pending ? Got::kNothingInTime : Got::kInput;
    return Got::kInput;
  }

  std::vector<std::string> reads_;
  std::size_t next_ = 0;
  std::string written_;
};

using Kind = ScriptedConsole::Kind;

// SGR background blue 44, red 41 and black 40 (or the terminal's own background, 49, where black
// is taken for it), then erase the display and home the cursor; a plain output clears with a
// form feed and sets no colour.
TEST(BufferedConsole, ClearsInTheNamedColours) {
  struct Case {
    Kind kind;
    Background colour;
    std::string_view want;
  };
  const Case kCases[] = {
      {Kind::kTerminal, Background::kBlue, "\x1b[44m\x1b[2J\x1b[H"},
      {Kind::kTerminal, Background::kRed, "\x1b[41m\x1b[2J\x1b[H"},
      {Kind::kTerminal, Background::kBlack, "\x1b[40m\x1b[2J\x1b[H"},
      {Kind::kTerminalOwnBlack, Background::kBlack, "\x1b[49m\x1b[2J\x1b[H"},
      {Kind::kTerminalOwnBlack, Background::kBlue, "\x1b[44m\x1b[2J\x1b[H"},
      {Kind::kTerminalWithoutColour, Background::kRed, "\x1b[2J\x1b[H"},
      {Kind::kPlain, Background::kBlue, "\f"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.want)));
    ScriptedConsole console(c.kind, false);
    console.NewScreen(c.colour);
    EXPECT_EQ(console.Taken(), c.want);
  }
  EXPECT_EQ(console::BackgroundSequence(Background::kBlue), "\x1b[44m");
  EXPECT_EQ(console::BackgroundSequence(Background::kRed), "\x1b[41m");
  EXPECT_EQ(console::BackgroundSequence(Background::kBlack), "\x1b[40m");
}

// Drawn again, a screen is cleared in its own colour and holds every line written since its
// clear, the finished lines typed on it, and the line being typed, but none of the keys that
// were taken back and nothing of the screen before.
TEST(BufferedConsole, DrawsTheCurrentScreenAgain) {
  ScriptedConsole console(Kind::kTerminal, true,
                          {"1\t4\r",
                           "9x\x7f"
                           "8\x0c"});
  console.NewScreen(Background::kBlue);
  console.Write("old screen\n");
  console.NewScreen(Background::kRed);
  console.Write(" first: ");
  EXPECT_EQ(console.ReadLine(), "1\t4");
  console.Write(" second: ");
  console.Taken();
  // Ctrl-L comes after 9, x, Backspace, 8, before their echo was written: the screen is drawn
  // again in place of it, with "98" after the prompt. The TAB shows as a blank.
  EXPECT_EQ(console.ReadLine(), "98");  // at the end of the input
  EXPECT_EQ(console.Taken(), "\x1b[41m\x1b[2J\x1b[H first: 1 4\n second: 98\n");
}

// A screen that scrolls on and on keeps only its last lines, so the record stays small; what is
// drawn again ends as the screen did.
TEST(BufferedConsole, KeepsOnlyTheLastLinesOfALongScreen) {
  ScriptedConsole console(Kind::kTerminal, true);
  console.NewScreen(Background::kBlue);
  for (int i = 0; i < 100'000; ++i) console.Write("line " + std::to_string(i) + "\n");
  console.Write("last");
  console.Taken();
  console.DrawAgain();
  const std::string redrawn = console.Taken();
  EXPECT_EQ(redrawn.rfind("\x1b[44m\x1b[2J\x1b[Hline ", 0), 0u);
  EXPECT_LT(redrawn.size(), std::size_t{40'000});
  EXPECT_GT(redrawn.size(), std::size_t{16'000});
  EXPECT_EQ(redrawn.substr(redrawn.size() - 15), "line 99999\nlast");
}

// Plain output keeps no screen: nothing is drawn again, each finished line is echoed whole, and
// Ctrl-L is no character of the line.
TEST(BufferedConsole, PlainOutputEchoesFinishedLinesAndDrawsNothingAgain) {
  ScriptedConsole console(Kind::kPlain, false,
                          {"1\x0c"
                           "2\n"});
  console.NewScreen(Background::kBlue);
  console.Write("prompt: ");
  EXPECT_EQ(console.ReadLine(), "12");
  EXPECT_EQ(console.Taken(), "\fprompt: 12\n");
  console.DrawAgain();
  EXPECT_EQ(console.Taken(), "");
}

// At the end the farewell is written and the cursor left on a fresh line; an input that ends in
// the middle of a line gives that line, and then the end.
TEST(BufferedConsole, EndsOnAFreshLine) {
  ScriptedConsole console(Kind::kTerminal, false, {"99"});
  console.Write("Selection: ");
  EXPECT_EQ(console.ReadLine(), "99");
  EXPECT_THROW(console.ReadLine(), console::InputEnded);
  console.Write("Bye");
  console.Close();
  EXPECT_EQ(console.Written(), "Selection: 99\nBye\x1b[0m\n");
}

// Live keys: an Esc with nothing after it within its wait wipes the line, echo and erase follow
// the width, Ctrl-U wipes the line too, and Ctrl-D on an empty line ends the input at once.
TEST(BufferedConsole, EchoesLiveKeysAtTheCurrentWidth) {
  ScriptedConsole console(Kind::kTerminal, true, {"ab\x1b", "", "1234567\x7f", "\x15", "\x04"});
  console.Resize(10);
  console.Write("-> ");
  EXPECT_THROW(console.ReadLine(), console::InputEnded);
  // "-> " and "1234567" fill the row of 10: the 7 is in the last column, taken back from there.
  std::string want = "-> ab\b \b\b \b1234567\r\x1b[9C\x1b[K";
  for (int i = 0; i < 6; ++i) want += "\b \b";
  EXPECT_EQ(console.Taken(), want);
}

// A plain output has a BEL for every beep, as a transcript must; a terminal rings at most once in
// a tenth of a second, and again once that has passed.
TEST(BufferedConsole, RingsATerminalsBellAtMostOnceInATenthOfASecond) {
  ScriptedConsole plain(Kind::kPlain, false);
  for (int i = 0; i < 1000; ++i) plain.Beep();
  EXPECT_EQ(plain.Taken(), std::string(1000, '\a'));
  ScriptedConsole terminal(Kind::kTerminal, false);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) terminal.Beep();
  const auto tenths = (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(100);
  const std::string rung = terminal.Taken();
  EXPECT_GE(rung.size(), 1U);
  EXPECT_LE(rung.size(), static_cast<std::size_t>(1 + tenths));
  EXPECT_EQ(rung.find_first_not_of('\a'), std::string::npos);
  std::this_thread::sleep_for(std::chrono::milliseconds(110));
  terminal.Beep();
  terminal.Beep();
  EXPECT_EQ(terminal.Taken(), "\a");
}

}  // namespace
