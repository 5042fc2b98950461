#pragma once

#include "console/screen.h"

namespace shell {

// The boxed title, at start and for main menu entry 14.
class TitleScreen final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace shell
