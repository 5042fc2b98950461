#include "antennas/three_half_waves.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/number_output.h"
#include "tests/support/design_screens.h"

namespace {

using testing_support::Picture;
using testing_support::RunScreens;

struct Length {
  double feet;
  std::string_view shown;
};

// Feet are 468 / f and 234 / f in Python floats (IEEE double); each shown form is the exact
// double rounded half-up to two decimals with decimal.Decimal, metres = feet / 3.28 likewise.
TEST(ThreeHalfWavesDesign, LengthsAcrossTheBands) {
  struct Case {
    double frequency_mhz;
    Length outer, centre_half;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {1.85, {252.97297297297297, "252.97 ft  <77.13 m>"}, {126.48648648648648, "126.49 ft  <38.56 m>"}},
      {3.2, {146.25, "146.25 ft  <44.59 m>"}, {73.125, "73.13 ft  <22.29 m>"}},  // B an exact tie
      {7.1, {65.91549295774648, "65.92 ft  <20.10 m>"}, {32.95774647887324, "32.96 ft  <10.05 m>"}},
      {14.2, {32.95774647887324, "32.96 ft  <10.05 m>"}, {16.47887323943662, "16.48 ft  <5.02 m>"}},
      {16.0, {29.25, "29.25 ft  <8.92 m>"}, {14.625, "14.63 ft  <4.46 m>"}},  // B an exact tie
      {21.3, {21.971830985915492, "21.97 ft  <6.70 m>"}, {10.985915492957746, "10.99 ft  <3.35 m>"}},
      {28.5, {16.42105263157895, "16.42 ft  <5.01 m>"}, {8.210526315789474, "8.21 ft  <2.50 m>"}},
      {29.999, {15.600520017333912, "15.60 ft  <4.76 m>"}, {7.800260008666956, "7.80 ft  <2.38 m>"}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    const double outer_feet = antennas::ThreeHalfWaves(c.frequency_mhz).outer_feet;
    const double half_feet = antennas::ThreeHalfWaves(c.frequency_mhz).centre_half_feet;
    EXPECT_EQ(outer_feet, c.outer.feet);
    EXPECT_EQ(console::FeetAndMetres(outer_feet), c.outer.shown);
    EXPECT_EQ(half_feet, c.centre_half.feet);
    EXPECT_EQ(console::FeetAndMetres(half_feet), c.centre_half.shown);
    // A half wave is exactly two quarter waves: doubling a double is exact.
    EXPECT_EQ(outer_feet, 2 * half_feet);
  }
}

TEST(ThreeHalfWavesDesign, ResultScreenHasTheSketchAndRepeatsBOnTheCLine) {
  const std::vector<std::string> screens =
      RunScreens<antennas::ThreeHalfWavesDesign>("14.2\nignored words\n");
  ASSERT_EQ(screens.size(), 3u);  // the entry and the result screen, no notes
  // 300 / 14.2 = 21.12676 m; A and B at 14.2 MHz as in the table above, C showing B's values.
  // clang-format off
  EXPECT_EQ(screens[2], Picture({
      "",
      " Zefna v1.5",
      "",
      " Three Half Waves in Phase Design",
      "",
      " freq  : 14.200 mhz",
      " lambda: 21.127 meters",
      "",
      "",
      "  o──────<A>──────┐┌────<B>──┐┌──<B>───┐┌──────<A>──────o",
      "                  ││        feed       ││",
      "                  ││                   ││",
      "             C => ││              C => ││",
      "                  ││                   ││",
      "                  └┘                   └┘",
      "",
      " Dimensions:  A = 32.96 ft  <10.05 m>",
      "              B = 16.48 ft  <5.02 m>",
      "              C = 16.48 ft  <5.02 m> <see below>",
      "",
      " Phasing lines: Lines are electrical 1/4 wavelength of twinlead shorted",
      "                at the bottom end for a total length of 1/2 wavelength.",
      "",
      " <enter> for Main Menu...ignored words",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[2]);
}

}  // namespace
