#pragma once

#include "console/screen.h"

namespace antennas {

// The length of each half of an extended double Zepp in feet: 0.64 of the wavelength in feet.
double ZeppHalfFeet(double frequency_mhz);

class ExtendedDoubleZeppDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
