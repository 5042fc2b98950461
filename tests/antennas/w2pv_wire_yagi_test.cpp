#include "antennas/w2pv_wire_yagi.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/design_screens.h"

namespace {

using testing_support::Columns;
using testing_support::Picture;

// The screens of one pass through the design; element 1 is the entry screen.
std::vector<std::string> Screens(const std::string& typed) {
  return testing_support::RunScreens<antennas::W2PVWireYagiDesign>(typed);
}

TEST(W2PVWireYagi, DimensionsAreFractionsOfTheFootWavelength) {
  struct Case {
    double frequency_mhz, foot_wavelength, reflector, driven, director, spacing;
  };
  // Python floats: 984 / f, then 0.498, 0.4896, 0.469 and 0.15 times it. By hand at 14 MHz:
  // 984 / 14 = 70.2857, 0.469 * 70.2857 = 32.964.
  constexpr Case kCases[] = {
      {14, 70.28571428571429, 35.00228571428572, 34.41188571428572, 32.964, 10.542857142857143},
      {3.5, 281.14285714285717, 140.00914285714288, 137.64754285714287, 131.856, 42.17142857142857},
      {7.05, 139.5744680851064, 69.50808510638298, 68.33565957446808, 65.4604255319149,
       20.93617021276596},
      {28.5, 34.526315789473685, 17.194105263157894, 16.904084210526314, 16.192842105263157,
       5.178947368421053},
      {1.8, 546.6666666666666, 272.23999999999995, 267.64799999999997, 256.38666666666666,
       81.99999999999999},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    EXPECT_DOUBLE_EQ(antennas::W2PVFootWavelength(c.frequency_mhz), c.foot_wavelength);
    EXPECT_DOUBLE_EQ(antennas::W2PVWireYagi(c.frequency_mhz).reflector_feet, c.reflector);
    EXPECT_DOUBLE_EQ(antennas::W2PVWireYagi(c.frequency_mhz).driven_element_feet, c.driven);
    EXPECT_DOUBLE_EQ(antennas::W2PVWireYagi(c.frequency_mhz).director_feet, c.director);
    EXPECT_DOUBLE_EQ(antennas::W2PVWireYagi(c.frequency_mhz).spacing_feet, c.spacing);
  }
}

TEST(W2PVWireYagiDesign, RefusesBadFrequenciesThenShowsTheSketchAndDimensions) {
  const std::vector<std::string> screens = Screens("30\n0\n1e-306\n7.05\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  // clang-format off
  EXPECT_EQ(screens[1],
      "\n Zefna v1.5\n\n"
      " 3 Element W2PV Wire Yagi Design\n"
      "\n"
      " Enter design frequency <mhz>: 30\n"
      "\a Entry error!  Must be < 30\n"
      "\n"
      " Enter design frequency <mhz>: 0\n"
      "\a Entry error!  Must be > 0\n"
      "\n"
      " Enter design frequency <mhz>: 1e-306\n"  // 984 / 1e-306 is beyond the largest double
      "\a Entry error!  Out of range\n"
      "\n"
      " Enter design frequency <mhz>: 7.05\n");
  // The wavelength is 300 / 7.05 = 42.553 m; the dimensions come from 984 / 7.05 = 139.574 ft
  // (the row for 7.05 above), each metre value feet / 3.28.
  EXPECT_EQ(screens[2],
      "\n Zefna v1.5\n\n"
      " 3 Element W2PV Wire Yagi Design\n"
      "\n"
      " freq  : 7.050 mhz\n"
      " lambda: 42.553 meters\n"
      "\n"
      "         ────────────────────────────────       Director\n"
      "\n"
      "\n"
      "\n"
      "       ─────────────────┐┌─────────────────     Driven Element\n"
      "                       feed\n"
      "\n"
      "\n"
      "     ────────────────────────────────────────   Reflector\n"
      "\n"
      " Dimensions: Director       = 65.46 ft  <19.96 m>\n"
      "             Driven Element = 68.34 ft  <20.83 m>\n"
      "             Reflector      = 69.51 ft  <21.19 m>\n"
      "             Spacing        = 20.94 ft  <6.38 m>\n"
      "\n"
      " <enter> for more data...\n");
  // clang-format on
}

TEST(W2PVWireYagiDesign, SketchRowsHaveTheirDrawnWidths) {
  const std::string result = Screens("14\n\n\n")[2];
  testing_support::ExpectFitsTheScreen(result);
  // Counted by hand on the drawing: the rows that carry an element's name.
  struct Row {
    std::string_view name;
    std::size_t columns;
  };
  constexpr Row kRows[] = {{"Director", 56}, {"Driven Element", 62}, {"Reflector", 57}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    std::size_t found = 0;
    for (const std::string& line : testing_support::Split(result, '\n')) {
      if (!line.ends_with(row.name)) continue;
      ++found;
      EXPECT_EQ(Columns(line), row.columns);
    }
    EXPECT_EQ(found, 1u);
  }
}

// The four parameters, then six lines of notes within 78 columns, the last the main-menu label
// of the short Yagi: wire Yagis are hard to support, several were built from these equations,
// loading gave short ones for 10 and 15 metres, and where their parameters are.
TEST(W2PVWireYagiDesign, ListsTheParametersAndNotesThatPointToTheShortYagi) {
  const std::string screen = Screens("14\n\n\n")[3];
  // clang-format off
  EXPECT_EQ(screen, Picture({
      "",
      " Zefna v1.5",
      "",
      " 3 Element W2PV Wire Yagi cont.",
      "",
      " W2PV design parameters:",
      "",
      " Driven Element = 0.4896 * lambda",
      " Reflector      = 0.4980 * lambda  <DE + 1.7%>",
      " Director       = 0.4690 * lambda  <DE - 4.2%>",
      " Spacing        = 0.15   * lambda",
      "",
      " Building wire Yagis can be quite difficult when supports are not available",
      " or are oriented the wrong way. Several three-element Yagis have been built",
      " from the W2PV calculations. By linear and inductive loading of the elements,",
      " short Yagis were developed for the 10 and 15 metre bands. Some of their",
      " basic design parameters are given under the main menu selection labelled",
      " 3 Element Short Yagi.",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screen, 78);
}

}  // namespace
