#include "antennas/bruce_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design_screens.h"

namespace {

using testing_support::RunScreens;
using testing_support::ScreenLines;

TEST(BruceArray, IsAQuarterWaveOf234OverTheFrequency) {
  struct Case {
    double frequency_mhz, want_feet;
  };
  // Each want is Python's 234 / f in double arithmetic.
  constexpr Case kCases[] = {
      {1.85, 126.48648648648648},
      {3.75, 62.4},
      {14.2, 16.47887323943662},
      {29.999, 7.800260008666956},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    EXPECT_EQ(antennas::BruceArray(c.frequency_mhz).section_feet, c.want_feet);
  }
}

TEST(BruceArrayDesign, ResultScreenHoldsTheSketchRowsAndDimensionLines) {
  const std::vector<std::string> screens = RunScreens<antennas::BruceArrayDesign>("14.2\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  const std::vector<std::string> lines = ScreenLines(screens[2]);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[3], " Bruce Array Design");
  EXPECT_EQ(lines[5], " freq  : 14.200 mhz");
  EXPECT_EQ(lines[6], " lambda: 21.127 meters");  // 300 / 14.2 = 21.12676...
  // The frequency block's closing empty line is the only space above the sketch.
  EXPECT_EQ(lines[7], "");
  testing_support::ExpectRowColumns(lines, 8, {65, 65, 65, 65, 70, 65, 65, 65, 65, 65});
  EXPECT_EQ(lines[17], std::string(35, ' ') + "feed" + std::string(26, ' '));
  EXPECT_EQ(lines[18], "");
  // 234 / 14.2 = 16.4789 ft, / 3.28 = 5.0240 m.
  EXPECT_EQ(lines[19], " Dimensions: A = 16.48 ft  <5.02 m>");
  EXPECT_EQ(lines[20], "             B = 16.48 ft  <5.02 m>");
  EXPECT_EQ(lines[21], "             Array may be extended on both ends.");
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[23], " <enter> for more data...");
}

TEST(BruceArrayDesign, BShowsTheFeetAndMetresOfA) {
  struct Case {
    const char* typed;
    const char* want;
  };
  // Worked out with Python: 234 / f, then that / 3.28, each rounded half up by decimal.Decimal.
  constexpr Case kCases[] = {
      {"1.85\n\n\n", "126.49 ft  <38.56 m>"},  // 126.486 ft, 38.563 m: six characters, not cut
      {"3.75\n\n\n", "62.40 ft  <19.02 m>"},   // 62.4 exactly: the zero is written
      {"29.999\n\n\n", "7.80 ft  <2.38 m>"},   // 7.8003 ft, 2.3781 m: B as 2:2 adds no blank
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::vector<std::string> lines =
        ScreenLines(RunScreens<antennas::BruceArrayDesign>(c.typed)[2]);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[19], std::string(" Dimensions: A = ") + c.want);
    EXPECT_EQ(lines[20], std::string("             B = ") + c.want);
  }
}

TEST(BruceArrayDesign, NotesStateTheFeedAndHeightOnFiveLines) {
  const std::vector<std::string> screens = RunScreens<antennas::BruceArrayDesign>("7\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  testing_support::ExpectNotesScreen(screens[3], " Bruce Array cont.", "TTTTT");
  testing_support::ExpectMentions(
      screens[3], {"bi-directional broadside pattern", "extended", "both ends", "gain",
                   "directivity", "1/2 wavelength above ground", "quarter-wave matching stub"});
}

}  // namespace
