#pragma once

#include "console/screen.h"

namespace shell {

// The red screen of main menu entry 666.
class HiddenScreen final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

// The black farewell of main menu entry 99, after which the program ends.
class ExitScreen final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace shell
