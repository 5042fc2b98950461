#include "figures/match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "utilities/quarter_wave.h"

namespace {

using figures::MatchNetwork;
using figures::MatchPart;
using Complex = std::complex<double>;

// The line's side of a network, worked out here from each part's value alone: an inductor is
// j w L, a capacitor 1 / (j w C); a part in series adds, a part across adds its admittance.
Complex SeenThrough(const MatchNetwork& network, Complex antenna_ohm, double frequency_mhz) {
  const double omega = 2 * std::numbers::pi * frequency_mhz * 1e6;
  Complex z = antenna_ohm;
  for (const MatchPart& part : network.parts) {
    const Complex part_ohm = part.kind == MatchPart::Kind::kInductor
                                 ? Complex(0, omega * part.value)
                                 : 1.0 / Complex(0, omega * part.value);
    z = part.place == MatchPart::Place::kSeries ? z + part_ohm : 1.0 / (1.0 / z + 1.0 / part_ohm);
  }
  return z;
}

double Swr(Complex z, double line_ohm) {
  const double reflection = std::abs((z - line_ohm) / (z + line_ohm));
  return (1 + reflection) / (1 - reflection);
}

// 100 ohm on 50 at 14 MHz (w = 87964594.3 rad/s): the conductance 0.01 S wants a susceptance of
// +-sqrt(0.01 / 50 - 0.01^2) = +-0.01 S across the feed, -j100 or +j100 ohm, which leaves 50 -+
// j50; then +j50 or -j50 in series. C = 0.01 / w, L = 50 / w; L = 100 / w, C = 1 / (50 w).
TEST(LNetworks, WorkOutBothSolutionsOfAResistanceAboveTheLine) {
  const std::vector<MatchNetwork> networks = figures::LNetworks({100, 0}, 50, 14);
  ASSERT_EQ(networks.size(), 2u);
  struct Want {
    MatchPart::Place place;
    MatchPart::Kind kind;
    double value, reactance_ohm;
  };
  const Want kWant[2][2] = {
      {{MatchPart::Place::kShunt, MatchPart::Kind::kCapacitor, 1.1368210220e-10, -100},
       {MatchPart::Place::kSeries, MatchPart::Kind::kInductor, 5.6841051099e-7, 50}},
      {{MatchPart::Place::kShunt, MatchPart::Kind::kInductor, 1.1368210220e-6, 100},
       {MatchPart::Place::kSeries, MatchPart::Kind::kCapacitor, 2.2736420440e-10, -50}},
  };
  for (std::size_t n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(networks[n].parts.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
      const MatchPart& part = networks[n].parts[p];
      EXPECT_EQ(part.place, kWant[n][p].place);
      EXPECT_EQ(part.kind, kWant[n][p].kind);
      EXPECT_NEAR(part.value / kWant[n][p].value, 1, 1e-9);
      EXPECT_NEAR(part.reactance_ohm, kWant[n][p].reactance_ohm, 1e-9);
    }
  }
  // At twice the frequency the first network's capacitor is -j50 and its inductor +j100:
  // 1 / (1/100 + 1/(-j50)) = 20 - j40, then + j100.
  const Complex doubled = figures::ThroughNetwork(networks[0], {100, 0}, 28);
  EXPECT_NEAR(doubled.real(), 20, 1e-9);
  EXPECT_NEAR(doubled.imag(), 60, 1e-9);
}

TEST(LNetworks, EachBringsTheFeedToTheLineByTheArithmeticOfItsParts) {
  struct Case {
    double r_ohm, x_ohm, line_ohm, frequency_mhz;
    std::size_t networks;
    MatchPart::Place first;  // the part next to the antenna
  };
  constexpr Case kCases[] = {
      {153.9, -4.2, 50, 14.2, 2, MatchPart::Place::kShunt},   // above the line: across first
      {2450, 1300, 50, 3.6, 2, MatchPart::Place::kShunt},     // a high-impedance feed
      {25.6, 7.7, 50, 14.2, 2, MatchPart::Place::kSeries},    // below the line: series first
      {13.6, -74.7, 50, 14.2, 2, MatchPart::Place::kSeries},  // small R, large X
      {131.1, -690.2, 450, 14.2, 2, MatchPart::Place::kSeries},
      {50, 30, 50, 7.1, 1, MatchPart::Place::kSeries},  // only the reactance to cancel
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.r_ohm);
    const std::vector<MatchNetwork> networks =
        figures::LNetworks({c.r_ohm, c.x_ohm}, c.line_ohm, c.frequency_mhz);
    ASSERT_EQ(networks.size(), c.networks);
    for (const MatchNetwork& network : networks) {
      ASSERT_FALSE(network.parts.empty());
      EXPECT_EQ(network.parts.front().place, c.first);
      const Complex seen = SeenThrough(network, {c.r_ohm, c.x_ohm}, c.frequency_mhz);
      EXPECT_LT(Swr(seen, c.line_ohm), 1.000001) << seen;
      const Complex through = figures::ThroughNetwork(network, {c.r_ohm, c.x_ohm}, c.frequency_mhz);
      EXPECT_NEAR(std::abs(through - seen), 0, 1e-9);
    }
  }
  // Nothing to do, and nothing that can be done.
  EXPECT_TRUE(figures::LNetworks({50, 0}, 50, 14).empty());
  EXPECT_TRUE(figures::LNetworks({0, 20}, 50, 14).empty());
  EXPECT_TRUE(figures::LNetworks({-3, 0}, 50, 14).empty());
}

TEST(QuarterWave, IsOfferedOnlyWhereTheFeedIsCloseToResistive) {
  // 200 + j15 on 50: Zt = 100, seen 100^2 / (200 + j15), |G| = 15 / |400 + j15| = 0.03747, SWR
  // 1.078; with j30, |G| = 30 / |400 + j30| = 0.07479, SWR 1.162, beyond 1.1.
  const std::optional<figures::QuarterWaveMatch> close = figures::QuarterWave({200, 15}, 50, 14);
  ASSERT_TRUE(close);
  EXPECT_DOUBLE_EQ(close->section_ohm, 100);
  EXPECT_NEAR(close->quarter_wave_m, 299.792458 / 14 / 4, 1e-12);
  EXPECT_FALSE(figures::QuarterWave({200, 30}, 50, 14));
  EXPECT_FALSE(figures::QuarterWave({0, 0}, 50, 14));
  // At its own frequency the section gives Zt^2 / Z; at twice it, a half wave, the load again.
  const Complex quarter = figures::ThroughQuarterWave(100, 14, {200, 15}, 14);
  EXPECT_NEAR(std::abs(quarter - 10000.0 / Complex(200, 15)), 0, 1e-9);
  EXPECT_NEAR(Swr(quarter, 50), 1 + 2 * 15 / (std::abs(Complex(400, 15)) - 15), 1e-9);
  const Complex half = figures::ThroughQuarterWave(100, 14, {200, 15}, 28);
  EXPECT_NEAR(std::abs(half - Complex(200, 15)), 0, 1e-9);
  // The section's impedance is the one main menu entry 16 gives.
  for (const double load : {200.0, 12.5, 75.0, 3000.0}) {
    EXPECT_EQ(figures::QuarterWaveImpedance(load, 50), utilities::SectionImpedance(load, 50));
  }
}

TEST(NearestTransformer, TakesTheStandardRatioThatLeavesTheLowestSwr) {
  struct Case {
    double r_ohm, x_ohm;
    int antenna_side, line_side;
  };
  constexpr Case kCases[] = {
      {200, 0, 4, 1},
      {12.5, 0, 1, 4},
      {450, 0, 9, 1},
      {5.6, 0, 1, 9},
      {2450, 0, 49, 1},
      {1.0, 0, 1, 49},
      {60, 0, 1, 1},
      // SWR 5.83 through 1:1, 5.05 through 4:1 (12.5 + j25), 20.2 through 1:4
      {50, 100, 4, 1},
      // 100 ohm leaves SWR 2 through 1:1 and through 4:1 alike: the first of the list
      {100, 0, 1, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.r_ohm);
    const figures::Transformer transformer = figures::NearestTransformer({c.r_ohm, c.x_ohm}, 50);
    EXPECT_EQ(transformer.antenna_side, c.antenna_side);
    EXPECT_EQ(transformer.line_side, c.line_side);
  }
  const Complex seen = figures::ThroughTransformer({4, 1}, {200, 40});
  EXPECT_DOUBLE_EQ(seen.real(), 50);
  EXPECT_DOUBLE_EQ(seen.imag(), 10);
}

// A feed that is a series R-L-C: 100 ohm, resonant at 14 MHz. With a network in place the SWR
// is 1 at 14 MHz and rises either side; the table is the one an analyser would show.
TEST(MatchFeed, GivesTheSwrEachMatchLeavesAcrossTheSweep) {
  std::vector<figures::SweepPoint> sweep;
  for (int i = 0; i <= 8; ++i) {
    const double f = 13.6 + 0.1 * i;
    sweep.push_back({f, 100, 400 * (f / 14 - 14 / f)});
  }
  const figures::Match match = figures::MatchFeed(sweep[4], sweep, 50);
  EXPECT_EQ(match.networks.size(), 2u);
  ASSERT_EQ(match.network_swr.size(), 2u);
  for (std::size_t n = 0; n < 2; ++n) {
    const figures::MatchedSwr& swr = match.network_swr[n];
    ASSERT_EQ(swr.sweep.size(), sweep.size());
    EXPECT_NEAR(swr.at_design, 1, 1e-9);
    EXPECT_NEAR(swr.sweep[4], 1, 1e-9);
    for (std::size_t i = 0; i < sweep.size(); ++i) {
      const Complex seen =
          SeenThrough(match.networks[n], {sweep[i].resistance_ohm, sweep[i].reactance_ohm},
                      sweep[i].frequency_mhz);
      EXPECT_NEAR(swr.sweep[i], Swr(seen, 50), 1e-9) << i;
    }
    ASSERT_TRUE(swr.band);
    EXPECT_LT(swr.band->low_mhz, 14);
    EXPECT_GT(swr.band->high_mhz, 14);
  }
  ASSERT_TRUE(match.quarter_wave);
  EXPECT_NEAR(match.quarter_wave->section_ohm, std::sqrt(5000.0), 1e-9);
  EXPECT_NEAR(match.quarter_wave_swr.at_design, 1, 1e-9);
  // 100 ohm through 1:1 and 4:1 alike is SWR 2 on 50; off resonance the reactance adds.
  EXPECT_EQ(match.transformer.antenna_side, 1);
  EXPECT_NEAR(match.transformer_swr.at_design, 2, 1e-9);
  EXPECT_GT(match.transformer_swr.sweep[0], 2);
}

}  // namespace
