#include "antennas/bobtail_curtain.h"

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

// Feet are 473 / f and 225 / f in Python floats (IEEE double); each shown form is the exact
// double rounded half-up to two decimals with decimal.Decimal, metres = feet / 3.28 likewise.
TEST(BobtailCurtainDesign, LengthsAcrossTheBands) {
  struct Case {
    double frequency_mhz;
    Length top_section, vertical;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {1.6, {295.625, "295.63 ft  <90.13 m>"}, {140.625, "140.63 ft  <42.87 m>"}},  // both exact ties
      {1.85, {255.67567567567568, "255.68 ft  <77.95 m>"}, {121.62162162162161, "121.62 ft  <37.08 m>"}},
      {3.75, {126.13333333333334, "126.13 ft  <38.46 m>"}, {60.0, "60.00 ft  <18.29 m>"}},
      {7.1, {66.61971830985915, "66.62 ft  <20.31 m>"}, {31.690140845070424, "31.69 ft  <9.66 m>"}},
      {8.0, {59.125, "59.13 ft  <18.03 m>"}, {28.125, "28.13 ft  <8.57 m>"}},  // both exact ties
      {14.2, {33.309859154929576, "33.31 ft  <10.16 m>"}, {15.845070422535212, "15.85 ft  <4.83 m>"}},
      {24.0, {19.708333333333332, "19.71 ft  <6.01 m>"}, {9.375, "9.38 ft  <2.86 m>"}},  // B an exact tie
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    EXPECT_EQ(antennas::BobtailCurtain(c.frequency_mhz).top_section_feet, c.top_section.feet);
    EXPECT_EQ(console::FeetAndMetres(antennas::BobtailCurtain(c.frequency_mhz).top_section_feet),
              c.top_section.shown);
    EXPECT_EQ(antennas::BobtailCurtain(c.frequency_mhz).vertical_feet, c.vertical.feet);
    EXPECT_EQ(console::FeetAndMetres(antennas::BobtailCurtain(c.frequency_mhz).vertical_feet),
              c.vertical.shown);
  }
}

const std::string kSession = "14.2\n\n\n";

TEST(BobtailCurtainDesign, ResultScreenHasTheSketchLengthsAndGroundLines) {
  const std::vector<std::string> screens = RunScreens<antennas::BobtailCurtainDesign>(kSession);
  ASSERT_EQ(screens.size(), 4u);  // entry, result, notes
  // The frequency block's closing empty line is the only space above the sketch, whose labels of
  // the last row reach one column further than the wires. 14.2 MHz: 473 / 14.2 and 225 / 14.2,
  // as in the table above; B's 2:2 reads as 3:2 would.
  // clang-format off
  EXPECT_EQ(screens[2], Picture({
      "",
      " Zefna v1.5",
      "",
      " Bobtail Curtain Design",
      "",
      " freq  : 14.200 mhz",
      " lambda: 21.127 meters",
      "",
      "    ┌────────<A>─────────┬─────────<A>────────┐",
      "    │                    │                    │",
      "    │                    │                    │",
      "    │                    │                    │",
      "    │ <= B               │                    │",
      "    │                    │                    │",
      "    │                    │                    │",
      "    │                    │                    │",
      "    │                    │                    │",
      "   <1>                 <feed>                <2>",
      "",
      " Dimensions: A = 33.31 ft  <10.16 m>",
      "             B = 15.85 ft  <4.83 m>",
      "             Ends 1 and 2 are insulated from ground.",
      "             Array is fed against a ground and/or radial system.",
      "",
      " <enter> for more data...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[2]);
}

// Two empty lines under the heading; two paragraphs, of four lines and five: the three verticals
// spaced A apart, the top wire, the gain and the take-off angle; the feed-point impedance, the
// radials and the L/C match. Then the warning, its three lines indented by three blanks, the
// first filling 79 columns.
TEST(BobtailCurtainDesign, NotesAreTwoParagraphsThenTheWarning) {
  const std::vector<std::string> screens = RunScreens<antennas::BobtailCurtainDesign>(kSession);
  ASSERT_EQ(screens.size(), 4u);
  // clang-format off
  EXPECT_EQ(screens[3], Picture({
      "",
      " Zefna v1.5",
      "",
      " Bobtail Curtain Design cont.",
      "",
      "",
      " The array is three top-fed quarter-wave verticals spaced A apart, as computed",
      " on the previous screen. The top wire acts as a non-radiating feed system. The",
      " gain is typically 5 dB over a quarter-wave vertical monopole, and over average",
      " ground the TOA (take-off angle) is 25 to 35 degrees.",
      "",
      " The feed-point impedance is on the order of 2000 to 3000 ohms. A radial system",
      " is not needed for the return currents, but it helps to lower the TOA. Match",
      " the feed point with a parallel-tuned L/C network of low L/C ratio. A good",
      " starting point is a capacitor of 100 to 150 pF, with L then determined from C",
      " and the operating frequency.",
      "",
      " <<<<< WARNING >>>>>",
      "",
      "   The lower ends of vertical sections 1 and 2 are at VERY high voltage points!",
      "   EXTREME caution and protective measures must be employed to prevent",
      "   personal injury.",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[3]);
}

}  // namespace
