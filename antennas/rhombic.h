#pragma once

#include "console/screen.h"

namespace antennas {

// Everything the rhombic's result screen writes but the frequency block: the side and the height
// in feet and in metres, and the two corner angles in degrees. The rhombic works in metres, so
// both units are results here: the feet are the metres times 3.28.
struct RhombicResult {
  double side_feet;
  double side_metres;
  double angle_a_degrees;
  double angle_b_degrees;
  double height_feet;
  double height_metres;
};

// The corner angle at the top, between the two legs that meet there: twice the complement of the
// wave angle, so RhombicAngleA(30) is 120.
double RhombicAngleA(double wave_angle_degrees);
// The corner angle at the terminated end, the supplement of angle a (twice the wave angle).
double RhombicAngleB(double angle_a_degrees);
double WaveAngleRadians(double wave_angle_degrees);
// A quarter wavelength over the sine of the wave angle: 0.5 at 30 degrees.
double RhombicHeightWavelengths(double wave_angle_radians);
// Half a wavelength over the square of the sine of the wave angle: 2 at 30 degrees.
double RhombicSideWavelengths(double wave_angle_radians);
// The rhombic works in metres; its feet are the metres times 3.28.
double RhombicFeet(double metres);
// The whole design from the frequency and the wave angle, in the order the figures are worked
// out: at 14 MHz and 30 degrees the wavelength is 21.43 m, so the side is 2 wavelengths,
// 42.857 m, and the height half a wavelength, 10.714 m.
RhombicResult Rhombic(double frequency_mhz, double wave_angle_degrees);

// Asks for the frequency and the wave angle; a wave angle out of its bounds sends the user back to
// the frequency.
class RhombicDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
