#include "figures/touchstone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <variant>
#include <vector>

namespace {

using figures::SweepPoint;

TEST(TouchstoneText, WritesTheOptionLineAndS11OfEachPoint) {
  const SweepPoint sweep[] = {
      {14.2, 50, 50},   // S = j50 / (100 + j50) = 0.2 + j0.4
      {14.25, 25, 0},   // S = -25 / 75
      {14.3, -50, 0},   // Z + Z0 = 0: no finite S
      {14.35, 150, 0},  // S = 100 / 200
  };
  const std::vector<std::string> comments = {"Quad: NEC-2 model by nec2c", "Caf\xC3\xA9"};
  EXPECT_EQ(figures::TouchstoneText(sweep, 50, comments),
            "! Quad: NEC-2 model by nec2c\n"
            "! Caf??\n"
            "# MHz S RI R 50\n"
            "   14.200000   0.200000000000   0.400000000000\n"
            "   14.250000  -0.333333333333   0.000000000000\n"
            "! 14.300000 MHz left out: its S11 is infinite (Z = -Z0)\n"
            "   14.350000   0.500000000000   0.000000000000\n");
  EXPECT_EQ(figures::TouchstoneText({}, 75.5, {}), "# MHz S RI R 75.5\n");
}

TEST(Touchstone, AWrittenSweepReadsBackToItsImpedance) {
  // From a short to a high-impedance resonance, and far off to either side of the line.
  const std::vector<SweepPoint> sweep = {
      {1.8, 0.5, -3000}, {3.6, 25, 0}, {7.1, 6629, 12}, {14.2, 1e5, 1276}, {29.7, 0, 40}};
  for (const double reference_ohm : {50.0, 208.0, 800.0}) {
    SCOPED_TRACE(reference_ohm);
    const auto read = figures::ParseTouchstone(figures::TouchstoneText(sweep, reference_ohm, {}));
    ASSERT_TRUE(std::holds_alternative<figures::TouchstoneData>(read));
    const figures::TouchstoneData& data = std::get<figures::TouchstoneData>(read);
    EXPECT_EQ(data.reference_ohm, reference_ohm);
    ASSERT_EQ(data.points.size(), sweep.size());
    for (std::size_t i = 0; i < sweep.size(); ++i) {
      const double size = std::hypot(sweep[i].resistance_ohm, sweep[i].reactance_ohm);
      EXPECT_NEAR(data.points[i].frequency_mhz, sweep[i].frequency_mhz, 1e-12);
      EXPECT_NEAR(data.points[i].resistance_ohm, sweep[i].resistance_ohm, 1e-7 * size + 1e-9);
      EXPECT_NEAR(data.points[i].reactance_ohm, sweep[i].reactance_ohm, 1e-7 * size + 1e-9);
    }
  }
}

// Each file holds one point at 14.2 MHz; the numbers of S11 worked out by hand: 50 + j50 on 50 ohm
// is S = 0.2 + j0.4, |S| = sqrt 0.2 = 0.447213595499958 at atan 2 = 63.434948822922 degrees,
// 20 log10 |S| = 10 log10 0.2 = -6.98970004336019 dB; on 75 ohm the same S is 75 + j75.
TEST(ParseTouchstone, ReadsEveryUnitFormatAndReference) {
  struct Case {
    const char* text;
    double want_r, want_x;
  };
  const Case kCases[] = {
      {"# MHz S RI R 50\n14.2 0.2 0.4\n", 50, 50},
      {"# Hz S MA R 50\n1.42E+07 0.447213595499958 63.434948822922\n", 50, 50},
      {"# kHz S DB R 50\n14200 -6.98970004336019 63.434948822922\n", 50, 50},
      {"# GHz S RI R 75\n0.0142 0.2 0.4\n", 75, 75},
      {"# R 75 MHz RI\n14.2 0.2 0.4\n", 75, 75},  // the fields in any order
      {"# mhz s db r 50\n14.2 -6.98970004336019 63.434948822922\n", 50, 50},
      // Left out: GHz, S, MA and R 50.
      {"#\n0.0142 0.447213595499958 63.434948822922\n", 50, 50},
      {"# RI\n0.0142 0.2 0.4\n", 50, 50},
      {"# MHz\n14.2 0.333333333333333 180\n", 25, 0},  // MA: -1/3 is 1/3 at 180 degrees
      // Only the first option line counts.
      {"# MHz S RI R 50\n# Hz S MA R 75\n14.2 0.2 0.4\n", 50, 50},
      // A byte-order mark, Windows line ends, tabs, plus signs and comments after the fields.
      {"\xEF\xBB\xBF! analyser\r\n# MHz S RI R 50 ! options\r\n\r\n14.2\t+0.2\t+4E-1 ! a point\r\n",
       50, 50},
      {"# MHz S RI R 50\n14.2 0.2 0.4", 50, 50},  // no line end at the end
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto read = figures::ParseTouchstone(c.text);
    ASSERT_TRUE(std::holds_alternative<figures::TouchstoneData>(read))
        << std::get<figures::TouchstoneError>(read).message;
    const figures::TouchstoneData& data = std::get<figures::TouchstoneData>(read);
    ASSERT_EQ(data.points.size(), 1U);
    EXPECT_NEAR(data.points[0].frequency_mhz, 14.2, 1e-12);
    EXPECT_NEAR(data.points[0].resistance_ohm, c.want_r, 1e-9);
    EXPECT_NEAR(data.points[0].reactance_ohm, c.want_x, 1e-9);
  }
}

TEST(ParseTouchstone, ReadsAnOpenCircuitAsAnInfiniteResistance) {
  const auto read = figures::ParseTouchstone("# MHz S RI R 50\n14 1 0\n15 -1 0\n");
  ASSERT_TRUE(std::holds_alternative<figures::TouchstoneData>(read));
  const std::vector<SweepPoint>& points = std::get<figures::TouchstoneData>(read).points;
  EXPECT_TRUE(std::isinf(points[0].resistance_ohm));
  EXPECT_EQ(points[0].reactance_ohm, 0);
  EXPECT_EQ(points[1].resistance_ohm, 0);  // S = -1 is a short
}

std::string Repeated(const std::string& line, std::size_t times) {
  std::string text;
  text.reserve(line.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += line;
  return text;
}

// Frequencies 1, 2, 3, ... MHz, `count` of them.
std::string Points(std::size_t count) {
  std::string text = "# MHz S RI R 50\n";
  for (std::size_t i = 1; i <= count; ++i) text += std::to_string(i) + " 0 0\n";
  return text;
}

TEST(ParseTouchstone, RefusesWhatIsNoOnePortFileNamingTheLine) {
  struct Case {
    std::string text;
    std::size_t line;
    std::string message;
  };
  const std::string kOptions = "# MHz S RI R 50\n";
  const Case kCases[] = {
      {"", 0, "no data: not one line of a frequency and S11"},
      {"! a comment only\n" + kOptions, 0, "no data: not one line of a frequency and S11"},
      {"14.2 0.2 0.4\n", 1, "data before the option line (such as \"# MHz S RI R 50\")"},
      {kOptions + "14.2 0.1 0.2 0.9 0 0.9 0 0.1 0.2\n", 2,
       "two-port data (9 numbers on a line): only one-port files (.s1p) can be read"},
      {kOptions + "14.2 0.2\n", 2,
       "2 numbers, where a one-port data line has 3: the frequency and S11"},
      {kOptions + "14.2 0.2 0.4 0.5\n", 2,
       "4 numbers, where a one-port data line has 3: the frequency and S11"},
      {kOptions + "14.2 0.2 abc\n", 2, "\"abc\" is not a number"},
      {kOptions + "14.2 0,2 0.4\n", 2, "\"0,2\" is not a number"},
      {kOptions + "14.2 0.2 0x4\n", 2, "\"0x4\" is not a number"},
      {kOptions + "14.2 +-0.2 0.4\n", 2, "\"+-0.2\" is not a number"},
      {kOptions + "14.2 nan 0.4\n", 2, "\"nan\" is not a finite number"},
      {kOptions + "14.2 0.2 -inf\n", 2, "\"-inf\" is not a finite number"},
      {kOptions + "1e999 0.2 0.4\n", 2, "\"1e999\" is not a finite number"},
      {kOptions + "14.2 0 0\n14.1 0 0\n", 3,
       "the frequency 14.1 does not rise above the one before, 14.2"},
      {kOptions + "14.2 0 0\n14.2 0 0\n", 3,
       "the frequency 14.2 does not rise above the one before, 14.2"},
      {kOptions + "-1 0 0\n", 2, "the frequency -1 is below 0"},
      {"# MHz Z RI R 50\n14.2 1 0\n", 1, "Z parameters, where S parameters (S11) are needed"},
      {"! two-port\n# MHz Y RI R 50\n", 2, "Y parameters, where S parameters (S11) are needed"},
      {"# MHz S RX R 50\n", 1,
       "\"RX\" in the option line is none of Hz, kHz, MHz, GHz, S, DB, MA, RI and R"},
      {"# MHz S RI R\n", 1, "R in the option line needs a reference resistance in ohms above 0"},
      {"# MHz S RI R 0\n", 1, "R in the option line needs a reference resistance in ohms above 0"},
      {"# MHz S RI R ohm\n", 1,
       "R in the option line needs a reference resistance in ohms above 0"},
      {"[Version] 2.0\n# MHz S RI R 50\n", 1,
       "\"[Version]\" is a keyword of Touchstone 2: save the measurement as Touchstone 1 (.s1p)"},
      {kOptions + "! " + std::string(4095, 'x') + "\n", 2, "longer than 4096 characters"},
      {Points(100002), 100003, "more than 100001 frequencies"},
      {std::string(16 * 1024 * 1024 + 1, ' '), 0,
       "larger than 16 MiB: no measurement of one port is that long"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    const auto read = figures::ParseTouchstone(c.text);
    ASSERT_TRUE(std::holds_alternative<figures::TouchstoneError>(read));
    EXPECT_EQ(std::get<figures::TouchstoneError>(read).line, c.line);
    EXPECT_EQ(std::get<figures::TouchstoneError>(read).message, c.message);
  }
  // At the limits themselves, the file is read.
  EXPECT_TRUE(std::holds_alternative<figures::TouchstoneData>(
      figures::ParseTouchstone(kOptions + "! " + std::string(4094, 'x') + "\n14.2 0 0\n")));
  EXPECT_TRUE(
      std::holds_alternative<figures::TouchstoneData>(figures::ParseTouchstone(Points(100001))));
  // 16 MiB: the option line, a point, 167771 blank lines of 100 bytes and 91 blanks.
  const std::string largest = kOptions + "14.2 0 0\n" +
                              Repeated(std::string(99, ' ') + "\n", 167771) + std::string(91, ' ');
  ASSERT_EQ(largest.size(), 16U * 1024 * 1024);
  EXPECT_TRUE(std::holds_alternative<figures::TouchstoneData>(figures::ParseTouchstone(largest)));
}

}  // namespace
