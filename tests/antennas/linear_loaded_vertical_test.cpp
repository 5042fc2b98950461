#include "antennas/linear_loaded_vertical.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/fake_console.h"
#include "tests/support/screen_text.h"

namespace antennas {
namespace {

using testing_support::Columns;
using testing_support::Split;
using testing_support::UsesScreenCharacters;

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

// The screens after the entry screen, each cut into lines.
std::vector<std::vector<std::string>> ScreensAfterEntry(const std::string& typed) {
  console::FakeConsole console(typed);
  LinearLoadedVerticalDesign design;
  EXPECT_EQ(design.Resume(console).kind, console::Step::Kind::kEnd);
  const std::vector<std::string> screens = Split(console.Transcript(), '\f');
  std::vector<std::vector<std::string>> lines;
  for (std::size_t at = 2; at < screens.size(); ++at) lines.push_back(Split(screens[at], '\n'));
  return lines;
}

TEST(LinearLoadedVerticalDesign, SketchRowsKeepTheirWidthsAndCarryTheDimensions) {
  // 7 MHz: A = B = 5.014 ft and 5.014 / 3.28 = 1.529 m; C = 23.400 ft and 7.134 m.
  struct Row {
    std::size_t columns;
    std::string_view dimension;
  };
  // clang-format off
  constexpr Row kRows[] = {
      {5, ""},   {11, ""}, {11, ""}, {11, ""}, {11, ""}, {11, ""}, {11, ""},
      {44, "5.014 ft  <1.529 m>"},   // A
      {44, "5.014 ft  <1.529 m>"},   // B, the same wire length
      {44, "23.400 ft  <7.134 m>"},  // C
      {60, ""},  {22, ""}, {22, ""}, {16, ""},
  };
  // clang-format on
  const std::vector<std::vector<std::string>> screens = ScreensAfterEntry("7\n\n\n");
  ASSERT_EQ(screens.size(), 2u);
  const std::vector<std::string>& lines = screens[0];
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[3], " Linear Loaded Vertical Design");
  EXPECT_EQ(lines[5], " freq  : 7.000 mhz");
  EXPECT_EQ(lines[6], " lambda: 42.857 meters");
  EXPECT_EQ(lines[7], "");
  for (std::size_t row = 0; row < std::size(kRows); ++row) {
    const std::string& line = lines[8 + row];
    SCOPED_TRACE(line);
    const std::string_view dimension = kRows[row].dimension;
    EXPECT_EQ(Columns(line), kRows[row].columns + dimension.size());
    EXPECT_TRUE(line.ends_with(dimension));
    EXPECT_TRUE(UsesScreenCharacters(line));
  }
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[23], " <enter> for more data...");
}

TEST(LinearLoadedVerticalDesign, NotesScreenHasTheFixedFiguresAndTwoShortNotes) {
  const std::vector<std::vector<std::string>> screens = ScreensAfterEntry("7\n\n\n");
  ASSERT_EQ(screens.size(), 2u);
  const std::vector<std::string>& lines = screens[1];
  // Title, heading, the two figures, two notes of two lines, each block after an empty line.
  ASSERT_EQ(lines.size(), 17u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 8);
  EXPECT_EQ(head, (std::vector<std::string>{"", " Zefna v1.5", "", " Linear Loaded Vertical cont.",
                                            "", " Total effective height = 38.33°",
                                            " Radiation resistance   = 32.87 Ω", ""}));
  for (const std::size_t first : {8u, 11u}) {
    SCOPED_TRACE(first);
    EXPECT_TRUE(lines[first].starts_with("    * "));
    ASSERT_GT(lines[first + 1].size(), 6u);
    EXPECT_TRUE(lines[first + 1].starts_with("      "));
    EXPECT_NE(lines[first + 1][6], ' ');
    EXPECT_EQ(lines[first + 2], "");
  }
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_LE(Columns(line), 79u);
    EXPECT_TRUE(UsesScreenCharacters(line));
  }
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15], " <enter> for Main Menu...");
}

}  // namespace
}  // namespace antennas
