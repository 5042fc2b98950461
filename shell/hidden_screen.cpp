#include "shell/hidden_screen.h"

#include <string>
#include <string_view>

#include "console/operations.h"
#include "shell/notice.h"

namespace shell {

namespace {

// clang-format off
constexpr std::string_view kGotcha[] = {
    "",
    " GOTCHA !!!",
    "",
    " I knew someone was bound to try menu option <666>.",
    " Since I was pushing a deadline <ha ha> on this release",
    " I didn`t have time to create a \"flashing monster\" screen.",
    "",
    " Now you`ll have to look for the next version to see what",
    " I came up with!",
    "",
};
// clang-format on

}  // namespace

console::Step HiddenScreen::Resume(console::Console& console) {
  console.NewScreen(console::Background::kRed);
  console::Beep(console);
  console::WriteLines(console, kGotcha);
  console.Write(" <enter> and return to the real world...");
  console.ReadLine();
  return {console::Step::Kind::kEnd};
}

console::Step ExitScreen::Resume(console::Console& console) {
  console.NewScreen(console::Background::kBlack);
  console::WriteLine(console, "");
  console::WriteLine(console, " Thank you for choosing Zefna...");
  console::WriteLine(console, "");
  console::WriteLine(
      console, " Zefna is free software, distributed under the MIT License by its developers.");
  console::WriteLine(console, std::string(" ") + std::string(kCopyright));
  console::WriteLine(console, "");
  return {console::Step::Kind::kQuit};
}

}  // namespace shell
