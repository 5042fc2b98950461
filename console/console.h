#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace console {

// The background colours a screen is cleared in.
enum class Background { kBlack, kBlue, kRed };

// Thrown by ReadLine when the input has ended and no further line can come.
class InputEnded : public std::runtime_error {
 public:
  InputEnded() : std::runtime_error("input ended") {}
};

// Thrown by ReadLine or Write when a console event ends the program as a signal would (SIGINT,
// SIGHUP), where it cannot end the program itself.
class Interrupted : public std::runtime_error {
 public:
  explicit Interrupted(int signal_number)
      : std::runtime_error("interrupted"), signal_number_(signal_number) {}
  int SignalNumber() const { return signal_number_; }

 private:
  int signal_number_;
};

// Thrown by Write when the output can no longer be written (a full disk, or a closed pipe while
// SIGPIPE is ignored), and by ReadLine when the input cannot be read (a directory): the program
// ends. what() says what failed and why: "cannot write the output: No space left on device".
class IoFailed : public std::runtime_error {
 public:
  explicit IoFailed(const std::string& what) : std::runtime_error(what) {}
};

// A key that types nothing but that a screen asking for it answers: the model key (F5, or Ctrl-N
// on a terminal that sends no function keys) and Esc pressed on its own.
enum class Key { kNone, kModel, kEscape };

// What ended a wait for a line: the finished line, or a key of Key, which takes back what was
// typed of the line.
struct Answer {
  std::string line;
  Key key = Key::kNone;
};

// What every screen talks to: text out, a clear in a background colour, the beep and one typed
// line in. Text is UTF-8; a line end is "\n".
class Console {
 public:
  virtual ~Console() = default;
  virtual void Write(std::string_view text) = 0;
  virtual void NewScreen(Background colour) = 0;
  virtual void Beep() = 0;
  // The next finished input line as the line discipline kept it, without its line end. Throws
  // InputEnded at the end of input.
  virtual std::string ReadLine() = 0;
  // As ReadLine, but where keys are read one by one from a keyboard a key of Key ends the wait
  // too. Elsewhere (a pipe, a file) no key is ever seen: it is ReadLine.
  virtual Answer ReadLineOrKey() { return {ReadLine()}; }
  // Writes out at once what waits to be written, for a screen that shows progress while it waits
  // for no input.
  virtual void Show() {}
  // Where keys are read one by one and the terminal is taller than the screens' 25 rows, writes
  // `text` on the row below them, until the next clear; the cursor stays where it was. A hint of
  // what a key does where the screen itself has no room to say it; elsewhere nothing.
  virtual void Hint(std::string_view /*text*/) {}
};

}  // namespace console
