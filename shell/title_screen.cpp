#include "shell/title_screen.h"

#include <string>
#include <string_view>

#include "console/operations.h"
#include "shell/notice.h"

namespace shell {

namespace {

// clang-format off
constexpr std::string_view kTop[] = {
    "", "", "", "", "", "",
    "          ╔════════════════════════════════════════════════════╗",
    "          ║                                                    ║",
};
// Between these, the row with the version.
constexpr std::string_view kMiddle[] = {
    "          ║                                                    ║",
    "          ║           High Frequency Antenna Design            ║",
    "          ║                                                    ║",
};
constexpr std::string_view kBottom[] = {
    "          ║                                                    ║",
    "          ╚════════════════════════════════════════════════════╝",
    "",
};
// clang-format on

constexpr std::size_t kCell = 52;
static_assert(kCopyright.size() <= kCell);

std::string CopyrightRow() {
  const std::size_t left = (kCell - kCopyright.size()) / 2;
  std::string row = "          ║";
  row.append(left, ' ');
  row += kCopyright;
  row.append(kCell - left - kCopyright.size(), ' ');
  row += "║";
  return row;
}

}  // namespace

console::Step TitleScreen::Resume(console::Console& console) {
  console::NewScreen(console);
  console::WriteLines(console, kTop);
  console::WriteLine(console, VersionRow(20, kCell));
  console::WriteLines(console, kMiddle);
  console::WriteLine(console, CopyrightRow());
  console::WriteLines(console, kBottom);
  console.Write("                          <enter> to continue...");
  console.ReadLine();
  return {console::Step::Kind::kEnd};
}

}  // namespace shell
