/*
 * Checks the two-element quad from its formulas to its finished screen. The first test compares
 * the loop sides and the spacing as exact doubles, and the other two type a frequency into the
 * design and read the text it writes. This design has no notes screen, so a pass ends with the
 * result, element 2 of what RunScreens returns. One frequency is checked against the whole screen,
 * and further ones only against the dimension lines.
 */
#include "antennas/two_element_quad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design_screens.h"

namespace {

using testing_support::Picture;
using testing_support::RunScreens;

TEST(TwoElementQuad, LoopSidesAndSpacing) {
  struct Case {
    // Both loop figures are the length of one side, not of the whole loop: A on the screen is the
    // fed loop and B the larger rear one.
    double frequency_mhz, want_fed_feet, want_rear_feet, want_spacing_feet;
  };
  // Each want is Python's 250 / f, 262 / f and (984 / f) * 0.2 in double arithmetic.
  constexpr Case kCases[] = {
      // 196.8 / 0.15 would give 1312.0000000000002: the division comes first.
      {0.15, 1666.6666666666667, 1746.6666666666667, 1312.0},
      {1.85, 135.13513513513513, 141.6216216216216, 106.37837837837839},
      {14.2, 17.605633802816904, 18.450704225352112, 13.859154929577466},
      {29.999, 8.33361112037068, 8.733624454148472, 6.5602186739557995},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    EXPECT_EQ(antennas::TwoElementQuad(c.frequency_mhz).fed_side_feet, c.want_fed_feet);
    EXPECT_EQ(antennas::TwoElementQuad(c.frequency_mhz).rear_side_feet, c.want_rear_feet);
    // The spacing is a fifth of the wavelength in feet. Multiplying by 0.2 must stay the last
    // step, because the comparison allows no rounding difference.
    EXPECT_EQ(antennas::TwoElementQuad(c.frequency_mhz).spacing_feet, c.want_spacing_feet);
  }
}

TEST(TwoElementQuadDesign, OneScreenHoldsTheSketchRowsAndDimensionLines) {
  // One empty line is enough after the frequency, as the result screen has the only wait.
  const std::vector<std::string> screens = RunScreens<antennas::TwoElementQuadDesign>("14.2\n\n");
  ASSERT_EQ(screens.size(), 3u);
  // Every sketch row is 50 columns, rows 4 to 7 one text. 250 / 14.2 = 17.6056 ft = 5.3676 m;
  // 262 / 14.2 = 18.4507 ft = 5.6252 m; (984 / 14.2) * 0.2 = 13.8592 ft = 4.2253 m.
  // clang-format off
  EXPECT_EQ(screens[2], Picture({
      "",
      " Zefna v1.5",
      "",
      " Two Element Quad Design",
      "",
      " freq  : 14.200 mhz",
      " lambda: 21.127 meters",
      "",
      "                               ┌──────<B>────────┐",
      "                               │                 │",
      "               ┌──────<A>────────┐               │",
      "               │               │ │               │",
      "               │               │ │               │",
      "               │               │ │               │",
      "               │               │ │               │",
      "               │               └─│──────┐┌───────┘",
      "               │                 │      └┘        ",
      "               └────────┐┌───────┘                ",
      "                       feed                       ",
      "",
      " Dimensions : A = 17.61 ft per side  <5.37 m>",
      "              B = 18.45 ft per side  <5.63 m>",
      "    Spacing : 13.86 ft  <4.23 m>",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[2]);
}

// The spacing can be checked against the wavelength in metres, since 984 / 3.28 = 300: at 0.15 MHz
// the wavelength is 300 / 0.15 = 2000 m, and a fifth of it is the 400.00 m wanted.
TEST(TwoElementQuadDesign, DimensionLinesAtSeveralFrequencies) {
  struct Case {
    const char* typed;
    const char* want_a;
    const char* want_b;
    const char* want_spacing;
  };
  // Worked out with Python: the formulas above, each also / 3.28, rounded half up by
  // decimal.Decimal.
  constexpr Case kCases[] = {
      {"0.15\n\n", "1666.67 ft per side  <508.13 m>", "1746.67 ft per side  <532.52 m>",
       "1312.00 ft  <400.00 m>"},
      {"1.85\n\n", "135.14 ft per side  <41.20 m>", "141.62 ft per side  <43.18 m>",
       "106.38 ft  <32.43 m>"},
      {"29.999\n\n", "8.33 ft per side  <2.54 m>", "8.73 ft per side  <2.66 m>",
       "6.56 ft  <2.00 m>"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::string result = RunScreens<antennas::TwoElementQuadDesign>(c.typed)[2];
    // The blanks after the feed label are the padding that brings the last sketch row to 50
    // columns, 23 on either side of the four letters. Trimming them here or in the sketch breaks
    // the match.
    const std::string want = std::string("feed                       \n\n Dimensions : A = ") +
                             c.want_a + "\n              B = " + c.want_b +
                             "\n    Spacing : " + c.want_spacing + "\n\n <enter> for Main Menu...";
    // On a failure the whole screen is printed, because a failed search by itself does not show
    // which line differs.
    EXPECT_NE(result.find(want), std::string::npos) << result;
  }
}

}  // namespace
