#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/echo_cursor.h"
#include "console/line_discipline.h"
#include "console/standard_console.h"

namespace console {

// The SGR sequence that sets the background of what follows: blue 44, red 41, black 40.
std::string_view BackgroundSequence(Background colour);

// What the consoles of every platform share: buffered output, the line discipline with the live
// echo of typed keys, and the record of the current screen that draws it again.
//
// Output waits in a buffer until it is large, or until the console waits for input that has not
// come yet. A plain screen (a pipe, a file, a terminal that takes no sequences) is cleared with a
// form feed; a terminal with ESC [2J ESC [H after the background colour, unless `colour` is off.
// Its beep is BEL, at most one in kBellInterval (a plain screen has one for every beep).
// With live keys each key is echoed as it comes: a character as itself, one taken back with the
// moves of EchoCursor, the line end as "\n"; without them each finished line is echoed whole
// when `echo_lines` says so. Any screen but a plain one keeps its text from its clear on (at most
// a few screens' worth of the last lines), so that Redraw can clear it again in its colour and
// write it again, with the line being typed after it.
class BufferedConsole : public StandardConsole {
 public:
  void Write(std::string_view text) final;
  void NewScreen(Background colour) override;
  void Beep() override;
  std::string ReadLine() final;
  // With live keys, F5 or Ctrl-N and a lone Esc end the wait as well, the line typed so far
  // taken back from the screen.
  Answer ReadLineOrKey() final;
  void Show() final { Flush(); }
  // On a terminal of more than kScreenRows rows: ESC 7, ESC [26;1H, the text, ESC 8.
  void Hint(std::string_view text) final;
  static constexpr int kScreenRows = 25;

 protected:
  enum class Screen {
    kPlain,     // form feed and BEL, no escape sequence
    kTerminal,  // escape sequences
    kOwnCalls,  // cleared by the platform's own calls (WriteClear)
  };
  struct Style {
    Screen screen = Screen::kPlain;
    bool colour = true;
    bool live_keys = false;
    bool echo_lines = true;
    std::string_view end_keys;  // with live keys, typed on an empty line: the end of input
    std::string_view start;     // written first, and again at the top of each redraw
    std::string_view farewell;  // written last, before the line end that leaves a fresh line
    // Black is the terminal's own background (SGR 49): black on the dark terminals the screens
    // were drawn for, and the one a light theme's dark text can be read on.
    bool own_black = false;
  };
  enum class Got { kInput, kNothingInTime, kEnd };

  // Sets how the console works; the derived console calls it once, from its constructor.
  void Configure(const Style& style);
  const Style& CurrentStyle() const { return style_; }

  // Writes all of `bytes` or throws; false when the writing was cut short because the screen is
  // to be drawn again (TakeRequests will see why).
  virtual bool WriteOut(std::string_view bytes) = 0;
  // Waits for input and puts what came in `into`; when `esc_pending`, for no longer than a key
  // sequence takes to arrive (kNothingInTime when nothing came). kEnd at the end of the input.
  virtual Got ReadInput(std::string& into, bool esc_pending) = 0;
  // Acts on what the platform has seen since (a resize, a resume) before output is written.
  virtual void TakeRequests() {}
  // Clears the screen in `colour`; the platform may clear with calls of its own.
  virtual void WriteClear(Background colour);
  // Takes back the last typed character on the screen.
  virtual void EraseOne();
  // Whether a beep asked for now is to sound: on a plain screen every one (one BEL per error, as
  // a transcript has it), elsewhere at most one in kBellInterval, so that a flood of errors
  // does not ring the bell without end.
  bool BellDue();
  static constexpr std::chrono::milliseconds kBellInterval{100};

  void WriteControl(std::string_view sequence, bool homes);
  void Flush();
  // Clears the current screen again and writes what it holds, the line being typed last.
  void Redraw();
  // Writes the farewell, leaves the cursor on a fresh line and flushes; throws nothing. No
  // redraw happens after it.
  void Finish() noexcept;
  bool AtLineStart() const { return at_line_start_; }
  EchoCursor& Cursor() { return cursor_; }
  // The terminal is this many rows high from now on (0: not known).
  void SetRows(int rows) { rows_ = rows; }

 private:
  void Echo(const LineDiscipline::Edit& edit);
  void EchoTyped(std::string_view text, bool joins);
  void Record(std::string_view text);
  void WriteHint();
  std::string FinishedLine();
  Answer Read(bool keys);
  Answer KeyPressed(Key key);
  std::string EndOfInput();

  Style style_;
  bool recording_ = false;
  bool finished_ = false;
  std::string out_;
  bool at_line_start_ = true;
  EchoCursor cursor_{80};
  LineDiscipline discipline_;
  std::string in_;
  std::size_t in_next_ = 0;
  int rows_ = 0;
  std::string hint_;  // the screen's hint, written again with it
  Background record_colour_ = Background::kBlue;
  std::string record_;
  std::optional<std::chrono::steady_clock::time_point> last_bell_;
};

}  // namespace console
