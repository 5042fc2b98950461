#include "figures/impedance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using figures::SweepPoint;

TEST(StandingWaveRatio, FollowsTheReflectionCoefficient) {
  struct Case {
    double resistance_ohm, reactance_ohm, reference_ohm, want;
  };
  constexpr Case kCases[] = {
      {50, 0, 50, 1.0},                     // matched
      {25, 0, 50, 2.0},                     // |G| = 25 / 75
      {100, 0, 50, 2.0},                    // |G| = 50 / 150
      {50, 50, 50, 2.6180339887498945},     // |G| = 1 / sqrt 5, SWR = (3 + sqrt 5) / 2
      {795, -158, 800, 1.218835861270814},  // |G| = |-5 - j158| / |1595 - j158|
      {208, 0, 208, 1.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.resistance_ohm);
    EXPECT_NEAR(figures::StandingWaveRatio(c.resistance_ohm, c.reactance_ohm, c.reference_ohm),
                c.want, 1e-12);
  }
  // Nothing is taken by a pure reactance or a negative resistance: the reflection is total.
  EXPECT_TRUE(std::isinf(figures::StandingWaveRatio(0, 100, 50)));
  EXPECT_TRUE(std::isinf(figures::StandingWaveRatio(-10, 0, 50)));
}

// The dipole of tests/nec/fixtures/dipole_sweep.out: 13.2 to 15.2 MHz in 0.25 MHz steps, the
// resistance and reactance as nec2c wrote them.
const std::vector<SweepPoint> kDipoleSweep = {
    {13.2, 55.833, -139.11},  {13.45, 58.700, -112.80}, {13.7, 61.695, -86.739},
    {13.95, 64.824, -60.885}, {14.2, 68.097, -35.209},  {14.45, 71.519, -9.6763},
    {14.7, 75.100, 15.744},   {14.95, 78.849, 41.084},  {15.2, 82.776, 66.373}};

TEST(NearestResonance, InterpolatesWhereTheReactanceChangesSign) {
  // Between 14.45 MHz (-9.6763) and 14.7 MHz (+15.744): t = 9.6763 / 25.4203 = 0.380653, so
  // 14.45 + 0.25 t = 14.545163 MHz and 71.519 + 3.581 t = 72.882116 ohm.
  const std::optional<figures::Resonance> found = figures::NearestResonance(kDipoleSweep, 14.2);
  ASSERT_TRUE(found);
  EXPECT_NEAR(found->frequency_mhz, 14.545163, 1e-6);
  EXPECT_NEAR(found->resistance_ohm, 72.882116, 1e-6);
}

TEST(NearestResonance, TakesTheNearestOfSeveralAndSaysWhenThereIsNone) {
  // Crossings at 10.5 (between -10 and +10), exactly at 12.0, and at 13.75 (+30 to -10).
  const std::vector<SweepPoint> sweep = {
      {10.0, 40, -10}, {11.0, 50, 10}, {12.0, 60, 0}, {13.0, 70, 30}, {14.0, 80, -10}};
  struct Case {
    double design_mhz, want_mhz, want_ohm;
  };
  constexpr Case kCases[] = {
      {10.0, 10.5, 45.0},   // halfway between the first two points
      {11.9, 12.0, 60.0},   // a point where the reactance is 0
      {13.5, 13.75, 77.5},  // t = 30 / 40
      {11.25, 10.5, 45.0},  // as near to 10.5 as to 12.0: the lower
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.design_mhz);
    const std::optional<figures::Resonance> found = figures::NearestResonance(sweep, c.design_mhz);
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->frequency_mhz, c.want_mhz);
    EXPECT_DOUBLE_EQ(found->resistance_ohm, c.want_ohm);
  }
  const std::vector<SweepPoint> capacitive = {{7.0, 10, -300}, {7.1, 11, -250}, {7.2, 12, -200}};
  EXPECT_FALSE(figures::NearestResonance(capacitive, 7.1));
}

TEST(SwrWithin, InterpolatesTheEdgesOfTheStretchAtTheDesignFrequency) {
  // On 50 ohm the dipole's SWR is 2.8621 at 13.95, 1.9465 at 14.2, 1.6143 at 14.7 and 2.1807 at
  // 14.95 MHz (worked out from the reflection coefficient), so the edges are at
  // 13.95 + 0.25 (2 - 2.8621) / (1.9465 - 2.8621) = 14.185404 and
  // 14.7 + 0.25 (2 - 1.6143) / (2.1807 - 1.6143) = 14.870248 MHz.
  const std::optional<figures::SwrBand> band = figures::SwrWithin(kDipoleSweep, 50, 2, 14.2);
  ASSERT_TRUE(band);
  EXPECT_NEAR(band->low_mhz, 14.185404, 1e-6);
  EXPECT_NEAR(band->high_mhz, 14.870248, 1e-6);
  EXPECT_FALSE(band->low_open);
  EXPECT_FALSE(band->high_open);
}

TEST(SwrWithin, ChoosesTheNearestStretchAndMarksTheSweepsEnds) {
  // SWR on 50 ohm: 1.0, 3.0, 1.0 | 1.0, 4.0 (resistances 50 and 150 or 200).
  const std::vector<SweepPoint> sweep = {
      {1.0, 50, 0}, {2.0, 150, 0}, {3.0, 50, 0}, {4.0, 50, 0}, {5.0, 200, 0}};
  const std::optional<figures::SwrBand> first = figures::SwrWithin(sweep, 50, 2, 1.2);
  ASSERT_TRUE(first);
  EXPECT_DOUBLE_EQ(first->low_mhz, 1.0);
  EXPECT_TRUE(first->low_open);
  EXPECT_DOUBLE_EQ(first->high_mhz, 1.5);  // SWR 1 to 3 crosses 2 halfway
  const std::optional<figures::SwrBand> second = figures::SwrWithin(sweep, 50, 2, 4.9);
  ASSERT_TRUE(second);
  EXPECT_DOUBLE_EQ(second->low_mhz, 2.5);
  EXPECT_NEAR(second->high_mhz, 4.0 + 1.0 / 3.0, 1e-12);  // SWR 1 to 4 crosses 2 a third along
  EXPECT_FALSE(second->high_open);
  EXPECT_FALSE(figures::SwrWithin(sweep, 1000, 2, 3.0));  // SWR 5 to 20 on 1000 ohm
}

TEST(AcrossBand, TakesTheLowestAndHighestOverTheBandsPoints) {
  // 13.7 to 14.7 MHz on 75 ohm: SWR from 1.1506 (14.45 MHz) to 3.3673 (13.7 MHz), worked out
  // from the reflection coefficient.
  const std::optional<figures::BandFigures> band =
      figures::AcrossBand(kDipoleSweep, 75, 13.7, 14.7);
  ASSERT_TRUE(band);
  EXPECT_NEAR(band->swr.lowest, 1.1506119627819207, 1e-12);
  EXPECT_NEAR(band->swr.highest, 3.3672701519245747, 1e-12);
  EXPECT_DOUBLE_EQ(band->resistance_ohm.lowest, 61.695);
  EXPECT_DOUBLE_EQ(band->resistance_ohm.highest, 75.100);
  EXPECT_DOUBLE_EQ(band->reactance_ohm.lowest, -86.739);
  EXPECT_DOUBLE_EQ(band->reactance_ohm.highest, 15.744);
  EXPECT_FALSE(figures::AcrossBand(kDipoleSweep, 75, 20.0, 21.0));
}

}  // namespace
