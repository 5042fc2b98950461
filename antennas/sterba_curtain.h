#pragma once

#include "console/screen.h"

namespace antennas {

// The quarter-wave end sections of a Sterba curtain, in feet.
double SterbaEndSectionFeet(double frequency_mhz);
// The half-wave sections along its top and bottom wires, in feet; the curtain is as high as one.
double SterbaHalfWaveSectionFeet(double frequency_mhz);

class SterbaCurtainDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
