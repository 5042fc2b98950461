#include "engine/split.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A sweep of `count` from 12 MHz in 0.25 MHz steps on one wire of `segments`, with a pattern of
// theta by phi directions or none.
nec::Model SweptModel(int count, bool pattern, int segments = 11, int theta = 19, int phi = 12) {
  nec::Model model;
  model.wires.push_back({{0, -5, 10}, {0, 5, 10}, segments, 0.001});
  model.sweep = nec::Sweep{12.0, 0.25, count};
  if (pattern) model.pattern = nec::Pattern{14.2, theta, phi, 0, 0, 10, 30};
  return model;
}

TEST(PatternWeight, WeighsThePatternAgainstOneFrequencysMatrix) {
  // D / (5.5 N + 0.007 N^2), worked out by hand.
  EXPECT_NEAR(engine::PatternWeight(SweptModel(41, true, 73, 91, 72)), 14.9315, 1e-4);   // W2PV
  EXPECT_NEAR(engine::PatternWeight(SweptModel(9, true, 1494, 46, 72)), 0.13892, 1e-5);  // rhombic
  EXPECT_EQ(engine::PatternWeight(SweptModel(9, false)), 0);
}

// What a split is to give: the frequencies of each run's sweep (0 for none) and the azimuths of
// each run's pattern (0 for none).
struct Split {
  nec::Model model;
  int processes;
  std::vector<int> want_sweeps;
  std::vector<int> want_azimuths;
};

// The runs follow each other in the sweep's order and the pattern's azimuths, as one run of the
// whole lists them.
void ExpectSplit(const Split& c) {
  SCOPED_TRACE(testing::Message() << c.model.sweep->count << " over " << c.processes);
  const std::vector<nec::Model> runs = engine::SplitRun(c.model, c.processes);
  ASSERT_EQ(runs.size(), c.want_sweeps.size());
  double next_mhz = c.model.sweep->first_mhz;
  double next_phi = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].wires.size(), 1U);
    EXPECT_EQ(runs[i].ground.kind, c.model.ground.kind);
    if (c.want_azimuths[i] == 0) {
      EXPECT_FALSE(runs[i].pattern);
    } else {
      ASSERT_TRUE(runs[i].pattern);
      EXPECT_EQ(runs[i].pattern->phi_count, c.want_azimuths[i]);
      EXPECT_DOUBLE_EQ(runs[i].pattern->phi_first_degrees, next_phi);
      EXPECT_EQ(runs[i].pattern->theta_count, c.model.pattern->theta_count);
      next_phi += c.want_azimuths[i] * c.model.pattern->phi_step_degrees;
    }
    if (c.want_sweeps[i] == 0) {
      EXPECT_FALSE(runs[i].sweep);
      continue;
    }
    ASSERT_TRUE(runs[i].sweep);
    EXPECT_EQ(runs[i].sweep->count, c.want_sweeps[i]);
    EXPECT_DOUBLE_EQ(runs[i].sweep->first_mhz, next_mhz);
    EXPECT_DOUBLE_EQ(runs[i].sweep->step_mhz, 0.25);
    next_mhz += c.want_sweeps[i] * 0.25;
  }
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SplitRun, SharesTheSweepInOrderAndThePatternSoThatNoRunIsMuchBusier) {
  // A pattern of 19 by 12 directions on 11 segments weighs 228 / 61.35 = 3.72 frequencies, one
  // of 91 by 72 on 73 segments 14.93, one of 19 by 12 on 1001 segments 0.018.
  const std::vector<int> kNine(9, 1), kNone(9, 0);
  const Split kCases[] = {
      // 65.72 / 4 = 16.43 each: the pattern's run (4.72) takes 12, the other three 49.
      {SweptModel(61, true), 4, {17, 16, 16, 12}, {0, 0, 0, 12}},
      // 13.72 / 15 is less than the pattern alone: the nine frequencies have a run each and the
      // pattern six, 2 azimuths each (1 + 3.72 / 6 = 1.62; with seven, 8 runs for 9 frequencies).
      {SweptModel(9, true), 15, Join(kNine, std::vector<int>(6, 0)),
       Join(kNone, std::vector<int>(6, 2))},
      {SweptModel(9, true), 1, {9}, {12}},
      {SweptModel(9, false), 2, {5, 4}, {0, 0}},
      {SweptModel(2, true), 2, {2, 0}, {0, 12}},  // one run left for the pattern
      {SweptModel(3, true), 0, {3}, {12}},        // no processor count is taken as one
      // 11.02 / 4 = 2.75 each: 2 go with the pattern (1.02).
      {SweptModel(10, true, 1001), 4, {3, 3, 2, 2}, {0, 0, 0, 12}},
      // The W2PV Yagi over 4: the pattern (15.93) alone is about an even share (14.23).
      {SweptModel(41, true, 73, 91, 72), 4, {14, 14, 13, 0}, {0, 0, 0, 72}},
      // Over 15: four slices of 18 azimuths (1 + 14.93 / 4 = 4.73) beside 41 frequencies over 11
      // runs (at most 4); five slices would leave 10 runs, one with 5 frequencies.
      {SweptModel(41, true, 73, 91, 72), 15,
       Join(Join(std::vector<int>(8, 4), {3, 3, 3}), {0, 0, 0, 0}),
       Join(std::vector<int>(11, 0), {18, 18, 18, 18})},
  };
  for (const Split& c : kCases) ExpectSplit(c);
}

nec::Model OverRealGround(nec::Model model) {
  model.ground.kind = nec::GroundKind::kReal;
  return model;
}

TEST(SplitRun, OverARealGroundGivesEveryFrequencyARunOfItsOwnOnAnyNumberOfProcesses) {
  // The pattern of 19 by 12 directions weighs 3.72 frequencies. With s slices beside 9 runs of
  // one frequency, the queue takes at least the longer of 1 + 3.72 / s and (9 + s + 3.72) / P,
  // and each slice counts half a frequency more: on one process a single slice; on 4 two (4.68;
  // one 5.22, three 5.43); on 15 three (3.74; two 3.86, four 3.93).
  const std::vector<int> kNine(9, 1), kNone(9, 0);
  const Split kCases[] = {
      {OverRealGround(SweptModel(9, true)), 1, Join(kNine, {0}), Join(kNone, {12})},
      {OverRealGround(SweptModel(9, true)), 4, Join(kNine, {0, 0}), Join(kNone, {6, 6})},
      {OverRealGround(SweptModel(9, true)), 15, Join(kNine, {0, 0, 0}), Join(kNone, {4, 4, 4})},
      {OverRealGround(SweptModel(5, false)), 2, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
      // The rhombic's light pattern (0.14) stays whole beside its nine frequencies.
      {OverRealGround(SweptModel(9, true, 1494, 46, 72)), 15, Join(kNine, {0}), Join(kNone, {72})},
  };
  for (const Split& c : kCases) ExpectSplit(c);
}

// A deck's ground of reflection coefficients (GN 0) keeps no tables from one frequency to the
// next: its sweep is shared as in free space, in two runs on two processes; its Sommerfeld ground
// (GN 2) and a ground given in place of the deck's give every frequency a run.
TEST(SplitRun, SharesADecksSweepOverGroundOfReflectionCoefficients) {
  nec::Model deck = OverRealGround(SweptModel(5, false));
  deck.deck.emplace();
  deck.deck->segments = 11;
  deck.deck->ground.push_back({"GN", {0, 0, 0, 0}, {13, 0.005, 0, 0, 0, 0}, 1});
  EXPECT_EQ(engine::SplitRun(deck, 2).size(), 2U);
  deck.deck->sommerfeld = true;
  EXPECT_EQ(engine::SplitRun(deck, 2).size(), 5U);
  deck.deck->sommerfeld = false;
  deck.deck->ground.clear();
  EXPECT_EQ(engine::SplitRun(deck, 2).size(), 5U);
}

nec::Output Reported(std::vector<double> frequencies_mhz, bool with_gains, double phi = 0) {
  nec::Output output;
  output.wires.push_back({});
  for (const double frequency_mhz : frequencies_mhz) {
    output.feeds.push_back({frequency_mhz, 1, 6, frequency_mhz * 10, -frequency_mhz});
  }
  if (with_gains) {
    output.pattern_frequency_mhz = frequencies_mhz.back();
    output.gains.push_back({90, phi, -999.99, 2.0, 2.0});
  }
  return output;
}

TEST(JoinRuns, PutsTheSweepInOrderAndThePatternsFeedLast) {
  const nec::Model model = SweptModel(5, true);
  // 5 + 2.47 frequencies' work over 3 runs: sweeps of 3 and 2, then the pattern alone.
  const std::vector<nec::Model> runs = engine::SplitRun(model, 3);
  ASSERT_EQ(runs.size(), 3U);
  const nec::ReadResult joined =
      engine::JoinRuns(runs, {Reported({12.0, 12.25, 12.5}, false), Reported({12.75, 13.0}, false),
                              Reported({14.2}, true)});
  ASSERT_TRUE(joined.output) << joined.error;
  std::vector<double> order;
  for (const nec::FeedPoint& feed : joined.output->feeds) order.push_back(feed.frequency_mhz);
  EXPECT_EQ(order, (std::vector<double>{12.0, 12.25, 12.5, 12.75, 13.0, 14.2}));
  EXPECT_DOUBLE_EQ(joined.output->pattern_frequency_mhz, 14.2);
  EXPECT_EQ(joined.output->gains.size(), 1U);
  EXPECT_EQ(joined.output->wires.size(), 1U);
}

TEST(JoinRuns, PutsThePatternsSlicesTogetherInOrder) {
  // 2 + 1 + 3.72 frequencies' work over 8 runs: a run for each frequency, the pattern in six.
  const std::vector<nec::Model> runs = engine::SplitRun(SweptModel(2, true), 8);
  ASSERT_EQ(runs.size(), 8U);
  std::vector<nec::Output> outputs = {Reported({12.0}, false), Reported({12.25}, false)};
  for (int slice = 0; slice < 6; ++slice) outputs.push_back(Reported({14.2}, true, 60.0 * slice));
  const nec::ReadResult joined = engine::JoinRuns(runs, outputs);
  ASSERT_TRUE(joined.output) << joined.error;
  ASSERT_EQ(joined.output->feeds.size(), 3U);  // one feed of the six slices' equal ones
  EXPECT_DOUBLE_EQ(joined.output->feeds[2].frequency_mhz, 14.2);
  ASSERT_EQ(joined.output->gains.size(), 6U);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(joined.output->gains[i].phi_degrees, 60.0 * static_cast<double>(i));
  }
}

TEST(JoinRuns, RefusesARunThatReportedTooFewFrequencies) {
  const nec::Model model = SweptModel(5, true);
  const std::vector<nec::Model> runs = engine::SplitRun(model, 3);
  const nec::ReadResult joined = engine::JoinRuns(
      runs,
      {Reported({12.0, 12.25, 12.5}, false), Reported({12.75}, false), Reported({14.2}, true)});
  EXPECT_FALSE(joined.output);
  EXPECT_EQ(joined.error, "the engine reported 1 of 2 frequencies");
}

}  // namespace
