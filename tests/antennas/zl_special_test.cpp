#include "antennas/zl_special.h"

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

// Feet are 447.3 / f, 475.7 / f and 119.3 / f in Python floats (IEEE double); each shown form is
// the exact double rounded half-up to two decimals with decimal.Decimal, metres = feet / 3.28
// likewise.
TEST(ZLSpecialDesign, LengthsAcrossTheBands) {
  struct Case {
    double frequency_mhz;
    Length upper, lower, spacing;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {1.85, {241.78378378378378, "241.78 ft  <73.71 m>"}, {257.1351351351351, "257.14 ft  <78.39 m>"}, {64.48648648648648, "64.49 ft  <19.66 m>"}},
      {7.1, {63.00000000000001, "63.00 ft  <19.21 m>"}, {67.0, "67.00 ft  <20.43 m>"}, {16.802816901408452, "16.80 ft  <5.12 m>"}},
      {11.36, {39.375, "39.38 ft  <12.00 m>"}, {41.875, "41.88 ft  <12.77 m>"}, {10.501760563380282, "10.50 ft  <3.20 m>"}},  // A, B exact ties
      {14.2, {31.500000000000004, "31.50 ft  <9.60 m>"}, {33.5, "33.50 ft  <10.21 m>"}, {8.401408450704226, "8.40 ft  <2.56 m>"}},
      {16.8, {26.625, "26.63 ft  <8.12 m>"}, {28.31547619047619, "28.32 ft  <8.63 m>"}, {7.101190476190475, "7.10 ft  <2.16 m>"}},  // A an exact tie
      {21.3, {21.0, "21.00 ft  <6.40 m>"}, {22.333333333333332, "22.33 ft  <6.81 m>"}, {5.60093896713615, "5.60 ft  <1.71 m>"}},
      {28.5, {15.694736842105264, "15.69 ft  <4.78 m>"}, {16.691228070175438, "16.69 ft  <5.09 m>"}, {4.185964912280702, "4.19 ft  <1.28 m>"}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    const double upper_feet = antennas::ZLSpecial(c.frequency_mhz).upper_feet;
    const double lower_feet = antennas::ZLSpecial(c.frequency_mhz).lower_feet;
    const double spacing_feet = antennas::ZLSpecial(c.frequency_mhz).spacing_feet;
    EXPECT_EQ(upper_feet, c.upper.feet);
    EXPECT_EQ(console::FeetAndMetres(upper_feet), c.upper.shown);
    EXPECT_EQ(lower_feet, c.lower.feet);
    EXPECT_EQ(console::FeetAndMetres(lower_feet), c.lower.shown);
    EXPECT_EQ(spacing_feet, c.spacing.feet);
    EXPECT_EQ(console::FeetAndMetres(spacing_feet), c.spacing.shown);
    // The fed element is the longest, the spacing the shortest.
    EXPECT_GT(lower_feet, upper_feet);
    EXPECT_GT(upper_feet, spacing_feet);
  }
}

const std::string kSession = "14.2\n\n\n";

TEST(ZLSpecialDesign, ResultScreenHasTheElevenRowSketchAndThreeLengths) {
  const std::vector<std::string> screens = RunScreens<antennas::ZLSpecialDesign>(kSession);
  ASSERT_EQ(screens.size(), 4u);  // entry, result, notes
  // The heading is followed by the frequency block's own opening line, no second one; every
  // sketch row is 55 columns, trailing blanks kept. 14.2 MHz: 447.3 / 14.2, 475.7 / 14.2 and
  // 119.3 / 14.2, as in the table above.
  // clang-format off
  EXPECT_EQ(screens[2], Picture({
      "",
      " Zefna v1.5",
      "",
      " ZL-Special <HB9CV> Design",
      "",
      " freq  : 14.200 mhz",
      " lambda: 21.127 meters",
      "",
      "         ┌────────────────────<A>─────────────────────┐",
      "         └─────────────────────┐┌─────────────────────┘",
      "              ∙                ││                      ",
      "              ∙                ││                      ",
      "              ∙                ││        /\\            ",
      "             <C>               ││        ││            ",
      "              ∙                ││     main lobe        ",
      "              ∙                └┐                      ",
      "              ∙                ││                      ",
      "         ┌────────────────────feed────────────────────┐",
      "         └───────────<B>──────────────────────────────┘",
      "",
      " Dimensions : A = 31.50 ft  <9.60 m>",
      "              B = 33.50 ft  <10.21 m>",
      "              C = 8.40 ft  <2.56 m>",
      "",
      " <enter> for more data...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[2]);
}

// Four lines and two, within 76 columns: the two folded dipoles 1/8 wavelength apart, fed 135
// degrees out of phase, their pattern, gain and height; what the dimensions assume.
TEST(ZLSpecialDesign, NotesAreFourLinesAndTwoWithinSeventySixColumns) {
  const std::vector<std::string> screens = RunScreens<antennas::ZLSpecialDesign>(kSession);
  ASSERT_EQ(screens.size(), 4u);
  // clang-format off
  EXPECT_EQ(screens[3], Picture({
      "",
      " Zefna v1.5",
      "",
      " ZL-Special <HB9CV> cont.",
      "",
      " The array is two folded dipoles spaced 1/8 wavelength apart and fed 135",
      " degrees out of phase. It gives a unidirectional pattern with a gain of",
      " about 4 dBd. For a low TOA (take-off angle) put it up at least 3/8",
      " wavelength above ground.",
      "",
      " The dimensions assume 300 ohm twinlead for the elements and open-wire",
      " line with air dielectric for the phasing line.",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[3], 76);
}

}  // namespace
