#include "figures/feedline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string_view>

namespace figures {
namespace {

const LineKind& Kind(std::string_view name) {
  for (const LineKind& kind : LineKinds()) {
    if (kind.name == name) return kind;
  }
  ADD_FAILURE() << "no line kind " << name;
  return LineKinds().front();
}

Feedline Of(const LineKind& kind, double length_m) {
  return {
      std::string(kind.name), kind.z0_ohm, kind.velocity_factor, kind.k1_db, kind.k2_db, length_m};
}

// 100 ft of line, so that the loss is the table's dB per 100 ft.
constexpr double kHundredFeetM = 30.48;

TEST(MatchedLossDb, PassesThroughTheMakersPublishedPoints) {
  struct Case {
    std::string_view kind;
    double mhz, db_per_100ft;
  };
  constexpr Case kCases[] = {
      {"RG-58", 10, 1.4},       {"RG-58", 100, 4.9},  // solid PE RG-58/U table
      {"RG-8X", 10, 1.0},       {"RG-8X", 100, 3.7},
      {"RG-213", 10, 0.6},      {"RG-213", 150, 2.7},  // Belden 8267; a repeater table
      {"RG-6", 10, 0.6},        {"RG-6", 100, 2.0},
      {"window-450", 10, 0.16}, {"window-450", 100, 0.7},
      {"LMR-400", 30, 0.7},     {"LMR-400", 150, 1.5},  // the maker's printed chart
      {"LMR-240", 30, 1.3},     {"LMR-600", 30, 0.4},
      {"RG-59", 100, 3.4},      {"twin-lead-300", 100, 1.4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.mhz));
    EXPECT_NEAR(MatchedLossDb(Of(Kind(c.kind), kHundredFeetM), c.mhz), c.db_per_100ft,
                0.03 * c.db_per_100ft + 0.025);  // the charts round to 0.1 dB
  }
}

TEST(MatchedLossDb, AgreesWithHamBandTablesAt35And14And28Mhz) {
  // Ham-band tables of matched loss in dB per 100 ft (the makers' figures read at each band);
  // printed tables of one cable type differ by about 10 %, so each is taken within 12 %. LMR-400
  // is its maker's formula 0.12229 sqrt(f) + 0.00026 f worked by hand: 0.2297, 0.4612, 0.6544.
  struct Case {
    std::string_view kind;
    double mhz, db_per_100ft;
  };
  constexpr Case kCases[] = {
      {"RG-58", 3.5, 0.8},
      {"RG-58", 14, 1.6},
      {"RG-58", 28, 2.3},
      {"RG-8X", 3.5, 0.6},
      {"RG-8X", 14, 1.2},
      {"RG-8X", 28, 1.7},
      {"RG-213", 3.5, 0.35},
      {"RG-213", 14, 0.7},
      {"RG-213", 28, 1.0},
      {"LMR-400", 3.5, 0.2297},
      {"LMR-400", 14, 0.4612},
      {"LMR-400", 28, 0.6544},
      {"RG-6", 3.5, 0.36},
      {"RG-6", 14, 0.72},
      {"RG-6", 28, 1.0},
      // Tables of other sources beside the points the fits pass through: Belden's nominal loss at
      // 30 MHz for RG-58A/U and RG-8X, and a repeater builder's guide's at 50 and 150 MHz for
      // RG-58C/U and at 50 MHz for RG-213/U. (Belden's nominal 0.93 dB at 30 MHz for RG-213/U
      // lies 16 % below the fit and the guide's 1.50 at 50 MHz, so far do tables of it differ.)
      {"RG-58", 30, 2.35},
      {"RG-8X", 30, 1.75},
      {"RG-58", 50, 3.30},
      {"RG-58", 150, 6.10},
      {"RG-213", 50, 1.50},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.mhz));
    const double tolerance = c.kind == "LMR-400" ? 0.0005 : 0.12 * c.db_per_100ft;
    EXPECT_NEAR(MatchedLossDb(Of(Kind(c.kind), kHundredFeetM), c.mhz), c.db_per_100ft, tolerance);
  }
}

TEST(MatchedLossDb, GrowsWithTheLength) {
  const Feedline line{"own", 50, 0.66, 0.1, 0.01, kHundredFeetM};
  EXPECT_NEAR(MatchedLossDb(line, 4), 0.24, 1e-12);  // 0.1 * 2 + 0.01 * 4, by hand
  Feedline longer = line;
  longer.length_m = 3 * kHundredFeetM;
  EXPECT_NEAR(MatchedLossDb(longer, 4), 0.72, 1e-12);
}

TEST(ThroughLine, AgreesWithTheReflectionCoefficientAndTheMismatchLossFormula) {
  // Worked independently with python3 another way: Gin = GL e^(-2 gamma l), Zin = Z0 (1 + Gin) /
  // (1 - Gin), and the total loss 10 log10((a^2 - |GL|^2) / (a (1 - |GL|^2))), a the matched loss
  // as a power ratio.
  struct Case {
    Feedline line;
    double mhz;
    std::complex<double> load, radio;
    double matched_db, total_db;
  };
  const Case kCases[] = {
      {{"RG-58", 50, 0.66, 0.4209, 0.00691, 30},
       14,
       {100, 50},
       {56.35578957806914, -33.5498787581835},
       1.6452791280444408,
       2.1868564604679466},
      {{"RG-58", 50, 0.66, 0.4209, 0.00691, 30},
       3.5,
       {12, -40},
       {14.871845106995186, -25.37986322806883},
       0.7988354301639528,
       2.2302028278193706},
      {{"window-450", 450, 0.91, 0.0416, 0.00284, 20},
       7.1,
       {60, 300},
       {80.73324596712384, 389.47789645144627},
       0.08596498214306139,
       0.44830116753839244},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line.name + " at " + std::to_string(c.mhz));
    const AtRadio at = ThroughLine(c.line, c.mhz, c.load);
    EXPECT_NEAR(at.z_ohm.real(), c.radio.real(), 1e-9);
    EXPECT_NEAR(at.z_ohm.imag(), c.radio.imag(), 1e-9);
    EXPECT_NEAR(at.matched_loss_db, c.matched_db, 1e-12);
    EXPECT_NEAR(at.total_loss_db, c.total_db, 1e-9);
    const std::complex<double> back = DeEmbedded(c.line, c.mhz, at.z_ohm);
    EXPECT_NEAR(back.real(), c.load.real(), 1e-9);
    EXPECT_NEAR(back.imag(), c.load.imag(), 1e-9);
  }
}

TEST(ThroughLine, TransformsAQuarterWaveAndLosesOnlyTheMatchedLossWhenMatched) {
  // A lossless quarter wave of 50 ohm at 10 MHz, velocity factor 1: c / 4f = 7.49481145 m turns
  // 100 ohm into 50^2 / 100 = 25 ohm, by hand.
  const Feedline quarter{"own", 50, 1, 0, 0, 299792458.0 / 4e7};
  const AtRadio transformed = ThroughLine(quarter, 10, {100, 0});
  EXPECT_NEAR(transformed.z_ohm.real(), 25, 1e-9);
  EXPECT_NEAR(transformed.z_ohm.imag(), 0, 1e-9);
  EXPECT_NEAR(transformed.total_loss_db, 0, 1e-12);
  // Matched, any line shows Z0 and loses its matched loss alone.
  const Feedline lossy{"own", 75, 0.8, 0.3, 0.002, 45};
  const AtRadio matched = ThroughLine(lossy, 21, {75, 0});
  EXPECT_NEAR(matched.z_ohm.real(), 75, 1e-9);
  EXPECT_NEAR(matched.z_ohm.imag(), 0, 1e-9);
  EXPECT_NEAR(matched.total_loss_db, matched.matched_loss_db, 1e-12);
}

TEST(ThroughLine, AnOpenLoadTakesNothingAndDeEmbedsBackToAnOpen) {
  const Feedline line{"own", 50, 0.66, 0.4, 0.005, 12};
  const double infinity = std::numeric_limits<double>::infinity();
  const AtRadio open = ThroughLine(line, 7, {infinity, 0});
  EXPECT_TRUE(std::isinf(open.total_loss_db));
  // An open line's input is Z0 / tanh(gamma l): finite, with a positive resistance.
  EXPECT_TRUE(std::isfinite(open.z_ohm.real()));
  EXPECT_GT(open.z_ohm.real(), 0);
  EXPECT_TRUE(std::isinf(DeEmbedded(line, 7, open.z_ohm).real()) ||
              std::abs(DeEmbedded(line, 7, open.z_ohm)) > 1e9);
  // An open at the radio end is the load that makes the line's input infinite: -Z0 / tanh.
  const std::complex<double> load = DeEmbedded(line, 7, {infinity, 0});
  EXPECT_GT(std::abs(ThroughLine(line, 7, load).z_ohm), 1e9);
}

TEST(AtRadioEnd, MovesEachPointAndAtAntennaEndBringsItBack) {
  const Feedline line{"RG-8X", 50, 0.82, 0.2914, 0.00786, 25};
  const SweepPoint feed[] = {{13.0, 30, -60}, {14.0, 48, 5}, {15.0, 90, 120}};
  const std::vector<SweepPoint> radio = AtRadioEnd(line, feed);
  ASSERT_EQ(radio.size(), 3u);
  const std::vector<SweepPoint> back = AtAntennaEnd(line, radio);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(radio[i].frequency_mhz, feed[i].frequency_mhz);
    // The line changes the impedance (its loss pulls the SWR toward 1).
    EXPECT_LT(StandingWaveRatio(radio[i].resistance_ohm, radio[i].reactance_ohm, 50),
              StandingWaveRatio(feed[i].resistance_ohm, feed[i].reactance_ohm, 50));
    EXPECT_NEAR(back[i].resistance_ohm, feed[i].resistance_ohm, 1e-9);
    EXPECT_NEAR(back[i].reactance_ohm, feed[i].reactance_ohm, 1e-9);
  }
}

}  // namespace
}  // namespace figures
