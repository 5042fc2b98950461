#include "figures/sweep_turns.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

nec::Model Swept(int count) {
  nec::Model model;
  model.sweep = nec::Sweep{10.0, 0.25, count};
  model.pattern = nec::Pattern{.frequency_mhz = 12};
  return model;
}

// What a run of `turn` reports: each sweep frequency's feed, R its frequency, then the pattern's.
nec::Output RunOf(const nec::Model& turn) {
  nec::Output output;
  for (int i = 0; i < turn.sweep->count; ++i) {
    const double mhz = turn.sweep->first_mhz + i * turn.sweep->step_mhz;
    output.feeds.push_back({.frequency_mhz = mhz, .resistance_ohm = mhz});
  }
  if (turn.pattern) output.feeds.push_back({.frequency_mhz = 12, .resistance_ohm = -1});
  output.ground_mended = true;
  return output;
}

// 11 frequencies from 10 MHz every 0.25: the first turn takes 10, 11 and 12 MHz with the pattern,
// the others 10.25, 11.25, 12.25; 10.5, 11.5, 12.5; 10.75, 11.75; joined, the feeds are in the
// sweep's order.
TEST(SweepTurns, TakeEveryFourthFrequencyFirstAndJoinInTheSweepsOrder) {
  const nec::Model model = Swept(11);
  const figures::SweepTurns turns = figures::SplitTurns(model);
  ASSERT_EQ(turns.rest.size(), 3U);
  EXPECT_EQ(turns.first.sweep->count, 3);
  EXPECT_DOUBLE_EQ(turns.first.sweep->step_mhz, 1.0);
  EXPECT_TRUE(turns.first.pattern);
  const int counts[] = {3, 3, 2};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(turns.rest[k].sweep->count, counts[k]);
    EXPECT_DOUBLE_EQ(turns.rest[k].sweep->first_mhz, 10.0 + 0.25 * static_cast<double>(k + 1));
    EXPECT_FALSE(turns.rest[k].pattern);
  }
  std::vector<nec::Output> rest;
  for (const nec::Model& turn : turns.rest) rest.push_back(RunOf(turn));
  const auto whole = figures::JoinTurns(model, turns, RunOf(turns.first), rest);
  ASSERT_TRUE(whole);
  ASSERT_EQ(whole->feeds.size(), 12U);
  for (int i = 0; i < 11; ++i) {
    EXPECT_NEAR(whole->feeds[static_cast<std::size_t>(i)].resistance_ohm, 10.0 + 0.25 * i, 1e-12);
  }
  EXPECT_EQ(whole->feeds.back().resistance_ohm, -1);  // the pattern's, last
  EXPECT_TRUE(whole->ground_mended);
  // A turn's engine that is not mended makes the whole not mended; a turn short of a feed, none.
  rest[1].ground_mended = false;
  EXPECT_FALSE(figures::JoinTurns(model, turns, RunOf(turns.first), rest)->ground_mended);
  rest[2].feeds.pop_back();
  EXPECT_FALSE(figures::JoinTurns(model, turns, RunOf(turns.first), rest));
}

// Under eight frequencies the sweep runs whole in one turn.
TEST(SweepTurns, ShortSweepIsOneTurn) {
  const figures::SweepTurns turns = figures::SplitTurns(Swept(7));
  EXPECT_TRUE(turns.rest.empty());
  EXPECT_EQ(turns.first.sweep->count, 7);
  EXPECT_EQ(figures::SplitTurns(Swept(8)).rest.size(), 3U);
}

}  // namespace
