#include "nec/resegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

namespace {

// A centre-fed wire of 25 segments, joined by a wire of one to a 10 m wire whose first 0.75 m are
// a taper of 5, 10, 20 and 40 cm, then 19 equal segments of 9.25 / 19 = 0.487 m; a line from the
// centre to the 0.4 m segment, a load on the short wire.
nec::Model Model() {
  nec::Model model;
  model.wires = {
      {.from = {0, -5, 10}, .to = {0, 5, 10}, .segments = 25, .radius_m = 0.001},
      {.from = {0, 5, 10}, .to = {1, 5, 10}, .segments = 1, .radius_m = 0.001},
      {.from = {1, 5, 10},
       .to = {1, -5, 10},
       .segments = 23,
       .radius_m = 0.001,
       .from_taper = {.segments = 4, .length_m = 0.75, .ratio = 2}},
  };
  model.feed = {1, 13};
  model.lines = {{1, 13, 3, 4, 300, 0}};
  model.loads = {{2, 1, 50, 0}};
  return model;
}

TEST(Resegmented, CutsEachWireByTheDesignsRuleAtTheNewDensityAndMovesWhatSitsOnIt) {
  const nec::Model coarse = nec::Resegmented(Model(), 0.5);
  ASSERT_EQ(coarse.wires.size(), 3U);
  // 12.5 segments: the nearest odd count, 13, keeps a segment at the centre, which the feed
  // and the line move to.
  EXPECT_EQ(coarse.wires[0].segments, 13);
  EXPECT_EQ(coarse.feed.segment, 7);
  EXPECT_EQ(coarse.lines[0].segment1, 7);
  // One segment stays one.
  EXPECT_EQ(coarse.wires[1].segments, 1);
  EXPECT_EQ(coarse.loads[0].segment, 1);
  // Segments of 0.974 m: the taper grows by 80 cm to 5 segments over 1.55 m, and the 8.45 m
  // after it take 9 (8.68 rounded); the 0.4 m segment's centre, 0.55 m in, is now in the fourth.
  const nec::Wire& tapered = coarse.wires[2];
  EXPECT_EQ(tapered.from_taper.segments, 5);
  EXPECT_NEAR(tapered.from_taper.length_m, 1.55, 1e-12);
  EXPECT_EQ(tapered.segments, 14);
  EXPECT_EQ(coarse.lines[0].segment2, 4);
  // The segments still make up the wire, the shortest first.
  const std::vector<double> lengths = nec::SegmentLengths(tapered);
  ASSERT_EQ(lengths.size(), 14U);
  EXPECT_NEAR(lengths.front(), 0.05, 1e-12);
  EXPECT_NEAR(std::accumulate(lengths.begin(), lengths.end(), 0.0), 10, 1e-12);
}

// Tripling cuts every segment in three: the taper of 5, 10, 20 and 40 cm becomes twelve growing
// by the cube root of 2, each three making up one of the old (5 cm: 1.3 + 1.7 + 2.0 cm), and the
// feed, the line and the load sit on the middle third, whose centre is the old segment's.
TEST(Tripled, CutsEverySegmentInThreeAndKeepsWhatSitsOnItWhereItWas) {
  const nec::Model model = Model();
  const nec::Model tripled = nec::Tripled(model);
  ASSERT_EQ(tripled.wires.size(), 3U);
  for (std::size_t w = 0; w < model.wires.size(); ++w) {
    SCOPED_TRACE(w);
    const std::vector<double> before = nec::SegmentLengths(model.wires[w]);
    const std::vector<double> after = nec::SegmentLengths(tripled.wires[w]);
    ASSERT_EQ(after.size(), 3 * before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_NEAR(after[3 * i] + after[3 * i + 1] + after[3 * i + 2], before[i], 1e-12);
    }
  }
  // 5 cm = a (1 + q + q^2) with q = 2^(1/3): a = 5 / 4.8473 = 1.0315 cm.
  EXPECT_NEAR(nec::SegmentLengths(tripled.wires[2]).front(),
              0.05 / (1 + std::cbrt(2.0) + std::cbrt(4.0)), 1e-12);
  EXPECT_EQ(tripled.wires[0].segments, 75);
  EXPECT_EQ(tripled.feed.segment, 38);  // the middle of 75, as 13 was of 25
  EXPECT_EQ(tripled.lines[0].segment1, 38);
  EXPECT_EQ(tripled.lines[0].segment2, 11);  // the 0.4 m segment, fourth of the tag's wire
  EXPECT_EQ(tripled.loads[0].segment, 2);
}

}  // namespace
