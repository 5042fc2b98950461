#include "plots/sweep_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using figures::SweepPoint;

TEST(TableRows, SpreadsElevenRowsOverTheSweep) {
  struct Case {
    std::size_t points;
    std::vector<std::size_t> want;
  };
  const Case kCases[] = {
      {0, {}},
      {3, {0, 1, 2}},
      {11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {12, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},  // 5 * 11 / 10 = 5.5 goes up to 6
      {41, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40}},
      {2001, {0, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(plots::TableRows(c.points), c.want);
  }
}

TEST(SweepTableText, GivesEachRowsFiguresAndTheMeasuredSwrWhereItReaches) {
  const SweepPoint sweep[] = {{14.0, 50, 0}, {14.5, 0, -1466.04}};
  const SweepPoint measured[] = {{14.0, 150, 0}, {14.2, 50, 0}};
  EXPECT_EQ(plots::SweepTableText(sweep, measured, 50),
            "       MHz      R ohm      X ohm       SWR  measured SWR\n"
            "    14.000       50.0        0.0      1.00          3.00\n"
            "    14.500        0.0    -1466.0  infinite             -\n");
  EXPECT_EQ(plots::SweepTableText(sweep, {}, 50),
            "       MHz      R ohm      X ohm       SWR\n"
            "    14.000       50.0        0.0      1.00\n"
            "    14.500        0.0    -1466.0  infinite\n");
}

figures::Summary ModelResonatingAt(double frequency_mhz) {
  figures::Summary summary;
  summary.design_mhz = 14.2;
  summary.resonance = figures::Resonance{frequency_mhz, 50};
  return summary;
}

figures::MeasuredFigures MeasuredResonatingAt(double frequency_mhz, double factor) {
  figures::MeasuredFigures measured;
  measured.first_mhz = 11.36;
  measured.last_mhz = 17.04;
  measured.resonance = figures::Resonance{frequency_mhz, 50};
  measured.length_factor = factor;
  return measured;
}

TEST(TuningAdvice, SaysWhichWayAndHowFarToCut) {
  struct Case {
    double factor, cut_length_m;
    const char* want;
  };
  constexpr Case kCases[] = {
      // 1.7 % of 10.34 m is 17.6 cm.
      {1.017, 10.34,
       "the antenna resonates 1.7 % above the model: lengthen the fed element by about 18 cm in "
       "all (factor 1.017)"},
      // 0.5 % of 10.34 m is 5.17 cm: under 10 cm, to a millimetre.
      {0.995, 10.34,
       "the antenna resonates 0.5 % below the model: shorten the fed element by about 5.2 cm in "
       "all (factor 0.995)"},
      {0.971, 0,
       "the antenna resonates 2.9 % below the model: shorten the wires that set its resonance by "
       "the factor 0.971 (this design names no one wire to cut)"},
      {1.0004, 10.34,
       "the antenna resonates within 0.05 % of the model: leave its length as it is"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.factor);
    EXPECT_EQ(plots::TuningAdvice(MeasuredResonatingAt(14.0 * c.factor, c.factor),
                                  ModelResonatingAt(14.0), c.cut_length_m),
              c.want);
  }
  figures::MeasuredFigures none = MeasuredResonatingAt(14, 1);
  none.resonance.reset();
  none.length_factor.reset();
  EXPECT_EQ(plots::TuningAdvice(none, ModelResonatingAt(14.0), 10),
            "no resonance of the model's kind was measured between 11.360 and 17.040 MHz");
  figures::Summary no_resonance = ModelResonatingAt(14);
  no_resonance.resonance.reset();
  EXPECT_EQ(plots::TuningAdvice(none, no_resonance, 10),
            "the model has no resonance within its sweep to tune toward");
}

TEST(MeasuredText, SetsTheMeasurementBesideTheModelInTheSummarysManner) {
  figures::MeasuredFigures measured = MeasuredResonatingAt(14.5, 14.5 / 14.248);
  measured.points = 41;
  measured.resonance->resistance_ohm = 120.34;
  measured.lowest_swr = 1.52;
  measured.lowest_swr_mhz = 14.48;
  measured.swr_band = figures::SwrBand{14.1, 14.9, false, false};
  // 14.5 / 14.248 = 1.017687: 1.8 % and, of a loop of 20.85 m, 36.9 cm.
  EXPECT_EQ(plots::MeasuredText(measured, ModelResonatingAt(14.248), "quad.s1p", 20.85),
            " Measured          : quad.s1p: 41 points within the sweep, 11.360 to 17.040 MHz\n"
            "   resonance       : 14.500 MHz, R 120.3 ohm; the model's at 14.248 MHz\n"
            "   lowest SWR      : 1.52 at 14.480 MHz\n"
            "   SWR at most 2   : 14.100 to 14.900 MHz\n"
            " To tune           : the antenna resonates 1.8 % above the model: lengthen the\n"
            "                     fed element by about 37 cm in all (factor 1.018)\n");
}

// One point is "1 point"; notes stand before the advice, which they may give in place of the
// whole-antenna factor's.
TEST(MeasuredText, CountsOnePointAndPutsTheNotesBeforeTheAdvice) {
  figures::MeasuredFigures measured = MeasuredResonatingAt(14.5, 14.5 / 14.248);
  measured.points = 1;
  measured.first_mhz = measured.last_mhz = 14.5;
  measured.lowest_swr = 1.52;
  measured.lowest_swr_mhz = 14.5;
  const plots::MeasuredNotes notes{{{"  taken", "at the radio end"}}, "lengthen each side by 2 cm"};
  EXPECT_EQ(plots::MeasuredText(measured, ModelResonatingAt(14.248), "one.s1p", 20.85, notes),
            " Measured          : one.s1p: 1 point within the sweep, 14.500 to 14.500 MHz\n"
            "   resonance       : 14.500 MHz, R 50.0 ohm; the model's at 14.248 MHz\n"
            "   lowest SWR      : 1.52 at 14.500 MHz\n"
            "   SWR at most 2   : nowhere between 14.500 and 14.500 MHz\n"
            "   taken           : at the radio end\n"
            " To tune           : lengthen each side by 2 cm\n");
}

// A file on a huge reference whose reflection is more than 1 reads as a resistance of hundreds
// of digits: it is written with its exponent, and the line stays within 80 columns.
TEST(MeasuredText, WritesAResistanceBeyondAnyAntennasWithItsExponent) {
  figures::MeasuredFigures measured = MeasuredResonatingAt(13.36, 13.36 / 14.248);
  measured.points = 2;
  measured.lowest_swr = 3;
  measured.lowest_swr_mhz = 13.36;
  const std::vector<std::pair<double, std::string>> kCases = {
      {-1.0795778915262874e153, "R -1.08e+153 ohm;"},
      {2.5e9, "R 2.50e+09 ohm;"},
      {999999.94, "R 999999.9 ohm;"},
      {-0.24, "R -0.2 ohm;"},
  };
  for (const auto& [resistance, shown] : kCases) {
    measured.resonance->resistance_ohm = resistance;
    const std::string text =
        plots::MeasuredText(measured, ModelResonatingAt(14.248), "w2pv.s1p", 10);
    EXPECT_NE(text.find("13.360 MHz, " + shown + " the model's at 14.248 MHz\n"), std::string::npos)
        << text;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
      EXPECT_LE(end - start, 80U) << text;
    }
  }
}

}  // namespace
