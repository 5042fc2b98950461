#include "antennas/rhombic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/fake_console.h"
#include "tests/support/design_screens.h"

namespace antennas {
namespace {

using testing_support::Split;

// Close to 12 significant digits: the formulas' own rounding stays far below what is shown.
void ExpectClose(double got, double want) { EXPECT_NEAR(got, want, std::fabs(want) * 1e-12); }

TEST(RhombicFormulas, AnglesSideAndHeightFollowTheWaveAngle) {
  // a = 2 (90 - wave angle), b = 180 - a; side = 1 / (2 sin^2), height = 1 / (4 sin), in
  // wavelengths; values worked out by hand or with Python's math.sin.
  struct Case {
    double wave_angle_degrees, angle_a, angle_b, side_wavelengths, height_wavelengths;
  };
  constexpr Case kCases[] = {
      {30, 120, 60, 2, 0.5},                                  // sin 30 = 1/2
      {90, 0, 180, 0.5, 0.25},                                // straight up: sin 90 = 1
      {45, 90, 90, 1, 0.35355339059327376},                   // sin 45 = 1/sqrt 2: 1 / (2 sqrt 2)
      {10, 160, 20, 16.581718738763183, 1.4396926207859084},  // sin 10 = 0.17364817766693033
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.wave_angle_degrees);
    const double angle_a = RhombicAngleA(c.wave_angle_degrees);
    ExpectClose(angle_a, c.angle_a);
    ExpectClose(RhombicAngleB(angle_a), c.angle_b);
    const double radians = WaveAngleRadians(c.wave_angle_degrees);
    ExpectClose(RhombicSideWavelengths(radians), c.side_wavelengths);
    ExpectClose(RhombicHeightWavelengths(radians), c.height_wavelengths);
  }
}

TEST(RhombicFormulas, LengthsAreMetresOfTheWavelengthAndFeetAreMetresTimes328) {
  // Metres = wavelengths x lambda (300 / f); feet = metres x 3.28, worked out by hand from the
  // table above (14.2 MHz and 20 degrees with Python floats).
  struct Case {
    double frequency_mhz, wave_angle_degrees;
    double side_metres, side_feet, height_metres, height_feet;
  };
  constexpr Case kCases[] = {
      {10, 30, 60, 196.8, 15, 49.2},  // two wavelengths of 30 m, and a half
      {10, 90, 15, 49.2, 7.5, 24.6},  // half and a quarter wavelength
      {14.2, 20, 90.302452504363, 296.1920442143106, 15.442628874100816, 50.65182270705067},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.wave_angle_degrees);
    const RhombicResult d = Rhombic(c.frequency_mhz, c.wave_angle_degrees);
    ExpectClose(d.side_metres, c.side_metres);
    ExpectClose(d.side_feet, c.side_feet);
    ExpectClose(d.height_metres, c.height_metres);
    ExpectClose(d.height_feet, c.height_feet);
    ExpectClose(d.angle_a_degrees, 180 - 2 * c.wave_angle_degrees);
    ExpectClose(d.angle_b_degrees, 2 * c.wave_angle_degrees);
  }
}

// The result screen, which is the last one cleared.
std::string ResultScreen(const std::string& typed) {
  console::FakeConsole console(typed);
  RhombicDesign design;
  EXPECT_EQ(design.Resume(console).kind, console::Step::Kind::kEnd);
  const std::vector<std::string> screens = Split(console.Transcript(), '\f');
  EXPECT_EQ(screens.size(), 3u);  // nothing before the entry screen, then entry and result
  return screens.back();
}

// The result screen for `frequency` and `wavelength` as shown, with the dimension lines after
// the sketch. The frequency block has no closing empty line: the sketch follows at once, every
// row 64 columns, trailing blanks included.
std::string Result(std::string_view frequency, std::string_view wavelength,
                   std::initializer_list<std::string_view> dimensions) {
  // clang-format off
  std::string screen = testing_support::Picture({
      "",
      " Zefna v1.5",
      "",
      " Rhombic Design",
      "",
      std::string(" freq  : ") + std::string(frequency) + " mhz",
      std::string(" lambda: ") + std::string(wavelength) + " meters",
      "                                    *                           ",
      "                               *  \\   /  *                      ",
      "                          *         a         *                 ",
      "                     *                             *            ",
      "                *                                    /  *       ",
      "           feed                                     b    <R>    ",
      "                *                                    \\  *       ",
      "                     *                             *            ",
      "                          *                   *                 ",
      "                               *        *                       ",
      "                                    *                           ",
      "",
  });
  // clang-format on
  screen += testing_support::Picture(dimensions);
  return screen;
}

TEST(RhombicDesign, WritesFrequencyBlockSketchAndDimensions) {
  // 10 MHz is 30 m: the 30 and 90 degree rows of the tables above, rounded by hand.
  // clang-format off
  EXPECT_EQ(ResultScreen("10\n30\n\n"), Result("10.000", "30.000", {
      " Dimensions:  length per side   = 196.800 ft  <60.000 m>",
      "              angle a <degrees> = 120.0 degrees",
      "              angle b <degrees> = 60.0 degrees",
      "              term resistor R   = 800 Ω",
      "              antenna height    = 49.200 ft  <15.000 m>",
      "",
      " <enter> for Main Menu...",
  }));
  EXPECT_EQ(ResultScreen("10\n90\n\n"), Result("10.000", "30.000", {
      " Dimensions:  length per side   = 49.200 ft  <15.000 m>",
      "              angle a <degrees> = 0.0 degrees",
      "              angle b <degrees> = 180.0 degrees",
      "              term resistor R   = 800 Ω",
      "              antenna height    = 24.600 ft  <7.500 m>",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
}

TEST(RhombicDesign, SketchRowsAreSixtyFourColumnsAndTheEqualsSignsLineUp) {
  // 300 / 7 = 42.857 m; at 45 degrees the side is one wavelength, 42.857 m = 140.571 ft, and the
  // height 1 / (4 sin 45) of it, 15.152 m = 49.700 ft (Python floats, rounded half up). Every
  // equals sign stands in column 33.
  const std::string screen = ResultScreen("7\n45\n\n");
  // clang-format off
  EXPECT_EQ(screen, Result("7.000", "42.857", {
      " Dimensions:  length per side   = 140.571 ft  <42.857 m>",
      "              angle a <degrees> = 90.0 degrees",
      "              angle b <degrees> = 90.0 degrees",
      "              term resistor R   = 800 Ω",
      "              antenna height    = 49.700 ft  <15.152 m>",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screen);
}

TEST(RhombicDesign, RefusesWhatWouldOverflowAtThePromptThatCausesIt) {
  // 300 / 1e-306 is beyond the range of double, so that frequency can never be built. At 1e-305
  // a side of two wavelengths (30 degrees) is 6e307 m, or 1.97e308 ft, and overflows too; the
  // frequency stands and only the angle is asked again. Straight up the side is 4.92e307 ft.
  console::FakeConsole console("1e-306\n1e-305\n30\n90\n\n");
  RhombicDesign design;
  design.Resume(console);
  const std::vector<std::string> screens = Split(console.Transcript(), '\f');
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens[1],
            "\n Zefna v1.5\n\n Rhombic Design\n\n"
            " Enter design frequency <mhz>: 1e-306\n"
            "\a Entry error!  Out of range\n\n"
            " Enter design frequency <mhz>: 1e-305\n"
            " Enter desired wave angle <0 to 90>: 30\n"
            "\a Entry error!  Out of range\n\n"
            " Enter desired wave angle <0 to 90>: 90\n");
  EXPECT_EQ(screens[2].find("inf"), std::string::npos);
  EXPECT_EQ(screens[2].find("nan"), std::string::npos);
  // Written whole: 1.5e307 m x 3.28 in Python is 4919999999999998968... with 308 digits, and
  // the metres 1.5e307 with 308 too, each with three decimals.
  constexpr std::string_view kSide = " Dimensions:  length per side   = 4919999999999998968";
  const std::size_t at = screens[2].find(std::string("\n") + std::string(kSide));
  ASSERT_NE(at, std::string::npos);
  const std::string side = screens[2].substr(at + 1, screens[2].find('\n', at + 1) - at - 1);
  EXPECT_EQ(side.size(), 34u + 312 + 6 + 312 + 3);
}

}  // namespace
}  // namespace antennas
