#pragma once

#include "console/screen.h"

namespace antennas {

// The extended double Zepp: a centre-fed wire of two equal halves.
struct ExtendedDoubleZeppResult {
  double half_feet;  // A, each half: 0.64 of the wavelength in feet
};

// (984 / f) * 0.64, divided before it is multiplied: 44.349... ft at 14.2 MHz.
ExtendedDoubleZeppResult ExtendedDoubleZepp(double frequency_mhz);

class ExtendedDoubleZeppDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
