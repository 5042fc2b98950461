#pragma once

#include "console/screen.h"

namespace antennas {

// The Sterba curtain: a closed loop of collinear and parallel half-wave sections.
struct SterbaCurtainResult {
  // A, the quarter-wave end sections: 234 / f.
  double end_section_feet;
  // B, the half-wave sections along its top and bottom wires: 468 / f. The curtain is as high as
  // one, so its height C shows this value too.
  double half_wave_section_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
SterbaCurtainResult SterbaCurtain(double frequency_mhz);

class SterbaCurtainDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
