#include "figures/pattern.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/nec_fixture.h"

namespace {

using testing_support::NecFixtureOutput;

// The expected figures below were read off the gain tables of the fixtures' .out files.

TEST(FindMaximum, TakesTheStrongestAndOfTiesTheOneNearestTheHorizonAndTheFront) {
  // The beam over ground peaks at theta 60, phi 0 (10.56 dBi), alone.
  const figures::Maximum beam = figures::FindMaximum(NecFixtureOutput("beam_ground").gains);
  EXPECT_DOUBLE_EQ(beam.gain_dbi, 10.56);
  EXPECT_DOUBLE_EQ(beam.direction.azimuth_degrees, 0);
  EXPECT_DOUBLE_EQ(beam.direction.elevation_degrees, 30);
  // The dipole writes 2.06 dBi at theta 80, 90 and 100 toward phi 0 and 180: the horizon and
  // the front win.
  const figures::Maximum dipole = figures::FindMaximum(NecFixtureOutput("dipole_sweep").gains);
  EXPECT_DOUBLE_EQ(dipole.gain_dbi, 2.06);
  EXPECT_DOUBLE_EQ(dipole.direction.azimuth_degrees, 0);
  EXPECT_DOUBLE_EQ(dipole.direction.elevation_degrees, 0);
}

TEST(FindMaximum, ReadsAzimuthsPast180AndNegativePhi) {
  const std::vector<nec::GainPoint> gains = {
      {90, 0, 0, 1.0, 1.0}, {90, -90, 0, 5.0, 5.0}, {100, 90, 0, 3.0, 3.0}};
  const figures::Maximum maximum = figures::FindMaximum(gains);
  EXPECT_DOUBLE_EQ(maximum.direction.azimuth_degrees, 270);
  EXPECT_DOUBLE_EQ(maximum.direction.elevation_degrees, 0);
}

TEST(Cuts, AzimuthIsTheConeOfTheMaximumAndElevationItsVerticalPlane) {
  const std::vector<nec::GainPoint> gains = NecFixtureOutput("beam_ground").gains;
  const figures::Maximum maximum = figures::FindMaximum(gains);

  const figures::Cut azimuth = figures::AzimuthCut(gains, maximum);
  EXPECT_TRUE(azimuth.closed);
  ASSERT_EQ(azimuth.points.size(), 12U);  // phi 0 to 330 in 30 degree steps at theta 60
  EXPECT_DOUBLE_EQ(azimuth.points[1].angle_degrees, 30);
  EXPECT_DOUBLE_EQ(azimuth.points[1].gain_dbi, 8.65);
  EXPECT_DOUBLE_EQ(azimuth.points[6].gain_dbi, -3.27);  // phi 180

  // Forward (phi 0) from the horizon to the zenith, then back (phi 180) down to its horizon.
  const figures::Cut elevation = figures::ElevationCut(gains, maximum);
  EXPECT_FALSE(elevation.closed);
  ASSERT_EQ(elevation.points.size(), 37U);  // 19 forward, 19 back, the zenith once
  EXPECT_DOUBLE_EQ(elevation.points.front().angle_degrees, 0);
  EXPECT_DOUBLE_EQ(elevation.points.front().gain_dbi, -999.99);  // theta 90, phi 0
  EXPECT_DOUBLE_EQ(elevation.points[6].angle_degrees, 30);
  EXPECT_DOUBLE_EQ(elevation.points[6].gain_dbi, 10.56);
  EXPECT_DOUBLE_EQ(elevation.points[18].angle_degrees, 90);
  EXPECT_DOUBLE_EQ(elevation.points[18].gain_dbi, -6.73);     // theta 0
  EXPECT_DOUBLE_EQ(elevation.points[30].angle_degrees, 150);  // 30 degrees up, backward
  EXPECT_DOUBLE_EQ(elevation.points[30].gain_dbi, -3.27);     // theta 60, phi 180
  EXPECT_DOUBLE_EQ(elevation.points.back().angle_degrees, 180);

  // In free space the plane goes all the way round, below the horizon too.
  const std::vector<nec::GainPoint> free = NecFixtureOutput("dipole_sweep").gains;
  const figures::Cut round = figures::ElevationCut(free, figures::FindMaximum(free));
  EXPECT_TRUE(round.closed);
  EXPECT_EQ(round.points.size(), 36U);  // every 10 degrees
}

TEST(HalfPowerBeam, InterpolatesWhereTheLobeFalls3dBBelowItsPeak) {
  struct Case {
    const char* fixture;
    bool elevation;
    double low, high, width;
  };
  // Beam, azimuth at theta 60: 8.65 dBi at phi 30 and 2.88 at phi 60 round 7.56, so the edge is
  // 30 + 30 (7.56 - 8.65) / (2.88 - 8.65) = 35.667 and, the lobe being symmetric, 324.333.
  // Beam, elevation toward phi 0: 7.99 dBi at 45 and 6.43 at 50 degrees: 45 + 5 (0.43 / 1.56) =
  // 46.378; 8.49 at 15 and 5.79 at 10: 15 - 5 (0.93 / 2.70) = 13.278.
  // Dipole, azimuth at the horizon: 0.34 dBi at phi 30, -5.39 at 60 round -0.94:
  // 30 + 30 (1.28 / 5.73) = 36.702.
  const Case kCases[] = {
      {"beam_ground", false, 324.332756, 35.667244, 71.334488},
      {"beam_ground", true, 13.277778, 46.378205, 33.100427},
      {"dipole_sweep", false, 323.298429, 36.701571, 73.403141},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.fixture) + (c.elevation ? " elevation" : " azimuth"));
    const std::vector<nec::GainPoint> gains = NecFixtureOutput(c.fixture).gains;
    const figures::Maximum maximum = figures::FindMaximum(gains);
    const figures::Cut cut =
        c.elevation ? figures::ElevationCut(gains, maximum) : figures::AzimuthCut(gains, maximum);
    const std::optional<figures::Beam> beam = figures::HalfPowerBeam(cut);
    ASSERT_TRUE(beam);
    EXPECT_NEAR(beam->low_degrees, c.low, 1e-6);
    EXPECT_NEAR(beam->high_degrees, c.high, 1e-6);
    EXPECT_NEAR(beam->width_degrees, c.width, 1e-6);
  }
}

TEST(HalfPowerBeam, EndsAtAnArcsEndAndIsNoneForARoundPattern) {
  // A vertical over ground, strongest at the horizon: the beam starts at the arc's end.
  const figures::Cut low_lobe{{{0, 5.0}, {10, 4.0}, {20, 1.0}, {30, -5.0}}, false};
  const std::optional<figures::Beam> beam = figures::HalfPowerBeam(low_lobe);
  ASSERT_TRUE(beam);
  EXPECT_DOUBLE_EQ(beam->low_degrees, 0);
  EXPECT_NEAR(beam->high_degrees, 10 + 10 * 2.0 / 3.0, 1e-12);  // 4.0 to 1.0 crosses 2.0 there
  const figures::Cut round{{{0, 1.0}, {120, 0.5}, {240, -1.5}}, true};
  EXPECT_FALSE(figures::HalfPowerBeam(round));
}

TEST(FrontToBack, ComparesTheMaximumWithTheOppositeAzimuthAtItsElevation) {
  // Theta 60: 10.56 dBi toward phi 0 and -3.27 toward phi 180.
  const std::vector<nec::GainPoint> gains = NecFixtureOutput("beam_ground").gains;
  const std::optional<double> ratio = figures::FrontToBack(gains, figures::FindMaximum(gains));
  ASSERT_TRUE(ratio);
  EXPECT_NEAR(*ratio, 13.83, 1e-9);
  // A pattern with no opposite azimuth has none.
  const std::vector<nec::GainPoint> half = {{90, 0, 0, 3, 3}, {90, 90, 0, 1, 1}};
  EXPECT_FALSE(figures::FrontToBack(half, figures::FindMaximum(half)));
}

}  // namespace
