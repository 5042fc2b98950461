#pragma once

#include <optional>
#include <string_view>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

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

// The check of the frequency at its prompt: a straight-up wave angle gives the shortest side and
// the lowest height of all, so a frequency whose results overflow even there can never be built.
bool RhombicFrequencyFinite(double frequency_mhz);
// Why a wave angle is out of its bounds, " Entry error!  Must be > 0" (checked first) or
// " Entry error!  Must be <= 90", or nullopt; one within them is refused still when the results
// would not be finite.
std::optional<std::string_view> WaveAngleBoundsRefusal(double wave_angle_degrees);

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

// The four legs flat at the computed height, the feed corner at x = 0 and the terminated one
// ahead on +x, each leg at half angle b to the x axis; a short wire across each of those corners
// carries the feed and the 800-ohm resistor. Over average ground by default.
nec::Model RhombicModel(double frequency_mhz, const RhombicResult& rhombic,
                        const ModelOptions& options);

// Asks for the frequency and the wave angle; a wave angle out of its bounds sends the user back to
// the frequency.
class RhombicDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_, wave_angle_degrees_;  // once accepted
};

}  // namespace antennas
