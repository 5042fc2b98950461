/*
 * Shows the screens where a sub-menu or a finished calculator asks what comes next, and turns the
 * typed answer into the Step to take. Neither function opens a screen itself: the factory travels
 * in the returned Step, and nothing is kept between calls.
 */
#include "utilities/sub_menu.h"

#include <optional>

#include "console/operations.h"

namespace utilities {

namespace {

constexpr std::int16_t kMainMenuAnswer = 9;

}  // namespace

console::Step RunSubMenu(console::Console& console, std::span<const std::string_view> lines,
                         std::span<const SubMenuChoice> choices) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLines(console, lines);
  console.Write(" Selection: ");
  const std::optional<std::int16_t> answer = console::ReadIntegerLine(console);
  if (!answer) return {console::Step::Kind::kEnd};
  if (*answer == kMainMenuAnswer) return {console::Step::Kind::kMainMenu};
  // The first entry with the answer wins, so a duplicate further down is never reached. Neither is
  // an entry for 9, which has already returned above.
  for (const SubMenuChoice& choice : choices) {
    if (choice.answer == *answer) return {console::Step::Kind::kHandOver, choice.open};
  }
  return {console::Step::Kind::kEnd};
}

console::Step AskAfterResult(console::Console& console, std::string_view return_line,
                             console::ScreenFactory again, console::ScreenFactory sub_menu) {
  console::WriteLine(console, " <0> Another calculation");
  console::WriteLine(console, return_line);
  console::WriteLine(console, " <9> Return to Main Menu");
  console::WriteLine(console, "");
  console.Write(" Selection: ");
  const std::optional<std::int16_t> answer = console::ReadIntegerLine(console);
  // Tested before the switch, so that an entry without a number is not mistaken for 0, which would
  // start another calculation.
  if (!answer) return {console::Step::Kind::kEnd};
  switch (*answer) {
    case 0:
      return {console::Step::Kind::kHandOver, again};
    case 1:
      return {console::Step::Kind::kHandOver, sub_menu};
    case kMainMenuAnswer:
      return {console::Step::Kind::kMainMenu};
    default:
      return {console::Step::Kind::kEnd};
  }
}

}  // namespace utilities
