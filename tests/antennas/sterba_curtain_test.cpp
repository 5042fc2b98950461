/*
 * Checks the Sterba curtain twice over: the bare formulas that turn a frequency into section
 * lengths, and the interactive design that prints them. The formula test compares doubles
 * directly, while the others feed typed lines through RunScreens and compare the text of the
 * screens that come back. In that list element 1 is the frequency entry, element 2 the sketch with
 * its dimensions and element 3 the notes. Each case runs the design afresh, so the tests share no
 * state and can run in any order.
 */
#include "antennas/sterba_curtain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design_screens.h"

namespace {

using testing_support::Picture;
using testing_support::RunScreens;

TEST(SterbaCurtain, SectionsAreAQuarterAndAHalfWave) {
  struct Case {
    // The end section is the quarter wave drawn as A, and the half-wave section is B, both in
    // feet.
    double frequency_mhz, want_end_feet, want_half_wave_feet;
  };
  // Each want is Python's 234 / f and 468 / f in double arithmetic.
  constexpr Case kCases[] = {
      {1.85, 126.48648648648648, 252.97297297297297},
      {7.1, 32.95774647887324, 65.91549295774648},
      {21.3, 10.985915492957746, 21.971830985915492},
      {29.999, 7.800260008666956, 15.600520017333912},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    const double end_feet = antennas::SterbaCurtain(c.frequency_mhz).end_section_feet;
    const double half_wave_feet = antennas::SterbaCurtain(c.frequency_mhz).half_wave_section_feet;
    // Equality is exact, with no tolerance, so rearranging the formula, for instance multiplying
    // by a rounded 1 / f, can fail here by a single last bit even though the screens would look
    // the same.
    EXPECT_EQ(end_feet, c.want_end_feet);
    EXPECT_EQ(half_wave_feet, c.want_half_wave_feet);
    // Doubling is exact, so B is twice A to the last bit.
    EXPECT_EQ(half_wave_feet, 2 * end_feet);
  }
}

TEST(SterbaCurtainDesign, ResultScreenHoldsTheSketchRowsAndDimensionLines) {
  // The first line answers the frequency prompt and the two empty lines answer the waits, one
  // below the dimensions and one below the notes.
  const std::vector<std::string> screens = RunScreens<antennas::SterbaCurtainDesign>("14.2\n\n\n");
  // ASSERT stops the test on a wrong count, so the indexing below never reaches past the end of
  // the list.
  ASSERT_EQ(screens.size(), 4u);
  // 234 / 14.2 = 16.4789 ft = 5.0240 m; 468 / 14.2 = 32.9577 ft = 10.0481 m; 300 / 14.2 =
  // 21.12676 m.
  // clang-format off
  EXPECT_EQ(screens[2], Picture({
      "",
      " Zefna v1.5",
      "",
      " Sterba Curtain Design",
      "",
      " freq  : 14.200 mhz",
      " lambda: 21.127 meters",
      "",
      "  ┌───<A>─────┐┌─────────<B>───────────┐┌──────────<B>──────────┐┌───<A>─────┐",
      "  │           ││                       ││                       ││           │",
      "  │           ││                       ││                       ││           │",
      "  │           ││                       ││                       ││           │",
      "  │ <= C      ││                       ││                       ││           │",
      "  │           ││                       ││                       ││           │",
      "  │           ││                       ││                       ││           │",
      "  │           └┐                       └┐                       └┐           │",
      "  │           ││                       ││                       ││           │",
      "  └───────────┘└───────────────────────┤├───────────────────────┘└───────────┘",
      "                                      feed",
      "",
      " Dimensions: A = 16.48 ft  <5.02 m>",
      "             B = 32.96 ft  <10.05 m>",
      "             C = 32.96 ft  <10.05 m>",
      "",
      " <enter> for more data...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[2]);
}

// C has no expected value of its own: the same string is looked for on the B and C lines. The
// cases also show that B is rounded from its own full value and not doubled from the A on screen:
// at 1.85 MHz twice 126.49 ft would be 252.98 and twice 38.56 m would be 77.12, where 252.97 and
// 77.13 are wanted.
TEST(SterbaCurtainDesign, CShowsTheFeetAndMetresOfB) {
  struct Case {
    const char* typed;
    const char* want_a;
    const char* want_b;
  };
  // Worked out with Python: 234 / f and 468 / f, each also / 3.28, rounded half up by
  // decimal.Decimal.
  constexpr Case kCases[] = {
      {"1.85\n\n\n", "126.49 ft  <38.56 m>", "252.97 ft  <77.13 m>"},
      {"21.3\n\n\n", "10.99 ft  <3.35 m>", "21.97 ft  <6.70 m>"},
      {"29.999\n\n\n", "7.80 ft  <2.38 m>", "15.60 ft  <4.76 m>"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::string result = RunScreens<antennas::SterbaCurtainDesign>(c.typed)[2];
    // The text runs unbroken from the feed label under the sketch to the wait, so an extra,
    // missing or reordered line among the dimensions fails as well as a wrong number.
    const std::string want = std::string("feed\n\n Dimensions: A = ") + c.want_a +
                             "\n             B = " + c.want_b + "\n             C = " + c.want_b +
                             "\n\n <enter> for more data...";
    EXPECT_NE(result.find(want), std::string::npos) << result;
  }
}

// A paragraph of six lines and one of three: what the curtain is made of, its pattern, gain and
// height; its immunity to noise as a closed loop, and melting the ice off it.
TEST(SterbaCurtainDesign, NotesHaveAParagraphOfSixAndOneOfThreeLines) {
  // The notes hold no computed value, so 7 MHz serves only to get past the entry prompt.
  const std::vector<std::string> screens = RunScreens<antennas::SterbaCurtainDesign>("7\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  // clang-format off
  EXPECT_EQ(screens[3], Picture({
      "",
      " Zefna v1.5",
      "",
      " Sterba Curtain cont.",
      "",
      " The Sterba curtain combines collinear and parallel half-wave elements with",
      " 1/2-wave spacing and gives a bi-directional broadside pattern. Its gain",
      " depends on the number of elements, and the array may be extended as space",
      " permits. For maximum efficiency the lower elements should be mounted at",
      " least 1/2 wavelength above ground. The array pictured has a calculated gain",
      " of approximately 7.1 dBd.",
      "",
      " Being a closed loop, the array has additional immunity to noise, and heating",
      " currents can be applied to it to melt the ice that builds up on the wires",
      " in winter.",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screens[3]);
}

}  // namespace
