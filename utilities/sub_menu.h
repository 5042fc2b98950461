#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "console/console.h"
#include "console/screen.h"

namespace utilities {

// A sub-menu answer and the calculator it opens.
struct SubMenuChoice {
  std::int16_t answer;
  console::ScreenFactory open;
};

// A sub-menu screen: NewScreen, ShowTitle, `lines`, then " Selection: " and the answer. A listed
// calculator takes the sub-menu's place, since the sub-menu would only end as soon as that
// calculator's screens end; 9 goes back to the main menu, and any other answer ends the sub-menu,
// which leads there too.
console::Step RunSubMenu(console::Console& console, std::span<const std::string_view> lines,
                         std::span<const SubMenuChoice> choices);

// The closing lines of a sub-menu's calculator: the three options, with `return_line` as the way
// back to the sub-menu, an empty line, " Selection: " and the answer. 0 starts the same calculator
// afresh (`again`), 1 shows the sub-menu, 9 and any answer that names no choice lead back to the
// main menu. Either screen that follows takes the calculator's place: once it ends, the
// calculator would only end as well.
console::Step AskAfterResult(console::Console& console, std::string_view return_line,
                             console::ScreenFactory again, console::ScreenFactory sub_menu);

}  // namespace utilities
