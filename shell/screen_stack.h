#pragma once

#include <memory>

#include "console/console.h"
#include "console/screen.h"

namespace shell {

// Runs screens from `bottom` (the main menu, which never ends) and `first` on top of it, until a
// screen quits. The screens that are to carry on are an explicit record, so the call stack stays
// flat however deep they nest.
void RunScreens(console::Console& console, std::unique_ptr<console::Screen> bottom,
                std::unique_ptr<console::Screen> first);

}  // namespace shell
