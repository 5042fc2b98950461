#include "plots/swr_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using figures::SweepPoint;
using plots::TextMode;

TEST(TextModeFor, ReadsTheLocaleAsATerminalProgramDoesAndTheTerminal) {
  struct Case {
    const char *lc_all, *lc_ctype, *lang, *term;
    TextMode want;
  };
  constexpr Case kCases[] = {
      {"", "", "", "xterm", TextMode::kAscii},  // no locale at all is "C"
      {"", "", "en_GB.UTF-8", "xterm", TextMode::kBraille},
      {"C", "", "en_GB.UTF-8", "xterm", TextMode::kAscii},            // LC_ALL first
      {"", "en_US.utf8", "C", "xterm-256color", TextMode::kBraille},  // then LC_CTYPE
      {"", "", "de_DE.UTF-8@euro", "xterm", TextMode::kBraille},
      {"", "", "UTF-8", "xterm", TextMode::kBraille},  // a codeset alone
      {"", "", "en_US.ISO-8859-1", "xterm", TextMode::kAscii},
      {"", "", "en_US.UTF-16", "xterm", TextMode::kAscii},
      {"", "", "C.UTF-8", "dumb", TextMode::kAscii},
      {"", "", "C.UTF-8", "", TextMode::kAscii},        // TERM unset
      {"", "", "C.UTF-8", "linux", TextMode::kBlocks},  // the Linux console
      {"C.UTF-8", "", "", "screen", TextMode::kBraille},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.lc_all) + "|" + c.lc_ctype + "|" + c.lang + "|" + c.term);
    EXPECT_EQ(plots::TextModeFor(c.lc_all, c.lc_ctype, c.lang, c.term), c.want);
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The marks of a sweep worked out column by column, 0.01 MHz a column from 14.00 to 14.63 MHz:
// the model from 50 ohm (|G| 0) at 14.00 through 150 ohm (|G| 1/2, SWR 3) at 14.21 to a short
// (|G| 1) at 14.63, on rows of |G| / 12, is at row round(2c / 7) up to column 21 and
// round(6 + (c - 21) / 7) after it; the measurement from 50 ohm at 14.10 to 150 ohm at 14.40 at
// row round((c - 10) / 5) in columns 10 to 40. SWR 2 (|G| 1/3) is row 4; the design frequency,
// 14.21 MHz, column 21; 20 m ends at 14.35 MHz, column 35.
TEST(SwrChartText, PutsEachMarkWhereTheScaleSays) {
  const SweepPoint sweep[] = {{14.0, 50, 0}, {14.21, 150, 0}, {14.63, 0, 0}};
  const SweepPoint measured[] = {{14.1, 50, 0}, {14.4, 150, 0}};
  const std::vector<std::string> want = {
      " SWR against frequency on 50 ohm",
      "       +----------------------------------------------------------------+",
      "   inf +                     :                                      ****|",
      "       |                     :                               *******    |",
      "    11 +                     :                        *******           |",
      "       |                     :                 *******                  |",
      "     5 +                     :          *******                         |",
      "       |                     :   *******                                |",
      "     3 +                    *****             ooo                       |",
      "       |                **** :           ooooo                          |",
      "     2 +-------------***-----+------ooooo-------------------------------|",
      "       |         ****        : ooooo                                    |",
      "   1.4 +      ***         ooooo                                         |",
      "       |  ****       ooooo   :                                          |",
      "     1 +**        ooo        :                                          |",
      "       +---------------------+------------------------------------------+",
      "        14.000            14.210                                  14.630 MHz",
      "        [----------------------------------] 20 m band: 14.000 to 14.350 MHz",
      " * the model, o measured, - SWR 2, : the design frequency 14.210 MHz",
  };
  EXPECT_EQ(Lines(plots::SwrChartText({sweep, measured, 50, 14.21}, TextMode::kAscii)), want);
}

// The model at a feedline's radio end and the measurement after the cut are marks of their own,
// beneath the measurement's, with a line of the key of their own.
TEST(SwrChartText, MarksTheRadioEndAndTheMeasurementAfterTheCutBeneathTheMeasurement) {
  const SweepPoint sweep[] = {{14.0, 50, 0}, {14.21, 150, 0}, {14.63, 0, 0}};
  const SweepPoint measured[] = {{14.1, 50, 0}, {14.4, 150, 0}};
  // SWR 1 all across at the radio: the bottom row, under the measurement's mark at 14.1 MHz.
  const SweepPoint radio[] = {{14.0, 50, 0}, {14.63, 50, 0}};
  // The measurement moved up by 0.1 MHz: SWR 3 at 14.5 MHz, the row of SWR 3.
  const SweepPoint after_cut[] = {{14.2, 50, 0}, {14.5, 150, 0}};
  plots::SwrChart chart{sweep, measured, 50, 14.21, radio, after_cut};
  const std::vector<std::string> lines = Lines(plots::SwrChartText(chart, TextMode::kAscii));
  ASSERT_EQ(lines.size(), 20u);
  const std::string bottom = lines[14].substr(8, 64);
  // Every column is marked; the measurement (14.06 to 14.1 MHz, as above) and after the cut
  // (0.1 MHz further up) cover the radio end's marks.
  EXPECT_EQ(bottom.find_first_not_of("xo#"), std::string::npos) << lines[14];
  ASSERT_NE(bottom.find("ooo"), std::string::npos) << lines[14];
  EXPECT_EQ(bottom.find("###"), bottom.find("ooo") + 10) << lines[14];
  EXPECT_NE(lines[8].find('#'), std::string::npos) << lines[8];  // the row of SWR 3
  EXPECT_NE(lines[8].find('o'), std::string::npos) << lines[8];
  EXPECT_LT(lines[8].find('o'), lines[8].find('#')) << lines[8];
  EXPECT_EQ(lines[18], " x the model at the radio, # measured after the cut");
  EXPECT_EQ(lines[19], " * the model, o measured, - SWR 2, : the design frequency 14.210 MHz");
}

// The character of the plot in `row` (0 the top) and `column` of a chart's lines, counted in
// characters (a braille or frame character is three bytes of UTF-8).
std::string PlotCell(const std::vector<std::string>& lines, int row, int column) {
  const std::string& line = lines[static_cast<std::size_t>(2 + row)];
  std::vector<std::string> characters;
  for (const char byte : line) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) characters.emplace_back();
    characters.back() += byte;
  }
  return characters[static_cast<std::size_t>(8 + column)];
}

TEST(SwrChartText, DrawsFinerDotsWhereTheModeHasThem) {
  struct Case {
    TextMode mode;
    double resistance_ohm;  // all along the sweep
    int row;                // 0 the top
    const char* want;
  };
  constexpr Case kCases[] = {
      {TextMode::kBraille, 50, 12, "⣀"},  // SWR 1: the lowest dots, 7 and 8
      {TextMode::kBraille, 0, 0, "⠉"},    // infinite: the highest, 1 and 4
      {TextMode::kBlocks, 50, 12, "▄"},  {TextMode::kBlocks, 0, 0, "▀"},
      {TextMode::kAscii, 50, 12, "*"},   {TextMode::kAscii, 0, 0, "*"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    const SweepPoint sweep[] = {{14.0, c.resistance_ohm, 0}, {14.63, c.resistance_ohm, 0}};
    const std::vector<std::string> lines =
        Lines(plots::SwrChartText({sweep, {}, 50, 14.21}, c.mode));
    for (int column = 0; column < plots::kChartColumns; ++column) {
      EXPECT_EQ(PlotCell(lines, c.row, column), c.want) << column;
    }
    EXPECT_EQ(PlotCell(lines, 6, 21), ":");  // nothing else is drawn
  }
}

// A jump of the whole height between two neighbouring columns is one stroke, each column
// drawing half of it: 50 ohm at 14.00 MHz (the bottom row), a short from 14.01 MHz on (the top).
TEST(SwrChartText, JoinsAJumpWithAStrokeHalfInEachColumn) {
  const SweepPoint sweep[] = {{14.0, 50, 0}, {14.01, 0, 0}, {14.63, 0, 0}};
  const std::vector<std::string> lines =
      Lines(plots::SwrChartText({sweep, {}, 50, 14.5}, TextMode::kAscii));
  for (int row = 0; row < plots::kChartRows; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(PlotCell(lines, row, 0), row >= 6 ? "*" : " ");  // rows 0 to 6 from the bottom
    EXPECT_EQ(PlotCell(lines, row, 1), row <= 5 ? "*" : (row == 8 ? "-" : " "));  // 7 to 12
  }
}

// Neighbours two or three dot rows apart are joined too: 50 ohm at 14.00 MHz (the bottom row,
// |G| 0) and from 14.01 MHz on 70 ohm (SWR 1.4, |G| 2/12: two rows up) or 83.3 ohm (SWR 5/3,
// |G| 3/12: three up). The column before draws the first half of the rows between, rounded
// down, the column after the rest.
TEST(SwrChartText, JoinsAJumpOfTwoOrThreeRows) {
  struct Case {
    double resistance_ohm;
    std::vector<int> first_rows;  // from the top, where the first column has a dot
    std::vector<int> second_rows;
  };
  const Case kCases[] = {
      {70, {12, 11}, {10}},
      {250.0 / 3, {12, 11}, {10, 9}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.resistance_ohm);
    const SweepPoint sweep[] = {
        {14.0, 50, 0}, {14.01, c.resistance_ohm, 0}, {14.63, c.resistance_ohm, 0}};
    const std::vector<std::string> lines =
        Lines(plots::SwrChartText({sweep, {}, 50, 14.5}, TextMode::kAscii));
    for (int row = 0; row < plots::kChartRows; ++row) {
      SCOPED_TRACE(row);
      const auto has = [row](const std::vector<int>& rows) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
      };
      EXPECT_EQ(PlotCell(lines, row, 0) == "*", has(c.first_rows));
      EXPECT_EQ(PlotCell(lines, row, 1) == "*", has(c.second_rows));
    }
  }
}

TEST(SwrChartText, BracketsTheBandOfTheDesignFrequencyAsFarAsTheSweepGoes) {
  struct Case {
    double first_mhz, last_mhz, design_mhz;
    std::string want;  // the line under the frequencies
  };
  const Case kCases[] = {
      // 10 m from 28.000 MHz (column 25 at 0.03 MHz a column) beyond the sweep's end: no room
      // after the bracket, so the label stands before it.
      {27.25, 29.14, 28.4, " 10 m band: 28.000 to 29.700 MHz [" + std::string(37, '-') + ">"},
      // 40 m from before the sweep to 7.300 MHz (column 10).
      {7.2, 7.83, 7.25, "        <---------] 40 m band: 7.000 to 7.300 MHz"},
      // 30 m, 10.100 to 10.150 MHz, within one column at 0.3 MHz a column (column 7).
      {8.0, 26.9, 10.12, "               | 30 m band: 10.100 to 10.150 MHz"},
      {14.0, 14.63, 14.5, " 14.500 MHz is in no amateur band"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.design_mhz);
    const SweepPoint sweep[] = {{c.first_mhz, 50, 0}, {c.last_mhz, 50, 0}};
    const std::vector<std::string> lines =
        Lines(plots::SwrChartText({sweep, {}, 50, c.design_mhz}, TextMode::kAscii));
    EXPECT_EQ(lines[17], c.want);
  }
}

// On the frame under the plot, at 0.01 MHz a column from 14.00 MHz: the SWR-2 edges at 14.10
// and 14.50 MHz ("<" in column 10, ">" in 50), the resonance at 14.30 ("R", 30, over the lowest
// SWR of the sweep there) and the lowest SWR "^" where it is alone (14.40, column 40, in the
// second case); a key line says what they are. Without them the frame is as before.
TEST(SwrChartText, MarksTheResonanceTheSwr2EdgesAndTheLowestSwrOnTheFrame) {
  const SweepPoint sweep[] = {{14.0, 100, 0}, {14.3, 60, 0}, {14.63, 150, 0}};
  plots::SwrChart chart{sweep, {}, 50, 14.2};
  chart.resonance_mhz = 14.3;
  chart.swr2_low_mhz = 14.1;
  chart.swr2_high_mhz = 14.5;
  std::vector<std::string> lines = Lines(plots::SwrChartText(chart, TextMode::kAscii));
  const auto at = [&lines](int column) { return lines[15].substr(8 + column, 1); };
  EXPECT_EQ(at(10), "<");
  EXPECT_EQ(at(50), ">");
  EXPECT_EQ(at(30), "R");
  EXPECT_EQ(lines[19], " On the frame: R the resonance, < > the edges of SWR 2, ^ the lowest SWR");
  const SweepPoint other[] = {{14.0, 100, 0}, {14.4, 60, 0}, {14.63, 150, 0}};
  chart.sweep = other;
  lines = Lines(plots::SwrChartText(chart, TextMode::kAscii));
  EXPECT_EQ(at(40), "^");
  EXPECT_EQ(at(30), "R");
  const std::vector<std::string> plain =
      Lines(plots::SwrChartText({sweep, {}, 50, 14.2}, TextMode::kAscii));
  EXPECT_EQ(plain[15].find_first_of("<>R^"), std::string::npos);
  EXPECT_EQ(plain.size(), lines.size() - 1);
}

// 60 m's edges lie between whole kHz: 5.3515 and 5.3665 MHz, not 5.351 and 5.367.
TEST(SwrChartText, GivesABandsEdgesToTheTenthOfAKilohertzWhereTheyNeedIt) {
  const SweepPoint sweep[] = {{5.0, 50, 0}, {5.63, 50, 0}};
  const std::vector<std::string> lines =
      Lines(plots::SwrChartText({sweep, {}, 50, 5.36}, TextMode::kAscii));
  EXPECT_NE(lines[17].find(" 60 m band: 5.3515 to 5.3665 MHz"), std::string::npos) << lines[17];
}

TEST(SwrChartText, StaysWithin80ColumnsInEveryMode) {
  std::vector<SweepPoint> sweep;
  for (int i = 0; i < 41; ++i) sweep.push_back({22.72 + i * 0.284, 5.0 + i * 9, -400.0 + i * 20});
  for (const TextMode mode : {TextMode::kAscii, TextMode::kBlocks, TextMode::kBraille}) {
    const std::vector<std::string> lines =
        Lines(plots::SwrChartText({sweep, sweep, 1234.5, 28.4}, mode));
    EXPECT_EQ(lines.front(), " SWR against frequency on 1234.5 ohm");
    for (const std::string& line : lines) {
      std::size_t columns = 0;
      for (const char byte : line) columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
      EXPECT_LE(columns, 80U) << line;
    }
  }
}

}  // namespace
