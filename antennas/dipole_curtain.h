#pragma once

#include "console/screen.h"

namespace antennas {

// The 2 x 2 dipole curtain: two rows of two half-wave dipoles.
struct DipoleCurtainResult {
  // A, each half of the four dipoles, a quarter wave: 234 / f.
  double dipole_half_feet;
  // V, the vertical spacing of the two rows, a half wave: 468 / f.
  double row_spacing_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
DipoleCurtainResult DipoleCurtain(double frequency_mhz);

class DipoleCurtainDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
