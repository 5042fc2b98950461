#include "antennas/extended_double_zepp.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/number_output.h"
#include "tests/support/design_screens.h"

namespace {

// Each half is (984 / f) * 0.64 in Python floats (IEEE double), the division first; the shown
// form is the exact double rounded half-up to two decimals with decimal.Decimal, the metres
// feet / 3.28 likewise.
TEST(ExtendedDoubleZepp, EachHalfIs064OfTheFootWavelength) {
  struct Case {
    double frequency_mhz, half_feet;
    std::string_view shown;
  };
  constexpr Case kCases[] = {
      {1.8, 349.8666666666667, "349.87 ft  <106.67 m>"},
      {3.75, 167.93599999999998, "167.94 ft  <51.20 m>"},  // 629.76 / f would give 167.936
      {7.1, 88.69859154929578, "88.70 ft  <27.04 m>"},
      {10.1, 62.35247524752476, "62.35 ft  <19.01 m>"},  // 629.76 / f ends ...475
      {14.2, 44.34929577464789, "44.35 ft  <13.52 m>"},
      {28.5, 22.09684210526316, "22.10 ft  <6.74 m>"},  // 629.76 / f ends ...157
      {29.999, 20.99269975665856, "20.99 ft  <6.40 m>"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    const antennas::ExtendedDoubleZeppResult zepp = antennas::ExtendedDoubleZepp(c.frequency_mhz);
    EXPECT_EQ(zepp.half_feet, c.half_feet);
    EXPECT_EQ(console::FeetAndMetres(zepp.half_feet), c.shown);
  }
}

TEST(ExtendedDoubleZeppDesign, ShowsTheEntryAndTheResultScreen) {
  const std::vector<std::string> screens =
      testing_support::RunScreens<antennas::ExtendedDoubleZeppDesign>("30\n0\n14.2\n\n");
  ASSERT_EQ(screens.size(), 3u);  // nothing before the first clear, then entry and result
  // clang-format off
  EXPECT_EQ(screens[1],
      "\n Zefna v1.5\n\n"
      " Extended Double Zepp Design\n"
      "\n"
      " Enter design frequency <mhz>: 30\n"
      "\a Entry error!  Must be < 30\n"
      "\n"
      " Enter design frequency <mhz>: 0\n"
      "\a Entry error!  Must be > 0\n"
      "\n"
      " Enter design frequency <mhz>: 14.2\n");
  // 300 / 14.2 = 21.1268 m; A as in the table above.
  EXPECT_EQ(screens[2],
      "\n Zefna v1.5\n\n"
      " Extended Double Zepp Design\n"
      "\n"
      " freq  : 14.200 mhz\n"
      " lambda: 21.127 meters\n"
      "\n"
      "\n"
      "\n"
      "  o────────<A>─────────┐┌───────<A>──────────o\n"
      "                      feed\n"
      "\n"
      " Dimensions: A = 44.35 ft  <13.52 m>\n"
      "\n"
      "\n"
      " <enter> for Main Menu...\n");
  // clang-format on
}

}  // namespace
