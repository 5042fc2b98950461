#include "nec/geometry.h"

#include <gtest/gtest.h>

namespace {

// At a wavelength of 21 m a segment is 21 / 50 = 0.42 m; a taper from 0.05 m has 0.05, 0.1, 0.2
// and 0.4 m, 0.75 m in all, and without its longest 0.35 m.
constexpr double kWavelengthM = 21;

TEST(TaperToward, DoublesFromTheShortestWhileShorterThanTheSegment) {
  struct Case {
    double shortest_m;
    int segments;
    double length_m;
  };
  constexpr Case kCases[] = {
      {0.05, 4, 0.75},  // 0.05 + 0.1 + 0.2 + 0.4
      {0.1, 3, 0.7},    // 0.1 + 0.2 + 0.4
      {0.3, 1, 0.3},    // 0.6 would be past 0.42
      {0.42, 0, 0},     // as long as the segment: no taper
      {0, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shortest_m);
    const nec::Taper taper = nec::TaperToward(c.shortest_m, 0.42);
    EXPECT_EQ(taper.segments, c.segments);
    EXPECT_NEAR(taper.length_m, c.length_m, 1e-12);
  }
}

// Where the tapers do not leave room for their longest segment between them, the longer gives
// it up, and equal ones both: a wire and its mirror image are cut alike.
TEST(Segmented, CutsEqualEndTapersAlikeWhereTheyGiveUpASegment) {
  struct Case {
    double length_m;
    nec::WireEnds ends;
    int from_segments, to_segments;
    double from_m, to_m;
  };
  constexpr Case kCases[] = {
      // 1.7 - 2 x 0.75 = 0.2 m is under 0.4: both give up their 0.4 m, leaving 1.0 m.
      {1.7, {0.05, 0.05}, 3, 3, 0.35, 0.35},
      // 2.0 - 1.5 = 0.5 m holds a 0.4-m segment: both keep theirs.
      {2.0, {0.05, 0.05}, 4, 4, 0.75, 0.75},
      // 1.6 - 0.75 - 0.7 = 0.15 m: both longest are 0.4 m, so both give it up.
      {1.6, {0.05, 0.1}, 3, 2, 0.35, 0.3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.length_m);
    const nec::Wire wire =
        nec::Segmented({0, 0, 10}, {0, c.length_m, 10}, kWavelengthM, 0.001, false, c.ends);
    EXPECT_EQ(wire.from_taper.segments, c.from_segments);
    EXPECT_EQ(wire.to_taper.segments, c.to_segments);
    EXPECT_NEAR(wire.from_taper.length_m, c.from_m, 1e-12);
    EXPECT_NEAR(wire.to_taper.length_m, c.to_m, 1e-12);
    const nec::Wire mirror = nec::Segmented({0, c.length_m, 10}, {0, 0, 10}, kWavelengthM, 0.001,
                                            false, {c.ends.to_m, c.ends.from_m});
    EXPECT_EQ(mirror.segments, wire.segments);
    EXPECT_EQ(mirror.from_taper.segments, wire.to_taper.segments);
    EXPECT_EQ(mirror.to_taper.segments, wire.from_taper.segments);
  }
}

}  // namespace
