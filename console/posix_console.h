#pragma once

#include <termios.h>

#include <memory>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/echo_cursor.h"
#include "console/line_discipline.h"
#include "console/standard_console.h"

namespace console {

// The console on standard input and output. Output is buffered and flushed before the program
// waits for input that has not yet come. When standard input is a terminal it is read raw and
// echoed live, key by key; otherwise each finished line is echoed with "\n". SIGINT, SIGTERM and
// SIGHUP are taken only while the console waits, and surface as Interrupted.
class PosixConsole : public StandardConsole {
 public:
  PosixConsole(int in_fd, int out_fd);
  ~PosixConsole() override;
  PosixConsole(const PosixConsole&) = delete;
  PosixConsole& operator=(const PosixConsole&) = delete;

  void Write(std::string_view text) override;
  std::string ReadLine() override;

  // Puts the terminal back as it was: attributes reset, the cursor on a fresh line, input modes
  // restored. Safe to call more than once; the destructor calls it too.
  void Close() noexcept final;

 protected:
  // What the output needs written at the end besides a fresh line (attributes, the bell).
  void SetFarewell(std::string_view sequence) { farewell_ = sequence; }
  // Writes a control sequence, which takes no room on the screen; `homes` when it puts the
  // cursor at the top left.
  void WriteControl(std::string_view sequence, bool homes);

 private:
  void Flush();
  bool WaitFor(int fd, short events, int timeout_ms);
  void Echo(const LineDiscipline::Edit& edit);

  int in_fd_, out_fd_;
  bool raw_input_ = false;
  bool closed_ = false;
  std::string_view farewell_;
  termios saved_modes_{};
  std::string out_;
  char in_[4096];
  std::size_t in_next_ = 0, in_size_ = 0;
  LineDiscipline discipline_;
  bool at_line_start_ = true;
  EchoCursor cursor_{80};
};

// Plain output for pipes and files: a clear is one form feed, the beep one BEL, and no escape
// sequence is ever written.
class PlainConsole final : public PosixConsole {
 public:
  using PosixConsole::PosixConsole;
  void NewScreen(Background colour) override;
  void Beep() override;
};

// A terminal: clears in SGR background colours (blue 44, red 41, black 40; the foreground is never
// set) with ESC [2J ESC [H, the beep is BEL. Without `colour` (NO_COLOR) no colour is ever set and
// the screens only clear. On the Linux console the bell is tuned to 800 Hz and 50 ms
// (ESC [10;800] ESC [11;50]) and put back at the end (ESC [10] ESC [11]).
class TerminalConsole final : public PosixConsole {
 public:
  TerminalConsole(int in_fd, int out_fd, bool linux_console, bool colour);
  void NewScreen(Background colour) override;
  void Beep() override;

 private:
  bool colour_;
};

}  // namespace console
