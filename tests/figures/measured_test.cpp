#include "figures/measured.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using figures::SweepPoint;

constexpr double kInfinite = std::numeric_limits<double>::infinity();

TEST(SwrAt, InterpolatesTheReflectionBetweenPointsAndNothingOutside) {
  struct Case {
    std::vector<SweepPoint> points;
    double frequency_mhz;
    std::optional<double> want;
  };
  const Case kCases[] = {
      // 50 and 150 ohm: |G| 0 and 0.5; halfway |G| 0.25, SWR 1.25 / 0.75.
      {{{14, 50, 0}, {15, 150, 0}}, 14.5, 5.0 / 3},
      {{{14, 50, 0}, {15, 150, 0}}, 14, 1.0},
      {{{14, 50, 0}, {15, 150, 0}}, 15, 3.0},
      {{{14, 50, 0}, {15, 150, 0}}, 13.9, std::nullopt},
      {{{14, 50, 0}, {15, 150, 0}}, 15.1, std::nullopt},
      // A short (|G| 1) or an open circuit on one side: halfway |G| 0.5, SWR 3.
      {{{14, 50, 0}, {15, 0, 0}}, 14.5, 3.0},
      {{{14, 50, 0}, {15, kInfinite, 0}}, 14.5, 3.0},
      {{{14, 50, 0}, {15, kInfinite, 0}}, 15, kInfinite},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.frequency_mhz);
    const std::optional<double> swr = figures::SwrAt(c.points, c.frequency_mhz, 50);
    ASSERT_EQ(swr.has_value(), c.want.has_value());
    if (!swr) continue;
    if (std::isinf(*c.want)) {
      EXPECT_TRUE(std::isinf(*swr));
    } else {
      EXPECT_NEAR(*swr, *c.want, 1e-12);
    }
  }
}

TEST(Crossings, FindsEachResonanceWithItsKind) {
  const std::vector<SweepPoint> points = {
      {14.0, 10, -10},       // -10 to +10: a series resonance halfway, R 15
      {14.1, 20, 10},        // +10 to -10: a parallel one halfway, R 25
      {14.2, 30, -10},       // -10 to 0: no change of sign
      {14.3, 40, 0},         // X = 0, rising into the next: series
      {14.4, 50, 5},         // an open circuit next: no crossing toward it
      {14.5, kInfinite, 0},  // left out
      {14.6, 10, -10},
  };
  const std::vector<figures::Crossing> crossings = figures::Crossings(points);
  ASSERT_EQ(crossings.size(), 3U);
  const double want_mhz[] = {14.05, 14.15, 14.3};
  const double want_r[] = {15, 25, 40};
  const bool want_rising[] = {true, false, true};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(crossings[i].resonance.frequency_mhz, want_mhz[i], 1e-12);
    EXPECT_NEAR(crossings[i].resonance.resistance_ohm, want_r[i], 1e-12);
    EXPECT_EQ(crossings[i].rising, want_rising[i]);
  }
}

// A point on X = 0 at an end of the file takes its kind from its one neighbour: rising into it
// from below or out of it upward is a series resonance, the other way a parallel one.
TEST(Crossings, APointOnXZeroAtAnEndTakesItsKindFromItsNeighbour) {
  struct Case {
    std::vector<SweepPoint> points;
    double want_mhz;
    bool want_rising;
  };
  const Case kCases[] = {
      {{{14.0, 30, -5}, {14.1, 40, 0}}, 14.1, true},   // the file ends on it, from below
      {{{14.0, 30, 5}, {14.1, 40, 0}}, 14.1, false},   // the file ends on it, from above
      {{{14.0, 40, 0}, {14.1, 30, 5}}, 14.0, true},    // the file starts on it, upward
      {{{14.0, 40, 0}, {14.1, 30, -5}}, 14.0, false},  // the file starts on it, downward
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.want_rising) + " at " + std::to_string(c.want_mhz));
    const std::vector<figures::Crossing> crossings = figures::Crossings(c.points);
    ASSERT_EQ(crossings.size(), 1U);
    EXPECT_EQ(crossings[0].resonance.frequency_mhz, c.want_mhz);
    EXPECT_EQ(crossings[0].resonance.resistance_ohm, 40);
    EXPECT_EQ(crossings[0].rising, c.want_rising);
  }
}

// A model whose reactance rises through 0 at 14.0 MHz (a series resonance, R 50).
figures::Summary SeriesModel() {
  figures::Summary summary;
  summary.design_mhz = 14.0;
  summary.reference_ohm = 50;
  summary.sweep = {{13.9, 40, -10}, {14.1, 60, 10}};
  summary.resonance = figures::Resonance{14.0, 50};
  return summary;
}

TEST(CompareMeasured, TakesTheResonanceOfTheModelsKindAndTheFactorToIt) {
  // A parallel resonance at 13.95 MHz, nearer the model's than the series one at
  // 14.0 + 0.2 * 30 / 40 = 14.15 MHz, where the SWR is least at the last point:
  // |G| = |j10| / |100 + j10| = 0.0995, SWR 1.2210.
  const std::vector<SweepPoint> measured = {{13.9, 50, 30}, {14.0, 50, -30}, {14.2, 50, 10}};
  const figures::MeasuredFigures figures = figures::CompareMeasured(measured, SeriesModel());
  EXPECT_EQ(figures.points, 3U);
  EXPECT_EQ(figures.first_mhz, 13.9);
  EXPECT_EQ(figures.last_mhz, 14.2);
  ASSERT_TRUE(figures.resonance);
  EXPECT_NEAR(figures.resonance->frequency_mhz, 14.15, 1e-12);
  ASSERT_TRUE(figures.length_factor);
  EXPECT_NEAR(*figures.length_factor, 14.15 / 14.0, 1e-12);
  EXPECT_NEAR(figures.lowest_swr, (1 + 10 / std::hypot(100, 10)) / (1 - 10 / std::hypot(100, 10)),
              1e-12);
  EXPECT_EQ(figures.lowest_swr_mhz, 14.2);
  // 50 +- j30 is SWR 1.81: within 2 everywhere, both ends open.
  ASSERT_TRUE(figures.swr_band);
  EXPECT_TRUE(figures.swr_band->low_open && figures.swr_band->high_open);
}

TEST(CompareMeasured, HasNoFactorWithoutAResonanceOnBothSides) {
  const std::vector<SweepPoint> parallel_only = {{13.9, 50, 30}, {14.0, 50, -30}};
  const figures::MeasuredFigures unlike = figures::CompareMeasured(parallel_only, SeriesModel());
  EXPECT_FALSE(unlike.resonance);
  EXPECT_FALSE(unlike.length_factor);
  // Where the model has none, the measured one nearest the design frequency, of either kind.
  figures::Summary no_resonance = SeriesModel();
  no_resonance.resonance.reset();
  const figures::MeasuredFigures any = figures::CompareMeasured(parallel_only, no_resonance);
  ASSERT_TRUE(any.resonance);
  EXPECT_NEAR(any.resonance->frequency_mhz, 13.95, 1e-12);
  EXPECT_FALSE(any.length_factor);
}

TEST(WithinSpan, KeepsThePointsOfTheSweepsSpanEndsIncluded) {
  const std::vector<SweepPoint> points = {
      {11.359, 1, 0}, {11.36, 2, 0}, {14, 3, 0}, {17.040000001, 4, 0}, {17.05, 5, 0}};
  const std::vector<SweepPoint> within = figures::WithinSpan(points, 11.36, 17.04);
  ASSERT_EQ(within.size(), 3U);
  EXPECT_EQ(within.front().resistance_ohm, 2);
  EXPECT_EQ(within.back().resistance_ohm, 4);
}

}  // namespace
