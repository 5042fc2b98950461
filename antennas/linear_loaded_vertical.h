#pragma once

#include "console/screen.h"

namespace antennas {

// Each wire of the hairpin in feet (13.5 electrical degrees); A and B are the same length.
double HairpinWireFeet(double frequency_mhz);
// The vertical radiator above the hairpin's foot in feet (63 electrical degrees).
double LoadedRadiatorFeet(double frequency_mhz);

class LinearLoadedVerticalDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
