#include "figures/fine_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/summary.h"

namespace {

// A narrow lobe of 10 dBi toward azimuth 1, elevation 13, falling 3 dB (Δ / 5)^2 in each
// angle, so that it is 3 dB down 5 degrees either way; -20 dBi everywhere else.
double Lobe(double azimuth_degrees, double elevation_degrees) {
  const double azimuth = std::remainder(azimuth_degrees - 1, 360.0);
  const double elevation = elevation_degrees - 13;
  return std::max(-20.0,
                  10 - 3 * ((azimuth / 5) * (azimuth / 5) + (elevation / 5) * (elevation / 5)));
}

// The gains of `pattern` in the engine's order: theta by theta within each phi.
std::vector<nec::GainPoint> Gains(const nec::Pattern& pattern) {
  std::vector<nec::GainPoint> gains;
  for (int j = 0; j < pattern.phi_count; ++j) {
    for (int i = 0; i < pattern.theta_count; ++i) {
      const double theta = pattern.theta_first_degrees + i * pattern.theta_step_degrees;
      const double phi = pattern.phi_first_degrees + j * pattern.phi_step_degrees;
      const double total = Lobe(phi, 90 - theta);
      gains.push_back({theta, phi, -999.99, total, total});
    }
  }
  return gains;
}

// The summary of the lobe sampled as the whole pattern over ground is, every 2 degrees from
// the zenith and 5 around.
figures::Summary CoarseSummary(const nec::Model& model) {
  nec::Output output;
  output.feeds.push_back({14.2, 1, 1, 50, 0});
  output.pattern_frequency_mhz = 14.2;
  output.gains = Gains(*model.pattern);
  const figures::SummaryResult result = figures::Summarize(model, output, {50, true, {}, {}});
  EXPECT_TRUE(result.summary) << result.error;
  return result.summary.value_or(figures::Summary{});
}

TEST(FinePatch, SpansTenDegreesEachWayOfTheMaximumAboveTheGround) {
  const nec::Pattern whole{14.2, 46, 72, 0, 0, 2, 5};
  struct Case {
    double azimuth, elevation;
    bool over_ground, behind;
    nec::Pattern want;
  };
  const Case kCases[] = {
      {0, 12, true, false, {14.2, 21, 21, 68, -10, 1, 1}},
      {0, 12, true, true, {14.2, 21, 21, 68, 170, 1, 1}},
      {355, 4, true, false, {14.2, 15, 21, 76, 345, 1, 1}},  // not below the horizon
      {90, 0, false, false, {14.2, 21, 21, 80, 80, 1, 1}},   // free space: below it too
      {0, 86, false, false, {14.2, 15, 21, 0, -10, 1, 1}},   // not past the zenith
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.elevation);
    const nec::Pattern got =
        figures::FinePatch(whole, {{c.azimuth, c.elevation}, 0}, c.over_ground, c.behind);
    EXPECT_EQ(got.frequency_mhz, c.want.frequency_mhz);
    EXPECT_EQ(got.theta_count, c.want.theta_count);
    EXPECT_EQ(got.phi_count, c.want.phi_count);
    EXPECT_EQ(got.theta_first_degrees, c.want.theta_first_degrees);
    EXPECT_EQ(got.phi_first_degrees, c.want.phi_first_degrees);
    EXPECT_EQ(got.theta_step_degrees, 1);
    EXPECT_EQ(got.phi_step_degrees, 1);
  }
  // A directional design's finer patterns: the patch ahead, then the one behind.
  const std::vector<nec::Pattern> both = figures::FinePatterns(whole, {{0, 12}, 0}, true, true);
  ASSERT_EQ(both.size(), 2U);
  EXPECT_EQ(both[0].phi_first_degrees, -10);
  EXPECT_EQ(both[1].phi_first_degrees, 170);
  EXPECT_EQ(figures::FinePatterns(whole, {{0, 12}, 0}, true, false).size(), 1U);
}

TEST(AddFinePattern, TakesTheMaximumBeamwidthsAndBackFromTheFinerPoints) {
  nec::Model model;
  model.ground.kind = nec::GroundKind::kReal;
  model.pattern = nec::Pattern{14.2, 46, 72, 0, 0, 2, 5};
  figures::Summary summary = CoarseSummary(model);
  // Coarsely the lobe peaks at azimuth 0 and elevation 12 (or 14, as strong but higher): 10 -
  // 3 (1/25 + 1/25) = 9.76 dBi, and 29.76 dB above the back.
  ASSERT_EQ(summary.maximum.gain_dbi, 10 - 3 * (1.0 / 25 + 1.0 / 25));
  ASSERT_EQ(summary.maximum.direction.elevation_degrees, 12);

  const nec::Pattern ahead = figures::FinePatch(*model.pattern, summary.maximum, true, false);
  const nec::Pattern behind = figures::FinePatch(*model.pattern, summary.maximum, true, true);
  std::vector<nec::GainPoint> finer = Gains(ahead);
  const std::vector<nec::GainPoint> back = Gains(behind);
  finer.insert(finer.end(), back.begin(), back.end());
  figures::AddFinePattern(summary, finer);
  EXPECT_EQ(summary.maximum.gain_dbi, 10);
  EXPECT_EQ(summary.maximum.direction.azimuth_degrees, 1);
  EXPECT_EQ(summary.maximum.direction.elevation_degrees, 13);
  ASSERT_TRUE(summary.front_to_back_db);
  // Forward is azimuth 0, where the lobe is 10 - 3 (1/5)^2 = 9.88 dBi at elevation 13, against
  // -20 at azimuth 180.
  EXPECT_NEAR(*summary.front_to_back_db, 29.88, 1e-12);

  // 3 dB down at exactly 5 degrees either way: azimuth 356 to 6, elevation 8 to 18.
  ASSERT_TRUE(summary.azimuth_beam);
  EXPECT_NEAR(summary.azimuth_beam->low_degrees, 356, 1e-9);
  EXPECT_NEAR(summary.azimuth_beam->high_degrees, 6, 1e-9);
  EXPECT_NEAR(summary.azimuth_beam->width_degrees, 10, 1e-9);
  ASSERT_TRUE(summary.elevation_beam);
  EXPECT_NEAR(summary.elevation_beam->low_degrees, 8, 1e-9);
  EXPECT_NEAR(summary.elevation_beam->high_degrees, 18, 1e-9);

  // The patches lie about the coarse maximum: azimuth 350 to 10 and 170 to 190, elevation 2 to
  // 22. The azimuth cut: every degree from 350 round to 10 and from 170 to 190, at elevation 13;
  // every 5 degrees elsewhere (the coarse cut at elevation 12); once round, in order.
  std::vector<double> angles;
  for (const figures::CutPoint& point : summary.azimuth.points)
    angles.push_back(point.angle_degrees);
  std::vector<double> want;
  for (int a = 0; a <= 10; ++a) want.push_back(a);
  for (int a = 15; a <= 165; a += 5) want.push_back(a);
  for (int a = 170; a <= 190; ++a) want.push_back(a);
  for (int a = 195; a <= 345; a += 5) want.push_back(a);
  for (int a = 350; a <= 359; ++a) want.push_back(a);
  EXPECT_EQ(angles, want);
  EXPECT_TRUE(summary.azimuth.closed);
  EXPECT_EQ(summary.azimuth.points[1].gain_dbi, 10);  // azimuth 1 at elevation 13

  // The elevation cut: every degree from 2 to 22 toward azimuth 1 and from 158 to 178 (180
  // less 22 to 2) toward 181; every 2 degrees elsewhere, on an arc from 0 to 180.
  angles.clear();
  for (const figures::CutPoint& point : summary.elevation.points) {
    angles.push_back(point.angle_degrees);
  }
  want = {0};
  for (int a = 2; a <= 22; ++a) want.push_back(a);
  for (int a = 24; a <= 156; a += 2) want.push_back(a);
  for (int a = 158; a <= 178; ++a) want.push_back(a);
  want.push_back(180);
  EXPECT_EQ(angles, want);
  EXPECT_FALSE(summary.elevation.closed);
}

TEST(AddFinePattern, KeepsTheCoarseMaximumWhereThePatchOnlyTiesIt) {
  // A lobe centred on a coarse direction: the patch finds nothing stronger, and of the equal
  // gains none is nearer the coarse maximum than itself.
  nec::Model model;
  model.pattern = nec::Pattern{14.2, 91, 72, 0, 0, 2, 5};
  figures::Summary summary = CoarseSummary(model);
  const figures::Maximum coarse = summary.maximum;
  std::vector<nec::GainPoint> flat =
      Gains(figures::FinePatch(*model.pattern, coarse, false, false));
  for (nec::GainPoint& gain : flat) gain.total_dbi = std::min(gain.total_dbi, coarse.gain_dbi);
  figures::AddFinePattern(summary, flat);
  EXPECT_EQ(summary.maximum.gain_dbi, coarse.gain_dbi);
  EXPECT_EQ(summary.maximum.direction.azimuth_degrees, coarse.direction.azimuth_degrees);
  EXPECT_EQ(summary.maximum.direction.elevation_degrees, coarse.direction.elevation_degrees);
  // Without the finer pattern behind, the coarse front-to-back ratio stands.
  ASSERT_TRUE(summary.front_to_back_db);
  EXPECT_EQ(*summary.front_to_back_db, coarse.gain_dbi + 20);
}

}  // namespace
