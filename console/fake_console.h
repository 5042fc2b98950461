#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_discipline.h"

namespace console {

// An in-memory console for tests. The typed bytes go through the same line discipline as a pipe;
// the transcript reads like plain mode: each clear is a form feed, each beep a BEL, and each
// finished line is echoed with "\n". ReadLine throws InputEnded once the bytes run out.
class FakeConsole final : public Console {
 public:
  explicit FakeConsole(std::string typed) : typed_(std::move(typed)) {}

  void Write(std::string_view text) override { transcript_ += text; }
  void NewScreen(Background) override { transcript_ += '\f'; }
  void Beep() override { transcript_ += '\a'; }
  std::string ReadLine() override;

  const std::string& Transcript() const { return transcript_; }

 private:
  std::string typed_;
  std::size_t next_ = 0;
  LineDiscipline discipline_;
  std::string transcript_;
};

}  // namespace console
