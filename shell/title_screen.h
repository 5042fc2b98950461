#pragma once

#include "shell/screen.h"

namespace shell {

// The boxed title, at start and for main menu entry 14.
class TitleScreen final : public Screen {
 public:
  Step Resume(console::Console& console) override;
};

}  // namespace shell
