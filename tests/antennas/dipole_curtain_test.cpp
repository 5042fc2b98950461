#include "antennas/dipole_curtain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design_screens.h"

namespace {

using testing_support::Picture;
using testing_support::RunScreens;

constexpr char kHorizontalSpacing[] =
    "             Horizontal spacing <end-to-end> is 2 to 3 inches";

TEST(DipoleCurtain, HalvesAreAQuarterWaveAndRowsAHalfWaveApart) {
  struct Case {
    double frequency_mhz, want_half_feet, want_spacing_feet;
  };
  // Each want is Python's 234 / f and 468 / f in double arithmetic.
  constexpr Case kCases[] = {
      {1.85, 126.48648648648648, 252.97297297297297},
      {3.75, 62.4, 124.8},
      {14.2, 16.47887323943662, 32.95774647887324},
      {29.999, 7.800260008666956, 15.600520017333912},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    const double half_feet = antennas::DipoleCurtain(c.frequency_mhz).dipole_half_feet;
    const double spacing_feet = antennas::DipoleCurtain(c.frequency_mhz).row_spacing_feet;
    EXPECT_EQ(half_feet, c.want_half_feet);
    EXPECT_EQ(spacing_feet, c.want_spacing_feet);
    // Doubling is exact, so the spacing is twice A to the last bit.
    EXPECT_EQ(spacing_feet, 2 * half_feet);
  }
}

TEST(DipoleCurtainDesign, ResultScreenHoldsTheSketchRowsAndDimensionLines) {
  const std::vector<std::string> screens = RunScreens<antennas::DipoleCurtainDesign>("14.2\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  // 234 / 14.2 = 16.4789 ft = 5.0240 m; 468 / 14.2 = 32.9577 ft = 10.0481 m; 300 / 14.2 =
  // 21.12676 m. The spacing line brackets the feet too.
  // clang-format off
  EXPECT_EQ(screens[2], Picture({
      "",
      " Zefna v1.5",
      "",
      " 2 x 2 Dipole Curtain Design",
      "",
      " freq  : 14.200 mhz",
      " lambda: 21.127 meters",
      "",
      " o───────<A>───────┐┌───────<A>───────o  o───────<A>───────┐┌───────<A>───────o",
      "                   ││                                      ││",
      "                   ││                                      ││",
      "                   ││                                      ││",
      "                   ├──────────────────┬────────────────────┤│",
      "                   │├─────────────────│┬────────────────────┤",
      "                   ││                feed                  ││",
      "                   ││                                      ││",
      "                   ││                                      ││",
      "                   ││                                      ││",
      " o───────<A>───────┘└───────<A>───────o  o───────<A>───────┘└───────<A>───────o",
      "",
      " Dimensions: A = 16.48 ft  <5.02 m>",
      "             Vertical spacing is 1/2 wavelength  <32.96 ft>  <10.05 m>",
      kHorizontalSpacing,
      "",
      " <enter> for more data...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[2]);
}

TEST(DipoleCurtainDesign, SpacingLinesAtSeveralFrequencies) {
  struct Case {
    const char* typed;
    const char* want_a;
    const char* want_spacing;
  };
  // Worked out with Python: 234 / f and 468 / f, each also / 3.28, rounded half up by
  // decimal.Decimal.
  constexpr Case kCases[] = {
      {"1.85\n\n\n", "126.49 ft  <38.56 m>", "252.97 ft>  <77.13 m>"},
      {"3.75\n\n\n", "62.40 ft  <19.02 m>", "124.80 ft>  <38.05 m>"},
      {"29.999\n\n\n", "7.80 ft  <2.38 m>", "15.60 ft>  <4.76 m>"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::string result = RunScreens<antennas::DipoleCurtainDesign>(c.typed)[2];
    const std::string want = std::string("\n\n Dimensions: A = ") + c.want_a +
                             "\n             Vertical spacing is 1/2 wavelength  <" +
                             c.want_spacing + "\n" + kHorizontalSpacing + "\n\n";
    EXPECT_NE(result.find(want), std::string::npos) << result;
  }
}

// Paragraphs of five lines and four, each followed by an empty line: the height, the phasing
// lines and the feed; the pattern, and the reflecting screen that makes it one-way.
TEST(DipoleCurtainDesign, NotesHaveParagraphsOfFiveAndFourLinesAndAClosingEmptyLine) {
  const std::vector<std::string> screens = RunScreens<antennas::DipoleCurtainDesign>("7\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  // clang-format off
  EXPECT_EQ(screens[3], Picture({
      "",
      " Zefna v1.5",
      "",
      " Curtain array cont.",
      "",
      " For maximum efficiency the lowest element should be mounted 1/2 wavelength",
      " above ground. The phasing lines are the necessary lengths of open-wire",
      " transmission line or twin-lead of any impedance. The preferred feed is a",
      " matching stub; as an alternative, a 4:1 balun, coax and an antenna tuner",
      " may be used.",
      "",
      " As shown, the array has a bi-directional pattern. For a uni-directional",
      " pattern a reflecting screen may be placed approximately 0.2 to 0.3",
      " wavelength behind the dipoles, made of horizontal wires 5% longer than the",
      " dipole elements and spaced no more than 0.05 wavelength apart.",
      "",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[3]);
}

}  // namespace
