#pragma once

#include "console/screen.h"

namespace antennas {

// Two screens of construction notes, with a sketch, for a three-element wire Yagi shortened by
// linear and inductive loading. It computes nothing and leaves the shared design values alone.
class ShortYagiNotes final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
