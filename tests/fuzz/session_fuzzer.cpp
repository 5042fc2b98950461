// A whole session on arbitrary typed bytes: it must end when the input does, and no screen may
// ever write "inf" or "nan". Output is checked as it is written and not kept, so memory stays
// bounded by what the screens themselves hold.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_discipline.h"
#include "shell/main_menu.h"
#include "shell/screen_stack.h"
#include "shell/title_screen.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// True when `text` holds "inf" or "nan" as a word of its own, in any case.
bool HoldsNonFinite(std::string_view text) {
  for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
    std::string word(text.substr(at, 3));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word != "inf" && word != "nan") continue;
    const bool starts = at == 0 || !IsLetter(text[at - 1]);
    const bool ends = at + 3 == text.size() || !IsLetter(text[at + 3]);
    if (starts && ends) return true;
  }
  return false;
}

class CheckingConsole final : public console::Console {
 public:
  CheckingConsole(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  void Write(std::string_view text) override { Check(!HoldsNonFinite(text)); }
  void NewScreen(console::Background) override {}
  void Beep() override {}
  std::string ReadLine() override {
    while (next_ < size_) {
      if (discipline_.Feed(data_[next_++]).line_end) return discipline_.TakeLine();
    }
    if (!finished_) {
      finished_ = true;
      if (discipline_.Finish()) return discipline_.TakeLine();
    }
    // A screen that went on reading after the end would spin for ever.
    Check(!ended_);
    ended_ = true;
    throw console::InputEnded();
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, next_ = 0;
  bool finished_ = false, ended_ = false;
  console::LineDiscipline discipline_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckingConsole console(data, size);
  try {
    shell::RunScreens(console, console::Make<shell::MainMenu>(),
                      console::Make<shell::TitleScreen>());
  } catch (const console::InputEnded&) {
    return 0;
  }
  return 0;  // entry 99
}
