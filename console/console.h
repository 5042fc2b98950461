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
};

}  // namespace console
