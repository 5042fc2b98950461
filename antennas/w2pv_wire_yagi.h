#pragma once

#include "console/screen.h"

namespace antennas {

// The W2PV three-element wire Yagi: each dimension is a fixed fraction of the free-space
// wavelength in feet, 984 / f. At 14 MHz that is 70.2857... ft, so the driven element is
// 0.4896 of it, 34.41... ft.
double W2PVFootWavelength(double frequency_mhz);
double W2PVReflectorFeet(double frequency_mhz);
double W2PVDrivenElementFeet(double frequency_mhz);
double W2PVDirectorFeet(double frequency_mhz);
double W2PVSpacingFeet(double frequency_mhz);

class W2PVWireYagiDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
