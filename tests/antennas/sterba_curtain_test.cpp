#include "antennas/sterba_curtain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design_screens.h"

namespace {

using testing_support::RunScreens;
using testing_support::ScreenLines;

TEST(SterbaCurtain, SectionsAreAQuarterAndAHalfWave) {
  struct Case {
    double frequency_mhz, want_end_feet, want_half_wave_feet;
  };
  // Each want is Python's 234 / f and 468 / f in double arithmetic.
  constexpr Case kCases[] = {
      {1.85, 126.48648648648648, 252.97297297297297},
      {7.1, 32.95774647887324, 65.91549295774648},
      {21.3, 10.985915492957746, 21.971830985915492},
      {29.999, 7.800260008666956, 15.600520017333912},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    const double end_feet = antennas::SterbaCurtain(c.frequency_mhz).end_section_feet;
    const double half_wave_feet = antennas::SterbaCurtain(c.frequency_mhz).half_wave_section_feet;
    EXPECT_EQ(end_feet, c.want_end_feet);
    EXPECT_EQ(half_wave_feet, c.want_half_wave_feet);
    // Doubling is exact, so B is twice A to the last bit.
    EXPECT_EQ(half_wave_feet, 2 * end_feet);
  }
}

TEST(SterbaCurtainDesign, ResultScreenHoldsTheSketchRowsAndDimensionLines) {
  const std::vector<std::string> screens = RunScreens<antennas::SterbaCurtainDesign>("14.2\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  const std::vector<std::string> lines = ScreenLines(screens[2]);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[3], " Sterba Curtain Design");
  EXPECT_EQ(lines[5], " freq  : 14.200 mhz");
  EXPECT_EQ(lines[6], " lambda: 21.127 meters");  // 300 / 14.2 = 21.12676...
  EXPECT_EQ(lines[7], "");
  testing_support::ExpectRowColumns(lines, 8, {78, 78, 78, 78, 78, 78, 78, 78, 78, 78, 42});
  EXPECT_EQ(lines[18], std::string(38, ' ') + "feed");
  EXPECT_EQ(lines[19], "");
  // 234 / 14.2 = 16.4789 ft = 5.0240 m; 468 / 14.2 = 32.9577 ft = 10.0481 m.
  EXPECT_EQ(lines[20], " Dimensions: A = 16.48 ft  <5.02 m>");
  EXPECT_EQ(lines[21], "             B = 32.96 ft  <10.05 m>");
  EXPECT_EQ(lines[22], "             C = 32.96 ft  <10.05 m>");
  EXPECT_EQ(lines[23], "");
  EXPECT_EQ(lines[24], " <enter> for more data...");
}

TEST(SterbaCurtainDesign, CShowsTheFeetAndMetresOfB) {
  struct Case {
    const char* typed;
    const char* want_a;
    const char* want_b;
  };
  // Worked out with Python: 234 / f and 468 / f, each also / 3.28, rounded half up by
  // decimal.Decimal.
  constexpr Case kCases[] = {
      {"1.85\n\n\n", "126.49 ft  <38.56 m>", "252.97 ft  <77.13 m>"},
      {"21.3\n\n\n", "10.99 ft  <3.35 m>", "21.97 ft  <6.70 m>"},
      {"29.999\n\n\n", "7.80 ft  <2.38 m>", "15.60 ft  <4.76 m>"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::vector<std::string> lines =
        ScreenLines(RunScreens<antennas::SterbaCurtainDesign>(c.typed)[2]);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[20], std::string(" Dimensions: A = ") + c.want_a);
    EXPECT_EQ(lines[21], std::string("             B = ") + c.want_b);
    EXPECT_EQ(lines[22], std::string("             C = ") + c.want_b);
  }
}

TEST(SterbaCurtainDesign, NotesHaveAParagraphOfSixAndOneOfThreeLines) {
  const std::vector<std::string> screens = RunScreens<antennas::SterbaCurtainDesign>("7\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  testing_support::ExpectNotesScreen(screens[3], " Sterba Curtain cont.", "TTTTTT-TTT");
  testing_support::ExpectMentions(
      screens[3],
      {"collinear", "parallel", "1/2-wave spacing", "bi-directional broadside pattern",
       "number of elements", "as space permits", "at least 1/2 wavelength above ground",
       "approximately 7.1 dBd", "closed loop", "noise", "heating currents", "ice", "winter"});
}

}  // namespace
