#include "antennas/bobtail_curtain.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/number_output.h"
#include "tests/support/design_screens.h"

namespace {

using testing_support::Columns;
using testing_support::RunScreens;
using testing_support::ScreenLines;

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
  const std::vector<std::string> lines = ScreenLines(screens[2]);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[3], " Bobtail Curtain Design");
  // The frequency block's closing empty line is the only space above the sketch.
  EXPECT_EQ(lines[7], "");
  // Columns of each quoted sketch row, counted by hand: the labels of the last row reach one
  // column further than the wires.
  testing_support::ExpectRowColumns(lines, 8, {47, 47, 47, 47, 47, 47, 47, 47, 47, 48});
  EXPECT_EQ(lines[18], "");
  // 14.2 MHz: 473 / 14.2 and 225 / 14.2, as in the table above; B's 2:2 reads as 3:2 would.
  EXPECT_EQ(lines[19], " Dimensions: A = 33.31 ft  <10.16 m>");
  EXPECT_EQ(lines[20], "             B = 15.85 ft  <4.83 m>");
  testing_support::ExpectRowColumns(lines, 21, {52, 64});  // the two ground lines
  EXPECT_EQ(lines[23], "");
  EXPECT_EQ(lines[24], " <enter> for more data...");
}

TEST(BobtailCurtainDesign, NotesAreTwoParagraphsThenTheWarning) {
  const std::vector<std::string> screens = RunScreens<antennas::BobtailCurtainDesign>(kSession);
  ASSERT_EQ(screens.size(), 4u);
  const std::vector<std::string> lines = ScreenLines(screens[3]);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[3], " Bobtail Curtain Design cont.");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "");  // two empty lines under this heading
  // Two paragraphs, four lines and five, each line one blank and then text within 79 columns.
  constexpr std::string_view kLayout = "TTTT-TTTTT-";
  for (std::size_t i = 0; i < kLayout.size(); ++i) {
    const std::string& line = lines[6 + i];
    SCOPED_TRACE(line);
    if (kLayout[i] == '-') {
      EXPECT_EQ(line, "");
      continue;
    }
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line[0], ' ');
    EXPECT_NE(line[1], ' ');
    EXPECT_LE(Columns(line), 79u);
    EXPECT_TRUE(testing_support::UsesScreenCharacters(line));
  }
  EXPECT_EQ(lines[17], " <<<<< WARNING >>>>>");
  EXPECT_EQ(lines[18], "");
  // The three warning lines, indented by three blanks; the first fills 79 columns.
  testing_support::ExpectRowColumns(lines, 19, {79, 70, 19});
  EXPECT_EQ(lines[19].substr(0, 6), "   The");
  EXPECT_EQ(lines[20].substr(0, 10), "   EXTREME");
  EXPECT_EQ(lines[21], "   personal injury.");
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[23], " <enter> for Main Menu...");
  testing_support::ExpectMentions(
      screens[3],
      {"three top-fed quarter-wave verticals", "spaced A apart", "non-radiating feed system",
       "5 dB over a quarter-wave vertical monopole", "TOA", "25 to 35 degrees", "2000 to 3000 ohms",
       "radial system", "return currents", "parallel-tuned L/C network", "low L/C ratio",
       "100 to 150 pF", "operating frequency"});
}

}  // namespace
