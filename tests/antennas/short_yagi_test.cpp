#include "antennas/short_yagi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/operations.h"
#include "tests/support/design_screens.h"

namespace {

using testing_support::Columns;
using testing_support::ScreenLines;

// The screens of one pass through the notes; element 1 is the first screen.
std::vector<std::string> Screens(const std::string& typed) {
  return testing_support::RunScreens<antennas::ShortYagiNotes>(typed);
}

// Each of `count` lines from `first` on is a note line: one blank, then text, within `longest`.
void ExpectNoteLines(const std::vector<std::string>& lines, std::size_t first, std::size_t count,
                     std::size_t longest) {
  ASSERT_LE(first + count, lines.size());
  for (std::size_t at = first; at < first + count; ++at) {
    SCOPED_TRACE(lines[at]);
    ASSERT_GE(lines[at].size(), 2u);
    EXPECT_LE(Columns(lines[at]), longest);
    EXPECT_TRUE(testing_support::UsesScreenCharacters(lines[at]));
    EXPECT_EQ(lines[at][0], ' ');
    EXPECT_NE(lines[at][1], ' ');
  }
}

TEST(ShortYagiNotes, FirstScreenIntroducesTheDesignAndDrawsIt) {
  const std::vector<std::string> screens = Screens("words\n\n");
  ASSERT_EQ(screens.size(), 3u);
  const std::vector<std::string> lines = ScreenLines(screens[1]);
  // Title block, heading, empty line, six lines of notes, two empty lines, nine rows, then the
  // wait's empty line and its prompt with the typed line.
  ASSERT_EQ(lines.size(), 3u + 2 + 6 + 2 + 9 + 2);
  EXPECT_EQ(lines[3], " 3 Element Short Yagi Design");
  EXPECT_EQ(lines[4], "");
  ExpectNoteLines(lines, 5, 6, 77);
  // clang-format off
  const std::vector<std::string> kSketch = {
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
  };
  // clang-format on
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()), kSketch);
  // Counted by hand on the drawing, trailing blanks included.
  testing_support::ExpectRowColumns(lines, 13, {57, 0, 0, 45, 63, 45, 45, 0, 58});
  testing_support::ExpectMentions(
      screens[1], {"#14 copper-weld", "W2PV design equations", "linearly and inductively",
                   "3/4 inch EMT tubing 10 to 15 ft long", "10 ft sections of 3/4 inch PVC",
                   "antenna-modelling", "construction and testing"});
}

TEST(ShortYagiNotes, SecondScreenHasTwoGroupsOfConstructionNotes) {
  const std::string screen = Screens("\n\n")[2];
  const std::vector<std::string> lines = ScreenLines(screen);
  // Title block, 9 lines, empty, 5 lines, empty, the wait's empty line and its prompt.
  ASSERT_EQ(lines.size(), 3u + 9 + 1 + 5 + 1 + 1 + 1);
  EXPECT_EQ(lines[1], " Zefna v1.5");
  ExpectNoteLines(lines, 3, 9, 73);
  EXPECT_EQ(lines[12], "");
  ExpectNoteLines(lines, 13, 5, 73);
  EXPECT_EQ(lines[18], "");
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], " <enter> for Main Menu...");
  // The ladder-line impedance is written with the ohm sign, on one line of the second group.
  int ohm_lines = 0;
  for (std::size_t at = 13; at < 18; ++at) ohm_lines += lines[at].find("Ω") != std::string::npos;
  EXPECT_EQ(ohm_lines, 1);
  testing_support::ExpectMentions(
      screen, {"close-spaced coil", "2.5 ft from the end", "end cap", "folded back upon itself",
               "10 feet long", "0.12 to 0.20 wavelength", "0.17", "NEC", "direct coax feed",
               "21 and 28 MHz", "tuner", "300 Ω or 450 Ω ladder line", "full-size monoband",
               "TV rotator", "100 sq ft"});
}

TEST(ShortYagiNotes, LeavesTheSharedDesignValuesAlone) {
  console::DesignFrequency = 21.2;
  console::Wavelength = 300 / 21.2;
  Screens("\n\n");
  EXPECT_EQ(console::DesignFrequency, 21.2);
  EXPECT_EQ(console::Wavelength, 300 / 21.2);
}

}  // namespace
