#pragma once

#include "shell/screen.h"

namespace antennas {

// Two screens of construction notes, with a sketch, for a three-element wire Yagi shortened by
// linear and inductive loading. It computes nothing and leaves the shared design values alone.
class ShortYagiNotes final : public shell::Screen {
 public:
  shell::Step Resume(console::Console& console) override;
};

}  // namespace antennas
