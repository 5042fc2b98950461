#include "console/fake_console.h"

namespace console {

std::string FakeConsole::ReadLine() {
  while (next_ < typed_.size()) {
    if (discipline_.Feed(static_cast<unsigned char>(typed_[next_++])).line_end) {
      std::string line = discipline_.TakeLine();
      transcript_ += line;
      transcript_ += '\n';
      return line;
    }
  }
  if (!discipline_.Finish()) throw InputEnded();
  std::string line = discipline_.TakeLine();
  transcript_ += line;
  transcript_ += '\n';
  return line;
}

Answer FakeConsole::ReadLineOrKey() {
  if (!keys_) return {ReadLine()};
  while (next_ < typed_.size()) {
    LineDiscipline::Edit edit = discipline_.Feed(static_cast<unsigned char>(typed_[next_++]));
    const bool sequence_follows =
        next_ < typed_.size() && (typed_[next_] == '[' || typed_[next_] == 'O');
    if (discipline_.EscPending() && !sequence_follows) edit = discipline_.EscTimeout();
    if (edit.key != Key::kNone) {
      discipline_.TakeLine();
      return {"", edit.key};
    }
    if (edit.line_end) {
      std::string line = discipline_.TakeLine();
      transcript_ += line;
      transcript_ += '\n';
      return {line};
    }
  }
  return {ReadLine()};
}

}  // namespace console
