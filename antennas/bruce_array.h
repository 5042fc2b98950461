#pragma once

#include "console/screen.h"

namespace antennas {

// A quarter wave of wire in feet: the length of every horizontal section of a Bruce array, and of
// every vertical one too.
double BruceSectionFeet(double frequency_mhz);

class BruceArrayDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
