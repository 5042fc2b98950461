#include "antennas/bruce_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design_screens.h"

namespace {

using testing_support::Picture;
using testing_support::RunScreens;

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
  // The frequency block's closing empty line is the only space above the sketch; its last row
  // ends in 26 blanks. 234 / 14.2 = 16.4789 ft, / 3.28 = 5.0240 m; 300 / 14.2 = 21.12676 m.
  // clang-format off
  EXPECT_EQ(screens[2], Picture({
      "",
      " Zefna v1.5",
      "",
      " Bruce Array Design",
      "",
      " freq  : 14.200 mhz",
      " lambda: 21.127 meters",
      "",
      "         ┌───────<A>───────┐                  ┌───────<A>───────┐",
      "         │                 │                  │                 │",
      "         │                 │                  │                 │",
      "         │                 │                  │                 │",
      "   ∙∙∙   │ <= B            │                  │                 │  ∙∙∙",
      "         │                 │                  │                 │",
      "         │                 │                  │                 │",
      "         │                 │                  │                 │",
      "         │                 └────────┐┌────────┘                 │",
      "                                   feed                          ",
      "",
      " Dimensions: A = 16.48 ft  <5.02 m>",
      "             B = 16.48 ft  <5.02 m>",
      "             Array may be extended on both ends.",
      "",
      " <enter> for more data...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[2]);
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
    const std::string result = RunScreens<antennas::BruceArrayDesign>(c.typed)[2];
    const std::string want = std::string("\n\n Dimensions: A = ") + c.want +
                             "\n             B = " + c.want +
                             "\n             Array may be extended on both ends.\n\n";
    EXPECT_NE(result.find(want), std::string::npos) << result;
  }
}

// Five lines: the broadside pattern, extending the array for gain and directivity, the height
// of its horizontal part, and its feed.
TEST(BruceArrayDesign, NotesStateTheFeedAndHeightOnFiveLines) {
  const std::vector<std::string> screens = RunScreens<antennas::BruceArrayDesign>("7\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  // clang-format off
  EXPECT_EQ(screens[3], Picture({
      "",
      " Zefna v1.5",
      "",
      " Bruce Array cont.",
      "",
      " The Bruce array gives a bi-directional broadside pattern. It may be extended",
      " on both ends with further sections for more gain and sharper directivity.",
      " For proper operation the lower (horizontal) portion of the array should be",
      " 1/2 wavelength above ground. The preferred feed is a quarter-wave matching",
      " stub at the feed point.",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[3]);
}

}  // namespace
