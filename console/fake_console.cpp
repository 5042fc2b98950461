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

}  // namespace console
