#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "console/buffered_console.h"
#include "console/utf16_decoder.h"

namespace console {

// The console on a Windows process's standard handles.
//
// Standard output a pipe or a file: plain output, byte for byte as on other systems: a clear is
// one form feed, the beep one BEL, no escape sequence is ever written.
//
// Standard output a console: it is switched to UTF-8 (code page 65001) and to virtual-terminal
// processing, and written with the same sequences as a terminal elsewhere: SGR background 44, 41
// and 40 (the foreground is never set), ESC [2J ESC [H for a clear, ESC [0m at the end. Where the
// console takes no sequences, the same is done with console calls, in UTF-16. Without `colour`
// (NO_COLOR) no colour is ever set and the screens only clear. The beep is the system's 800 Hz,
// 50 ms tone, at most one in 100 ms.
//
// An output that can no longer be written (a closed pipe, a full disk) and an input that cannot
// be read throw IoFailed with the system's own words for the trouble.
//
// Standard input a console: keys are read as key events and echoed live; a key that types no
// character (cursor and function keys but F5, which comes as a terminal sends it) and a key
// pressed with Alt alone are ignored, Esc wipes the line at once, and Ctrl-D or Ctrl-Z on an
// empty line ends the input. A change of the console's size and Ctrl-L draw the current screen
// again. Otherwise bytes are read and each finished line is echoed with "\n".
//
// Ctrl-C, Ctrl-Break and closing the window surface at the next wait as Interrupted (see
// console/windows_control.h): exit status 130 for the first two, 129 for the last, as for SIGINT
// and SIGHUP elsewhere. Modes, code page and attributes are put back at every way out.
class WindowsConsole final : public BufferedConsole {
 public:
  WindowsConsole(HANDLE in, HANDLE out, bool colour);
  ~WindowsConsole() override;
  WindowsConsole(const WindowsConsole&) = delete;
  WindowsConsole& operator=(const WindowsConsole&) = delete;

  void Beep() override;
  void Close() noexcept override;

 private:
  // How the screen is driven.
  enum class Output { kPlain, kSequences, kConsoleCalls };

  bool WriteOut(std::string_view bytes) override;
  Got ReadInput(std::string& into, bool esc_pending) override;
  void WriteClear(Background colour) override;
  void EraseOne() override;

  void WriteBytes(std::string_view bytes);
  void WriteWide(std::string_view bytes);
  void ClearByConsoleCalls(Background colour);
  void EraseByConsoleCalls();
  // Puts in `into` the text of the next key that types one, or the next bytes of a pipe or file;
  // false at the end of the input.
  bool ReadKey(std::string& into);
  bool ReadBytes(std::string& into);

  HANDLE in_handle_, out_handle_;
  Output output_ = Output::kPlain;
  bool colour_;
  bool key_input_ = false;
  bool closed_ = false;
  Utf16Decoder decoder_;
  WORD attributes_ = 0;  // as the console had them, for clears by console calls and the end
};

}  // namespace console
