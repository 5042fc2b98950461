#pragma once

#include "console/screen.h"

namespace utilities {

// The spacing in inches of a two-wire open line of impedance Z from wire of radius r:
// Z = 118.68 · ln(S / r) solved for S. OpenWireSpacingInches(450, 0.051) is 2.26 inches.
double OpenWireSpacingInches(double impedance_ohm, double radius_in);

// The free-space wavelength in feet.
double LineWavelengthFeet(double frequency_mhz);

// The physical length in feet of `fraction` of a wavelength of line with velocity factor `vf`.
// LineLengthFeet(984 / 14.2, 0.25, 0.66) is 11.434 ft.
double LineLengthFeet(double wavelength_ft, double fraction, double vf);

// Main menu entry 19: the sub-menu of the three calculators.
class TransmissionLineMenu final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

// For a desired impedance, the spacing of an open-wire line of each of six wire gauges.
class OpenWireLineDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

// The physical length of an electrical quarter and half wave of line at a design frequency.
class ElectricalQuarterWave final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

class ElectricalHalfWave final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace utilities
