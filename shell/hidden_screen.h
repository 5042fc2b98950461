#pragma once

#include "shell/screen.h"

namespace shell {

// The red screen of main menu entry 666.
class HiddenScreen final : public Screen {
 public:
  Step Resume(console::Console& console) override;
};

// The black farewell of main menu entry 99, after which the program ends.
class ExitScreen final : public Screen {
 public:
  Step Resume(console::Console& console) override;
};

}  // namespace shell
