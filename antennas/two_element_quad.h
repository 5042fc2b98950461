#pragma once

#include "console/screen.h"

namespace antennas {

// Each side of the fed loop of a two-element quad, in feet.
double QuadFedSideFeet(double frequency_mhz);
// Each side of the unfed loop behind it, in feet.
double QuadRearSideFeet(double frequency_mhz);
// The distance between the loops in feet: 0.2 of the wavelength in feet, divided before it is
// multiplied.
double QuadSpacingFeet(double frequency_mhz);

class TwoElementQuadDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
