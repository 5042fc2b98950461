#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>

#include "console/buffered_console.h"

namespace console {

// The console on standard input and output of a POSIX system.
//
// Standard output a terminal (TERM set, not empty and not "dumb"): clears in SGR background
// colours (blue 44, red 41, and for black the terminal's own background 49; the foreground is
// never set) with ESC [2J ESC [H, the beep is BEL, at most one in 100 ms; without `colour`
// (NO_COLOR) no colour is ever set and the screens only clear. On the Linux console the bell is
// tuned to 800 Hz and 50 ms (ESC [10;800] ESC [11;50]) and put back at the end (ESC [10]
// ESC [11]). With standard input the same terminal, it is read in raw
// modes: keys one by one, unechoed, CR and LF as typed, no flow control and no IEXTEN, but
// Ctrl-C and the other signal keys as before; each key is echoed live. A resize, Ctrl-L and a
// resume after Ctrl-Z draw the current screen again.
//
// On a terminal whose locale is not UTF-8 (LC_ALL=C), the text is written as AsciiFallback
// gives it, frames in "-", "|" and "+".
//
// Any other output (a pipe, a file, or a terminal without sequences): plain, the characters as
// they are whatever the locale, with a form feed
// for a clear, BEL for the beep and no escape sequence ever; the terminal's modes are left as
// they are, and each finished line is echoed with "\n" unless the terminal echoes it itself.
//
// Output waits in a buffer until the console waits for input that has not come yet. A failed
// write or read throws IoFailed; on the terminal it is the terminal going away instead, which
// ends the program as SIGHUP does. Signals: see console/posix_signals.h.
class PosixConsole final : public BufferedConsole {
 public:
  struct Setup {
    bool terminal = false;  // escape sequences on standard output
    bool colour = true;
    bool linux_console = false;
    bool keys = false;       // raw keys from a terminal on standard input
    bool echo_lines = true;  // when not raw
    bool ascii = false;      // a terminal whose locale is not UTF-8: AsciiFallback's text
  };
  PosixConsole(int in_fd, int out_fd, const Setup& setup);
  ~PosixConsole() override;
  PosixConsole(const PosixConsole&) = delete;
  PosixConsole& operator=(const PosixConsole&) = delete;

  // Puts the terminal back as it was: attributes reset, the cursor on a fresh line, input modes
  // restored. Safe to call more than once; the destructor calls it too.
  void Close() noexcept override;

 private:
  bool WriteOut(std::string_view bytes) override;
  Got ReadInput(std::string& into, bool esc_pending) override;
  void TakeRequests() override;

  bool EnterRaw();
  bool WaitForInput(int timeout_ms);
  bool TerminalGone(ssize_t got, int error) const;
  void FollowWindowSize();

  int in_fd_, out_fd_;
  bool in_terminal_, out_terminal_;
  bool raw_ = false;
  bool closed_ = false;
  bool ascii_ = false;
  termios saved_modes_{}, raw_modes_{};
};

}  // namespace console
