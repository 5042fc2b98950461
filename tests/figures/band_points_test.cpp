#include "figures/band_points.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BandFrequencies, SpreadsNinePointsFromTheLowestToTheHighest) {
  const std::vector<double> band = figures::BandFrequencies(14, 21.45);
  ASSERT_EQ(band.size(), 9U);
  for (std::size_t i = 0; i < band.size(); ++i) {
    EXPECT_NEAR(band[i], 14 + 0.93125 * static_cast<double>(i), 1e-12) << i;  // 7.45 / 8
  }
  EXPECT_EQ(band.front(), 14);
  EXPECT_EQ(band.back(), 21.45);
  EXPECT_EQ(figures::BandFrequencies(14.2, 14.2), std::vector<double>{14.2});  // one frequency
}

TEST(BandPointOf, TakesTheSwrOfTheFeedAndTheGainAndBackOfThePattern) {
  nec::Output output;
  output.feeds.push_back({17.0, 1, 14, 104, 0});  // |G| = 104 / 312 = 1/3 on 208 ohm: SWR 2
  output.pattern_frequency_mhz = 17.0;
  output.gains = {{90, 0, -999.99, 6.5, 6.5},
                  {90, 90, -999.99, -20.0, -20.0},
                  {90, 180, -999.99, -1.3, -1.3},
                  {80, 0, -999.99, 6.2, 6.2}};
  const figures::BandPoint beam = figures::BandPointOf(output, 17.0, 208, true);
  EXPECT_EQ(beam.frequency_mhz, 17.0);
  EXPECT_NEAR(beam.swr, 2, 1e-12);
  EXPECT_EQ(beam.gain_dbi, 6.5);
  ASSERT_TRUE(beam.front_to_back_db);
  EXPECT_NEAR(*beam.front_to_back_db, 7.8, 1e-12);  // 6.5 against -1.3 at azimuth 180
  EXPECT_FALSE(figures::BandPointOf(output, 17.0, 208, false).front_to_back_db);
}

TEST(BandPattern, SamplesEveryTwoDegreesFromTheZenithAndThirtyAround) {
  const nec::Pattern over_ground = figures::BandPattern(21.0, nec::GroundKind::kReal);
  EXPECT_EQ(over_ground.frequency_mhz, 21.0);
  EXPECT_EQ(over_ground.theta_count, 46);  // 0 to 90
  EXPECT_EQ(over_ground.phi_count, 12);    // 0 to 330, with 0 and 180 ahead and behind
  EXPECT_EQ(over_ground.theta_step_degrees, 2);
  EXPECT_EQ(over_ground.phi_step_degrees, 30);
  EXPECT_EQ(figures::BandPattern(21.0, nec::GroundKind::kFree).theta_count, 91);  // to 180
}

}  // namespace
