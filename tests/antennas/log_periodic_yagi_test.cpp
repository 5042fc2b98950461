#include "antennas/log_periodic_yagi.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/number_output.h"
#include "console/operations.h"
#include "tests/support/design_screens.h"

namespace {

using testing_support::Picture;

// The screens of one pass through the design with `typed` as the keyboard; element 1 is the
// entry screen.
std::vector<std::string> Screens(const std::string& typed) {
  return testing_support::RunScreens<antennas::LogPeriodicYagiDesign>(typed);
}

TEST(LogPeriodicYagi, MatchIndependentlyWorkedValues) {
  struct Case {
    double lowest_mhz, highest_mhz;
    double operating, structure;
    std::array<double, 5> half_feet;
    std::array<double, 4> spacing_feet;
    double array_feet, element_ohms, line_ohms, inches, cm;
  };
  // Worked out in Python floats step by step in the order the design gives (F = lo - lo * 0.05,
  // LE = 492 / F, ..., Za = (ln(LA / 0.0808) - 2.25) * 120, ...). By hand for the first row:
  // F = 13.3, E = 492 / 13.3 / 2 = 18.496, S4 = 0.1 * 36.992 = 3.699, op BW = 21.45 / 13.3.
  // clang-format off
  const Case kCases[] = {
      {14, 21.45, 1.612781954887218, 2.0224285714285712,
       {12.135383458646617, 13.48375939849624, 14.981954887218043, 16.64661654135338,
        18.496240601503757},
       {2.696751879699248, 2.996390977443609, 3.3293233082706766, 3.6992481203007515},
       12.721714285714285, 414.6061118506059, 570.7728062262028, 4.955099899457472,
       12.585953744621978},
      {3.5, 4.0, 1.2030075187969924, 1.5085714285714285,
       {48.54153383458647, 53.93503759398496, 59.92781954887217, 66.58646616541353,
        73.98496240601503},
       {10.787007518796992, 11.985563909774436, 13.317293233082706, 14.796992481203006},
       50.88685714285714, 580.9614351849928, 449.4915779174659, 1.7833601835863788,
       4.529734866309402},
      {28, 29.7, 1.1165413533834585, 1.400142857142857,
       {6.067691729323308, 6.74187969924812, 7.4909774436090215, 8.32330827067669,
        9.248120300751879},
       {1.348375939849624, 1.4981954887218045, 1.6646616541353383, 1.8496240601503757},
       6.360857142857142, 331.42845018341245, 682.5791287672799, 12.711404571786932,
       32.286967612338806},
      {1.8, 29.9, 17.485380116959064, 21.926666666666666,
       {94.3863157894737, 104.87368421052633, 116.5263157894737, 129.47368421052633,
        143.859649122807},
       {20.97473684210524, 23.30526315789471, 25.89473684210523, 28.77192982456137},
       98.94666666666656, 660.7585916161826, 414.86554984771146, 1.3320774804668416,
       3.3834768003857776},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.lowest_mhz);
    const antennas::LogPeriodicYagiResult yagi =
        antennas::LogPeriodicYagi(c.lowest_mhz, c.highest_mhz);
    EXPECT_DOUBLE_EQ(yagi.operating_bandwidth, c.operating);
    EXPECT_DOUBLE_EQ(yagi.structure_bandwidth, c.structure);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(yagi.half_lengths_feet[i], c.half_feet[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(yagi.spacings_feet[i], c.spacing_feet[i]) << i;
    EXPECT_DOUBLE_EQ(yagi.array_length_feet, c.array_feet);
    EXPECT_DOUBLE_EQ(yagi.shortest_element_ohms, c.element_ohms);
    EXPECT_DOUBLE_EQ(antennas::ShortestElementImpedanceOhms(2 * c.half_feet[0]), c.element_ohms);
    EXPECT_DOUBLE_EQ(yagi.line_impedance_ohms, c.line_ohms);
    EXPECT_DOUBLE_EQ(antennas::PhasingLineImpedanceOhms(c.element_ohms), c.line_ohms);
    EXPECT_DOUBLE_EQ(yagi.line_spacing_inches, c.inches);
    EXPECT_DOUBLE_EQ(antennas::PhasingLineSpacingInches(c.line_ohms), c.inches);
    EXPECT_DOUBLE_EQ(yagi.line_spacing_cm, c.cm);
  }
}

TEST(LogPeriodicYagi, EachElementAndSpacingIsTauOfTheNextLonger) {
  for (const double lowest_mhz : {1.8, 7.0, 14.0, 29.5}) {
    SCOPED_TRACE(lowest_mhz);
    const antennas::LogPeriodicYagiResult yagi = antennas::LogPeriodicYagi(lowest_mhz, 29.9);
    for (int i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(yagi.half_lengths_feet[i], 0.9 * yagi.half_lengths_feet[i + 1]) << i;
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(yagi.spacings_feet[i], 0.9 * yagi.spacings_feet[i + 1]) << i;
    }
    // The widest spacing is a tenth of the longest element's full length (sigma 0.05 times two).
    const double longest_feet = 2 * yagi.half_lengths_feet[4];
    EXPECT_NEAR(yagi.spacings_feet[3], 0.1 * longest_feet, 1e-12 * longest_feet);
    // The longest element is a half wave (492 / f) at 95 % of the lowest frequency.
    EXPECT_NEAR(longest_feet, 492 / (0.95 * lowest_mhz), 1e-12 * longest_feet);
  }
}

TEST(LogPeriodicYagi, TheHighestFrequencyChangesOnlyTheBandwidths) {
  const antennas::LogPeriodicYagiResult narrow = antennas::LogPeriodicYagi(7, 7.3);
  const antennas::LogPeriodicYagiResult wide = antennas::LogPeriodicYagi(7, 29.7);
  EXPECT_EQ(narrow.half_lengths_feet, wide.half_lengths_feet);
  EXPECT_EQ(narrow.spacings_feet, wide.spacings_feet);
  EXPECT_EQ(narrow.array_length_feet, wide.array_length_feet);
  EXPECT_EQ(narrow.line_impedance_ohms, wide.line_impedance_ohms);
  EXPECT_EQ(narrow.line_spacing_inches, wide.line_spacing_inches);
  EXPECT_LT(narrow.operating_bandwidth, wide.operating_bandwidth);
}

TEST(LogPeriodicYagi, EqualFrequenciesGiveTheNarrowestBands) {
  // highest / (0.95 * highest) = 1.0526..., times 1.254 = 1.32 (1.3199999999999998 in floats).
  for (const double frequency_mhz : {0.5, 3.5, 14.0, 21.0, 29.99}) {
    SCOPED_TRACE(frequency_mhz);
    const antennas::LogPeriodicYagiResult yagi =
        antennas::LogPeriodicYagi(frequency_mhz, frequency_mhz);
    EXPECT_EQ(console::FormatFixed(yagi.operating_bandwidth, 3, 2), "1.05");
    EXPECT_EQ(console::FormatFixed(yagi.structure_bandwidth, 3, 2), "1.32");
  }
}

TEST(LogPeriodicYagi, EveryOverflowOfAVeryLowFrequencyIsCaught) {
  struct Case {
    double lowest_mhz;
    bool want;
  };
  constexpr Case kCases[] = {
      {1e-307, false},  // 492 / F passes the largest double (about 1.8e308)
      {1e-305, false},  // LA / 0.0808 = 4.2e308 overflows, though every shown figure is finite
      {1e-304, true},   // LA / 0.0808 = 4.2e307
      {29.99, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.lowest_mhz);
    EXPECT_EQ(console::AllFinite(antennas::LogPeriodicYagi(c.lowest_mhz, 29.99)), c.want);
  }
}

// The model sweeps its band from the lowest frequency to the highest in even steps of at most a
// hundredth of the lowest, and in no more than 100 steps.
TEST(LogPeriodicYagiModel, SweepsTheWholeBand) {
  struct Case {
    double lowest_mhz, highest_mhz;
    int count;  // frequencies, the ends included
  };
  constexpr Case kCases[] = {
      {14, 21.45, 55},  // 7.45 / 0.14 = 53.2, so 54 steps of 0.13796 MHz
      {7, 7.2, 4},      // 0.2 / 0.07 = 2.86, so 3 steps
      {3.5, 29, 101},   // 25.5 / 0.035 = 728.6 steps, held to 100 of 0.255 MHz
      {14, 14, 1},      // a band of one frequency
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.highest_mhz);
    const nec::Model model = antennas::LogPeriodicYagiModel(
        c.lowest_mhz, c.highest_mhz, antennas::LogPeriodicYagi(c.lowest_mhz, c.highest_mhz), {});
    ASSERT_TRUE(model.sweep);
    EXPECT_EQ(model.sweep->count, c.count);
    EXPECT_EQ(model.sweep->first_mhz, c.lowest_mhz);
    EXPECT_NEAR(model.sweep->first_mhz + (model.sweep->count - 1) * model.sweep->step_mhz,
                c.highest_mhz, 1e-9);
  }
}

TEST(LogPeriodicYagiDesign, RefusesEachFrequencyAtItsOwnPrompt) {
  const std::vector<std::string> screens =
      Screens("30\n0\n-2\nabc\n1e-305\n14\n30\n10\n\n14 words\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  // clang-format off
  EXPECT_EQ(screens[1],
      "\n Zefna v1.5\n\n"
      " Five Element Log Periodic Yagi Design\n"
      "\n"
      " Enter lowest design frequency <mhz>: 30\n"
      "\a Entry error!  Must be < 30\n"
      "\n"
      " Enter lowest design frequency <mhz>: 0\n"
      "\a Entry error!  Must be > 0\n"
      "\n"
      " Enter lowest design frequency <mhz>: -2\n"
      "\a Entry error!  Must be > 0\n"
      "\n"
      " Enter lowest design frequency <mhz>: abc\n"
      "\a Entry error!  Not a number\n"
      "\n"
      " Enter lowest design frequency <mhz>: 1e-305\n"
      "\a Entry error!  Out of range\n"
      "\n"
      " Enter lowest design frequency <mhz>: 14\n"
      " Enter highest design frequency <mhz>: 30\n"
      "\a Entry error!  Must be < 30\n"
      "\n"
      " Enter highest design frequency <mhz>: 10\n"
      "\a\n"
      " Entry error!  Must be > 14.00\n"
      "\n"
      " Enter highest design frequency <mhz>: \n"
      "14 words\n");
  // clang-format on
}

TEST(LogPeriodicYagiDesign, ShowsTheEnteredLowestFrequencyInTheRefusal) {
  // 14.006 rounds to 14.01 as 3:2, while the working lowest would be 13.31; 29.999 stays below 30.
  const std::string entry = Screens("14.006\n14.005\n29.999\n\n\n")[1];
  EXPECT_NE(entry.find("\a\n Entry error!  Must be > 14.01\n\n"), std::string::npos);
  EXPECT_EQ(entry.find("13.31"), std::string::npos);
}

TEST(LogPeriodicYagiDesign, DrawsTheSketchWithEveryDimension) {
  const std::vector<std::string> screens = Screens("14\n21.45\n\n\n");
  ASSERT_EQ(screens.size(), 4u);
  // The figures are those of the first row of the table above, each metre value feet / 3.28
  // (12.1354 / 3.28 = 3.6998), rounded to two decimals.
  // clang-format off
  EXPECT_EQ(screens[2],
      "\n Zefna v1.5\n\n"
      " Five Element Log Periodic Yagi Design\n"
      "\n"
      "                            feed\n"
      "           ───────<A>────────┤├───────<A>───────        A = 12.14 ft  <3.70 m>\n"
      "        /                    ││                 \n"
      "      S1                     └┐                        S1 = 2.70 ft  <0.82 m>\n"
      "        \\                    ││                 \n"
      "          ────────<B>────────┤├───────<B>────────       B = 13.48 ft  <4.11 m>\n"
      "       /                     ││                  \n"
      "     S2                      └┐                        S2 = 3.00 ft  <0.91 m>\n"
      "       \\                     ││                  \n"
      "         ─────────<C>────────┤├───────<C>─────────      C = 14.98 ft  <4.57 m>\n"
      "      /                      ││                   \n"
      "    S3                       └┐                        S3 = 3.33 ft  <1.02 m>\n"
      "      \\                      ││                   \n"
      "        ──────────<D>────────┤├───────<D>──────────     D = 16.65 ft  <5.08 m>\n"
      "     /                       ││                    \n"
      "   S4                        └┐                        S4 = 3.70 ft  <1.13 m>\n"
      "     \\                       ││                    \n"
      "       ───────────<E>────────┘└───────<E>───────────    E = 18.50 ft  <5.64 m>\n"
      "\n"
      " <enter> for more data...\n");
  // clang-format on
}

TEST(LogPeriodicYagiDesign, SketchRowsHaveTheirDrawnWidths) {
  const std::string sketch = Screens("3.5\n4\n\n\n")[2];
  // Worked out with Python floats in the order of the formulas: the working lowest frequency is
  // 3.325 MHz, E is 492 / 3.325 / 2 = 73.98 ft, and each metre value is feet / 3.28. The rows are
  // as drawn, the dimension rows filled to their "= " (column 60), the others blank to the end of
  // the element above or below.
  // clang-format off
  EXPECT_EQ(sketch, Picture({
      "",
      " Zefna v1.5",
      "",
      " Five Element Log Periodic Yagi Design",
      "",
      "                            feed",
      "           ───────<A>────────┤├───────<A>───────        A = 48.54 ft  <14.80 m>",
      "        /                    ││                 ",
      "      S1                     └┐                        S1 = 10.79 ft  <3.29 m>",
      "        \\                    ││                 ",
      "          ────────<B>────────┤├───────<B>────────       B = 53.94 ft  <16.44 m>",
      "       /                     ││                  ",
      "     S2                      └┐                        S2 = 11.99 ft  <3.65 m>",
      "       \\                     ││                  ",
      "         ─────────<C>────────┤├───────<C>─────────      C = 59.93 ft  <18.27 m>",
      "      /                      ││                   ",
      "    S3                       └┐                        S3 = 13.32 ft  <4.06 m>",
      "      \\                      ││                   ",
      "        ──────────<D>────────┤├───────<D>──────────     D = 66.59 ft  <20.30 m>",
      "     /                       ││                    ",
      "   S4                        └┐                        S4 = 14.80 ft  <4.51 m>",
      "     \\                       ││                    ",
      "       ───────────<E>────────┘└───────<E>───────────    E = 73.98 ft  <22.56 m>",
      "",
      " <enter> for more data...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(sketch);
}

// The figures, worked out with the first row of the table above: 570.7728 ohms, 4.9551 in =
// 12.5860 cm. Then the notes, three lines and four within 77 columns: the wire and the feed-point
// impedance with its balun and coax; the height, the gain and what a model of it showed.
TEST(LogPeriodicYagiDesign, ListsTheDesignFiguresAndKeepsTheNotesInBounds) {
  const std::string screen = Screens("14\n21.45\n\n\n")[3];
  // clang-format off
  EXPECT_EQ(screen, Picture({
      "",
      " Zefna v1.5",
      "",
      " 5-Element Log Periodic Yagi cont.",
      "",
      " Additional data: tau            0.90",
      "                  sigma          0.05",
      "                  operating BW   1.61",
      "                  structure BW   2.02",
      "                  array BW       1.25",
      "                  array length   12.72 ft  <3.88 m>",
      "                  array ZO       570.77 Ohms   <phasing line>",
      "                  spacing        4.96 in  <12.59 cm>   <phasing line>",
      "",
      " The array is designed for #12 gauge copper-weld wire throughout and for a",
      " feed-point impedance of 208 ohms. With a 4:1 balun at the feed point this",
      " gives a near-perfect match to 52 ohm coaxial cable.",
      "",
      " Built as shown and mounted at least half a wavelength above ground at the",
      " lowest design frequency, the array should give a gain on the order of 6 to",
      " 8 dBi. An analysis with an antenna-modelling program shows an average gain",
      " of 7.1 dBi for various three-band and four-band arrays.",
      "",
      " <enter> for Main Menu...",
  }));
  // clang-format on
  testing_support::ExpectFitsTheScreen(screen, 77);
}

TEST(LogPeriodicYagiDesign, LeavesTheSharedFrequencyAloneAndShowsNoFrequencyBlock) {
  console::DesignFrequency = 7.1;
  console::Wavelength = 300 / 7.1;
  for (const std::string& screen : Screens("14\n21.45\n\n\n")) {
    EXPECT_EQ(screen.find(" freq  : "), std::string::npos);
    EXPECT_EQ(screen.find(" lambda: "), std::string::npos);
  }
  EXPECT_EQ(console::DesignFrequency, 7.1);
  EXPECT_EQ(console::Wavelength, 300 / 7.1);
}

}  // namespace
