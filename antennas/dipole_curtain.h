#pragma once

#include "console/screen.h"

namespace antennas {

// Each half of the four dipoles of a 2 x 2 curtain: a quarter wave, in feet.
double DipoleCurtainHalfFeet(double frequency_mhz);
// The vertical spacing of the two rows: a half wave, in feet.
double DipoleCurtainRowSpacingFeet(double frequency_mhz);

class DipoleCurtainDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
