#include "antennas/linear_loaded_vertical.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/design_screens.h"

namespace antennas {
namespace {

using testing_support::Picture;

TEST(LinearLoadedVerticalFormulas, HairpinAndRadiatorScaleWithTheWavelength) {
  // A = 35.1 / f and C = 163.8 / f in feet, worked out with Python floats.
  struct Case {
    double frequency_mhz, hairpin_feet, radiator_feet;
  };
  constexpr Case kCases[] = {
      {7, 5.014285714285714, 23.400000000000002},
      {3.8, 9.236842105263158, 43.10526315789474},
      {14.2, 2.471830985915493, 11.535211267605636},
      {29.999, 1.1700390013000435, 5.460182006066869},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    EXPECT_DOUBLE_EQ(antennas::LinearLoadedVertical(c.frequency_mhz).hairpin_wire_feet,
                     c.hairpin_feet);
    EXPECT_DOUBLE_EQ(antennas::LinearLoadedVertical(c.frequency_mhz).radiator_feet,
                     c.radiator_feet);
  }
}

const std::string kSession = "7\n\n\n";

TEST(LinearLoadedVerticalDesign, SketchRowsKeepTheirWidthsAndCarryTheDimensions) {
  const std::vector<std::string> screens =
      testing_support::RunScreens<LinearLoadedVerticalDesign>(kSession);
  ASSERT_EQ(screens.size(), 4u);  // entry, sketch, notes
  // 7 MHz: A = B = 35.1 / 7 = 5.014 ft and 5.014 / 3.28 = 1.529 m; C = 163.8 / 7 = 23.400 ft and
  // 7.134 m; 300 / 7 = 42.857 m.
  // clang-format off
  EXPECT_EQ(screens[2], Picture({
      "",
      " Zefna v1.5",
      "",
      " Linear Loaded Vertical Design",
      "",
      " freq  : 7.000 mhz",
      " lambda: 42.857 meters",
      "",
      "    ─",
      "    ∙     │",
      "    ∙     │",
      "    ∙     │",
      "    ∙     C",
      "   63°    │",
      "    ∙     │",
      "    ∙     │ ┌─┐      ─      Dimensions: A = 5.014 ft  <1.529 m>",
      "    ∙     │ │ │      ∙                  B = 5.014 ft  <1.529 m>",
      "    ∙     │ B A     13.5°               C = 23.400 ft  <7.134 m>",
      "    ∙     │ │ │      ∙      Horiz spacing = 3.0 in  <7.5 cm>",
      "    ∙     │ │ │      ∙",
      "    ─     └─┘ │      ─",
      "            feed",
      "",
      " <enter> for more data...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[2]);
}

// The two fixed figures, then two notes of two lines, each block after an empty line: linear
// loading gives a little more radiation resistance than a base coil, and none of its loss.
TEST(LinearLoadedVerticalDesign, NotesScreenHasTheFixedFiguresAndTwoShortNotes) {
  const std::vector<std::string> screens =
      testing_support::RunScreens<LinearLoadedVerticalDesign>(kSession);
  ASSERT_EQ(screens.size(), 4u);
  // clang-format off
  EXPECT_EQ(screens[3], Picture({
      "",
      " Zefna v1.5",
      "",
      " Linear Loaded Vertical cont.",
      "",
      " Total effective height = 38.33°",
      " Radiation resistance   = 32.87 Ω",
      "",
      "    * Linear loading gives a slightly higher radiation resistance than",
      "      inductive loading with a coil at the base of the radiator.",
      "",
      "    * Linear loading also avoids the loss of inductive loading coils,",
      "      whose wire resistance turns some of the power into heat.",
      "",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[3]);
}

}  // namespace
}  // namespace antennas
