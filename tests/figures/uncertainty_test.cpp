#include "figures/uncertainty.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(UncertaintyOf, IsHowFarEachFigureMovesAndNoneWhereARunLacksIt) {
  figures::Summary fine;
  fine.feed = {14.2, 50, 10};
  fine.resonance = figures::Resonance{14.1, 48};
  fine.swr_band = figures::SwrBand{13.9, 14.4, false, false};
  fine.maximum.gain_dbi = 7.75;
  fine.front_to_back_db = 20.5;
  figures::Summary coarse = fine;
  coarse.feed = {14.2, 52, 7};
  coarse.resonance = figures::Resonance{14.0, 47};
  coarse.swr_band = figures::SwrBand{13.8, 14.5, true, false};  // the low edge at the sweep's end
  coarse.maximum.gain_dbi = 7.70;
  coarse.front_to_back_db.reset();
  const figures::Uncertainty u = figures::UncertaintyOf(fine, coarse);
  EXPECT_NEAR(u.resistance_ohm, 2, 1e-12);
  EXPECT_NEAR(u.reactance_ohm, 3, 1e-12);
  ASSERT_TRUE(u.resonance_mhz);
  EXPECT_NEAR(*u.resonance_mhz, 0.1, 1e-12);
  EXPECT_FALSE(u.swr_low_mhz);
  ASSERT_TRUE(u.swr_high_mhz);
  EXPECT_NEAR(*u.swr_high_mhz, 0.1, 1e-12);
  EXPECT_NEAR(u.gain_db, 0.05, 1e-12);
  EXPECT_FALSE(u.front_to_back_db);
  coarse.resonance.reset();
  EXPECT_FALSE(figures::UncertaintyOf(fine, coarse).resonance_mhz);
}

// A summary whose reactance runs X = 100 (f - 14) + 400 (f - 14)^2 on points every 0.1 MHz from
// 13.8 to 14.2 (-4, -6, 0, 14, 36 ohm), R 50 throughout; its rough resonance 13.99 MHz, its
// design frequency 14.1.
figures::Summary Curved() {
  figures::Summary summary;
  summary.design_mhz = 14.1;
  summary.reference_ohm = 50;
  for (const double f : {13.8, 13.9, 14.0, 14.1, 14.2}) {
    const double d = f - 14.0;
    summary.sweep.push_back({f, 50, 100 * d + 400 * d * d});
  }
  summary.feed = summary.sweep[3];
  summary.resonance = figures::Resonance{13.99, 50};
  summary.maximum.gain_dbi = 7;
  summary.front_to_back_db = 20;
  return summary;
}

// A gain at elevation `elevation` and azimuth `azimuth`.
nec::GainPoint Gain(double elevation, double azimuth, double dbi) {
  return {.theta_degrees = 90 - elevation, .phi_degrees = azimuth, .total_dbi = dbi};
}

// The design frequency's feed, as the tripled model gives it: R 50.4, X 14 - 2.
nec::Output TripledAtDesign() {
  nec::Output at_design;
  at_design.feeds.push_back({.frequency_mhz = 14.1, .resistance_ohm = 50.4, .reactance_ohm = 12});
  return at_design;
}

// Each figure is 1.5 times its move from the model to the tripled one: the feed's 0.4 and 2 ohm
// at the design frequency; the gain's and front-to-back's on the checked directions alone (the
// model's 9 dBi at elevation 10 is off them); the resonance's by the spot's 0.46 ohm of
// reactance at 13.99 MHz over the slope there of the parabola through 13.9, 13.99 and 14.0
// (100 + 800 (-0.01) = 92 ohm per MHz, where the straight line through 13.9 and 14.0 has 60):
// 1.5 x 0.46 / 92 = 0.0075 MHz.
TEST(UncertaintyFromTripled, IsOneAndAHalfTimesWhatTriplingMovesEachFigure) {
  const figures::Summary summary = Curved();
  const nec::Pattern checked = {.frequency_mhz = 14.1,
                                .theta_count = 1,
                                .phi_count = 2,
                                .theta_first_degrees = 90,
                                .phi_first_degrees = 0,
                                .theta_step_degrees = 0,
                                .phi_step_degrees = 180};
  const std::vector<nec::GainPoint> own = {Gain(0, 0, 7), Gain(0, 180, -13), Gain(10, 0, 9),
                                           Gain(0, 90, 3)};
  nec::Output at_design = TripledAtDesign();
  at_design.gains = {Gain(0, 0, 7.1), Gain(0, 180, -12.5)};
  const double x = 100 * -0.01 + 400 * 0.0001;  // the model's reactance at 13.99: -0.96
  figures::CrossingSpots spots;
  spots.resonance = figures::SpotPair{{13.99, 50, x}, {13.99, 50, x + 0.46}};
  const figures::Uncertainty u =
      figures::UncertaintyFromTripled(summary, own, checked, at_design, spots);
  EXPECT_NEAR(u.resistance_ohm, 0.6, 1e-9);
  EXPECT_NEAR(u.reactance_ohm, 3, 1e-9);
  EXPECT_NEAR(u.gain_db, 0.15, 1e-9);
  ASSERT_TRUE(u.front_to_back_db);
  EXPECT_NEAR(*u.front_to_back_db, 1.5 * 0.4, 1e-9);  // 20 against 19.6 dB
  ASSERT_TRUE(u.resonance_mhz);
  EXPECT_NEAR(*u.resonance_mhz, 0.0075, 1e-9);
  EXPECT_FALSE(u.swr_low_mhz);
  EXPECT_FALSE(u.swr_high_mhz);
}

// A spot run a little above its frequency too takes the model's slope from its own two points:
// from -0.96 at 13.99 to 0.04 at 14.0, 100 ohm per MHz, so 1.5 x 0.46 / 100 = 0.0069 MHz.
TEST(UncertaintyFromTripled, TakesASpotsSlopeFromItsOwnPointAboveIt) {
  figures::CrossingSpots spots;
  spots.resonance = figures::SpotPair{{13.99, 50, -0.96}, {13.99, 50, -0.5}, {{14.0, 50, 0.04}}};
  const figures::Uncertainty u =
      figures::UncertaintyFromTripled(Curved(), {}, {}, TripledAtDesign(), spots);
  ASSERT_TRUE(u.resonance_mhz);
  EXPECT_NEAR(*u.resonance_mhz, 0.0069, 1e-9);
}

// Without a spot of its own a crossing is weighed by the feed's move at the design frequency
// over the straight slope between its points: 2 ohm over 60 ohm per MHz, times 1.5: 0.05 MHz. An
// SWR-2 edge likewise by the SWR's: at the high edge, between 14.1 (SWR 1.32193) and 14.2
// (2.02444), 50 + j14 -> 50.4 + j12 at the design frequency lowers the SWR to 1.26949, by
// 0.052445, which over 7.02504 per MHz moves it 0.0074654 MHz, times 1.5: 0.011198. An edge at
// the sweep's end has none.
TEST(UncertaintyFromTripled, WithoutASpotTakesTheDesignFrequencysMove) {
  figures::Summary summary = Curved();
  summary.swr_band = figures::SwrBand{13.8, 14.198, true, false};
  const figures::Uncertainty u =
      figures::UncertaintyFromTripled(summary, {}, {}, TripledAtDesign(), {});
  ASSERT_TRUE(u.resonance_mhz);
  EXPECT_NEAR(*u.resonance_mhz, 0.05, 1e-9);
  ASSERT_TRUE(u.swr_high_mhz);
  EXPECT_NEAR(*u.swr_high_mhz, 0.011198, 1e-6);
  EXPECT_FALSE(u.swr_low_mhz);
  EXPECT_EQ(u.gain_db, 0);  // no directions checked
  EXPECT_FALSE(u.front_to_back_db);
}

}  // namespace
