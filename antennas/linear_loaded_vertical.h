#pragma once

#include "console/screen.h"

namespace antennas {

// The linear loaded vertical: a radiator above a hairpin of two parallel wires.
struct LinearLoadedVerticalResult {
  // A and B, each wire of the hairpin (13.5 electrical degrees): 35.1 / f.
  double hairpin_wire_feet;
  // C, the vertical radiator above the hairpin's foot (63 electrical degrees): 163.8 / f.
  double radiator_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
LinearLoadedVerticalResult LinearLoadedVertical(double frequency_mhz);

class LinearLoadedVerticalDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
