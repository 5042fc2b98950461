#include "antennas/dipole_curtain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design_screens.h"

namespace {

using testing_support::RunScreens;
using testing_support::ScreenLines;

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
  const std::vector<std::string> lines = ScreenLines(screens[2]);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[3], " 2 x 2 Dipole Curtain Design");
  EXPECT_EQ(lines[5], " freq  : 14.200 mhz");
  EXPECT_EQ(lines[6], " lambda: 21.127 meters");  // 300 / 14.2 = 21.12676...
  EXPECT_EQ(lines[7], "");
  testing_support::ExpectRowColumns(lines, 8, {79, 61, 61, 61, 61, 61, 61, 61, 61, 61, 79});
  EXPECT_EQ(lines[19], "");
  // 234 / 14.2 = 16.4789 ft = 5.0240 m; 468 / 14.2 = 32.9577 ft = 10.0481 m.
  EXPECT_EQ(lines[20], " Dimensions: A = 16.48 ft  <5.02 m>");
  EXPECT_EQ(lines[21], "             Vertical spacing is 1/2 wavelength  <32.96 ft>  <10.05 m>");
  EXPECT_EQ(lines[22], kHorizontalSpacing);
  EXPECT_EQ(lines[23], "");
  EXPECT_EQ(lines[24], " <enter> for more data...");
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
    const std::vector<std::string> lines =
        ScreenLines(RunScreens<antennas::DipoleCurtainDesign>(c.typed)[2]);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[20], std::string(" Dimensions: A = ") + c.want_a);
    EXPECT_EQ(lines[21],
              std::string("             Vertical spacing is 1/2 wavelength  <") + c.want_spacing);
    EXPECT_EQ(lines[22], kHorizontalSpacing);
  }
}

TEST(DipoleCurtainDesign, NotesHaveParagraphsOfFiveAndFourLinesAndAClosingEmptyLine) {
  const std::vector<std::string> screens = RunScreens<antennas::DipoleCurtainDesign>("7\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  testing_support::ExpectNotesScreen(screens[3], " Curtain array cont.", "TTTTT-TTTT-");
  testing_support::ExpectMentions(
      screens[3],
      {"lowest element", "1/2 wavelength above ground", "phasing lines", "open-wire",
       "twin-lead of any impedance", "matching stub", "4:1 balun", "coax", "antenna tuner",
       "bi-directional", "uni-directional", "reflecting screen", "0.2 to 0.3 wavelength behind",
       "horizontal wires 5% longer than the dipole elements", "no more than 0.05 wavelength"});
}

}  // namespace
