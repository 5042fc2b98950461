#pragma once

#include "console/screen.h"

namespace antennas {

// The Bruce array: a meander of quarter-wave sections, horizontal and vertical in turn.
struct BruceArrayResult {
  // A, a quarter wave of wire, 234 / f: the length of every horizontal section, and of every
  // vertical one (B) too.
  double section_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
BruceArrayResult BruceArray(double frequency_mhz);

class BruceArrayDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
