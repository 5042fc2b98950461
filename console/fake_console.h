#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_discipline.h"

namespace console {

// An in-memory console for tests. The typed bytes go through the same line discipline as a pipe;
// the transcript reads like plain mode: each clear is a form feed, each beep a BEL, and each
// finished line is echoed with "\n". ReadLine throws InputEnded once the bytes run out.
// With `keys` it is a keyboard as well: ReadLineOrKey hands out the keys of Key (echoing nothing
// for them), an ESC being the Esc key on its own unless '[' or 'O' follows it at once.
class FakeConsole final : public Console {
 public:
  explicit FakeConsole(std::string typed, bool keys = false)
      : typed_(std::move(typed)), keys_(keys) {}

  void Write(std::string_view text) override { transcript_ += text; }
  void NewScreen(Background) override { transcript_ += '\f'; }
  void Beep() override { transcript_ += '\a'; }
  std::string ReadLine() override;
  Answer ReadLineOrKey() override;

  const std::string& Transcript() const { return transcript_; }

 private:
  std::string typed_;
  std::size_t next_ = 0;
  bool keys_;
  LineDiscipline discipline_;
  std::string transcript_;
};

}  // namespace console
