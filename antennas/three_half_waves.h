#pragma once

#include "console/screen.h"

namespace antennas {

// The three-element collinear: two outer half-wave elements and a centre half wave fed between
// its two quarter-wave halves, the elements joined by shorted quarter-wave stubs of twinlead.
struct ThreeHalfWavesResult {
  // A, each outer element, a half wave: 468 / f.
  double outer_feet;
  // B, each half of the centre element, a quarter wave: 234 / f. The phasing stubs C are the same
  // electrical quarter wave, so their line shows this value too.
  double centre_half_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
ThreeHalfWavesResult ThreeHalfWaves(double frequency_mhz);

class ThreeHalfWavesDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
