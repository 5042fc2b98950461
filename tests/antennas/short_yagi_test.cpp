#include "antennas/short_yagi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/operations.h"
#include "tests/support/design_screens.h"

namespace {

using testing_support::Picture;

// The screens of one pass through the notes; element 1 is the first screen.
std::vector<std::string> Screens(const std::string& typed) {
  return testing_support::RunScreens<antennas::ShortYagiNotes>(typed);
}

// The introduction in six lines within 77 columns: the wire, cut to the W2PV equations, loaded so
// the Yagi fits a short boom with PVC supports, its parameters from modelling and testing. Then
// the sketch, whose rows are quoted with their trailing blanks.
TEST(ShortYagiNotes, FirstScreenIntroducesTheDesignAndDrawsIt) {
  const std::vector<std::string> screens = Screens("words\n\n");
  ASSERT_EQ(screens.size(), 3u);
  // clang-format off
  EXPECT_EQ(screens[1], Picture({
      "",
      " Zefna v1.5",
      "",
      " 3 Element Short Yagi Design",
      "",
      " The elements are #14 copper-weld wire, cut to the W2PV design equations. The",
      " aim is to load them linearly and inductively, so that a short three-element",
      " Yagi can be built on a boom of 3/4 inch EMT tubing 10 to 15 ft long, with",
      " 10 ft sections of 3/4 inch PVC pipe as the element supports. The basic",
      " design parameters below came from analysis with an antenna-modelling",
      " program on a computer and from actual construction and testing.",
      "",
      "",
      "        ─────ooo───────────────────ooo─────      Director",
      "",
      "",
      "        ────────────────┐  ┌───────────────  ",
      "                ┌───────┘  └───────┐             Driven Element",
      "                └────────┐┌────────┘         ",
      "                        feed                 ",
      "",
      "        ────oooo───────────────────oooo────      Reflector",
      "",
      " <enter> for more data...words",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[1], 77);
}

// No heading: nine lines on loading the director and the reflector, folding the driven element
// and the spacing; five on the feed (the ladder line's impedance with the ohm sign), how it
// compares and how light it is. Each within 73 columns.
TEST(ShortYagiNotes, SecondScreenHasTwoGroupsOfConstructionNotes) {
  const std::string screen = Screens("\n\n")[2];
  // clang-format off
  EXPECT_EQ(screen, Picture({
      "",
      " Zefna v1.5",
      "",
      " The director and the reflector are loaded by winding the excess wire",
      " into a close-spaced coil near each end of a 10 ft section of 3/4 inch",
      " PVC. The #14 copper-weld runs through the centre of the PVC and comes",
      " out about 2.5 ft from the end to wind the coil, leaving enough wire to",
      " go back into the PVC and fasten to the PVC end cap. The driven element",
      " is a dipole with a portion folded back upon itself, which gives a",
      " shortened dipole 10 feet long. Element spacing was varied from 0.12 to",
      " 0.20 wavelength; 0.17 gave the best results. An NEC antenna-modelling",
      " program is a valuable tool for building antennas of this kind.",
      "",
      " No attempt was made to match the driven element for direct coax feed.",
      " Versions for 21 and 28 MHz were fed through a tuner with 300 Ω or 450 Ω",
      " ladder line. The results do not rival those of full-size monoband Yagis,",
      " but the antenna is very light, can be turned with any TV rotator and",
      " takes up little more than 100 sq ft of air space.",
      "",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screen, 73);
}

TEST(ShortYagiNotes, LeavesTheSharedDesignValuesAlone) {
  console::DesignFrequency = 21.2;
  console::Wavelength = 300 / 21.2;
  Screens("\n\n");
  EXPECT_EQ(console::DesignFrequency, 21.2);
  EXPECT_EQ(console::Wavelength, 300 / 21.2);
}

}  // namespace
