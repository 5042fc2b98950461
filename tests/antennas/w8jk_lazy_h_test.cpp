#include "antennas/w8jk_lazy_h.h"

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

// Feet are 413 / f and 119 / f in Python floats (IEEE double); each shown form is the exact
// double rounded half-up to two decimals with decimal.Decimal, metres = feet / 3.28 likewise.
TEST(W8JKLazyHDesign, LengthsAcrossTheBands) {
  struct Case {
    double frequency_mhz;
    Length dipole_half, spacing;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {1.85, {223.24324324324323, "223.24 ft  <68.06 m>"}, {64.32432432432432, "64.32 ft  <19.61 m>"}},
      {3.75, {110.13333333333334, "110.13 ft  <33.58 m>"}, {31.733333333333334, "31.73 ft  <9.67 m>"}},
      {8.0, {51.625, "51.63 ft  <15.74 m>"}, {14.875, "14.88 ft  <4.54 m>"}},    // both exact ties
      {11.2, {36.875, "36.88 ft  <11.24 m>"}, {10.625, "10.63 ft  <3.24 m>"}},   // both exact ties
      {14.2, {29.084507042253524, "29.08 ft  <8.87 m>"}, {8.380281690140846, "8.38 ft  <2.55 m>"}},
      {21.3, {19.389671361502348, "19.39 ft  <5.91 m>"}, {5.586854460093897, "5.59 ft  <1.70 m>"}},
      {28.5, {14.491228070175438, "14.49 ft  <4.42 m>"}, {4.175438596491228, "4.18 ft  <1.27 m>"}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    EXPECT_EQ(antennas::W8JKLazyH(c.frequency_mhz).dipole_half_feet, c.dipole_half.feet);
    EXPECT_EQ(console::FeetAndMetres(antennas::W8JKLazyH(c.frequency_mhz).dipole_half_feet),
              c.dipole_half.shown);
    EXPECT_EQ(antennas::W8JKLazyH(c.frequency_mhz).spacing_feet, c.spacing.feet);
    EXPECT_EQ(console::FeetAndMetres(antennas::W8JKLazyH(c.frequency_mhz).spacing_feet),
              c.spacing.shown);
  }
}

// Text typed at either wait is ignored: the notes screen always follows the result screen.
const std::string kSession = "14.2\nskip the notes\n\n";

TEST(W8JKLazyHDesign, ResultScreenHasTheFullWidthSketchAndThePhasingLine) {
  const std::vector<std::string> screens = RunScreens<antennas::W8JKLazyHDesign>(kSession);
  ASSERT_EQ(screens.size(), 4u);  // entry, result, notes
  // The frequency block's closing empty line is the only space above the sketch, whose rows are
  // all 43 columns, those between the dipoles padded with blanks. 14.2 MHz: 413 / 14.2 and
  // 119 / 14.2, as in the table above.
  // clang-format off
  EXPECT_EQ(screens[2], Picture({
      "",
      " Zefna v1.5",
      "",
      " W8JK or Lazy H Design",
      "",
      " freq  : 14.200 mhz",
      " lambda: 21.127 meters",
      "",
      "     o───────<A>───────┐┌───────<A>───────o",
      "                       ││                  ",
      "                       ││                  ",
      "                       ││                  ",
      "                  B => ││ feed             ",
      "                       ││                  ",
      "                       ││                  ",
      "                       └┐                  ",
      "     o───────<A>───────┘└───────<A>───────o",
      "",
      " Dimensions: A = 29.08 ft  <8.87 m>",
      "             B = 8.38 ft  <2.55 m> <see below>",
      "",
      " Phasing line: electrical 1/8 wavelength twinlead with",
      "               a half-twist between dipoles.",
      "",
      " <enter> for more data...skip the notes",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[2]);
}

// Two paragraphs, of three lines and five, each followed by an empty line of its own before the
// wait's: where to feed the array and how high to put it; its pattern, fed in the centre or at
// one dipole, and how it can be turned.
TEST(W8JKLazyHDesign, NotesAreTwoParagraphsOfThreeAndFiveLines) {
  const std::vector<std::string> screens = RunScreens<antennas::W8JKLazyHDesign>(kSession);
  ASSERT_EQ(screens.size(), 4u);
  // clang-format off
  EXPECT_EQ(screens[3], Picture({
      "",
      " Zefna v1.5",
      "",
      " W8JK array cont.",
      "",
      " Connect the feed line halfway between the two dipoles, at the centre of the",
      " phasing line, with twinlead or with a balun and coax. For best performance",
      " put the array up horizontally, at least 1/2 wavelength above ground.",
      "",
      " Fed in the centre, the array has a bi-directional pattern. It becomes",
      " directional when the feed line is attached to one of the dipoles instead:",
      " the pattern then points towards the other dipole. Built of self-supporting",
      " materials, the array can be mounted on a rotatable mast as a small but",
      " effective two-element beam.",
      "",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[3]);
}

}  // namespace
