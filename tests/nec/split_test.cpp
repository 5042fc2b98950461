#include "nec/split.h"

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
  // D / (8.3 N + 0.0074 N^2), worked out by hand.
  EXPECT_NEAR(nec::PatternWeight(SweptModel(41, true, 73, 91, 72)), 10.153, 1e-3);    // W2PV
  EXPECT_NEAR(nec::PatternWeight(SweptModel(9, true, 1494, 46, 72)), 0.11453, 1e-5);  // rhombic
  EXPECT_EQ(nec::PatternWeight(SweptModel(9, false)), 0);
}

TEST(SplitRun, SharesTheSweepInOrderWithThePatternsRunLastAndAsBusyAsTheOthers) {
  struct Case {
    int count;
    bool pattern;
    int segments;
    int processes;
    std::vector<int> want_sweeps;  // frequencies of each run's sweep; 0 for none
  };
  // The pattern of 19 by 12 directions on 11 segments weighs 228 / 92.2 = 2.47 frequencies.
  const Case kCases[] = {
      // 63.47 / 4 = 15.87 each: 13 go with the pattern, 48 over the other three.
      {61, true, 11, 4, {16, 16, 16, 13}},
      {9, true, 11, 15, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},  // the pattern alone outweighs one
      {9, true, 11, 1, {9}},
      {9, false, 11, 2, {5, 4}},
      {2, true, 11, 2, {2, 0}},
      {3, true, 11, 0, {3}},  // no processor count is taken as one
      // On 1001 segments the pattern weighs 0.0145: 10.01 / 4 = 2.50 each, 2 with the pattern.
      {10, true, 1001, 4, {3, 3, 2, 2}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.count << " over " << c.processes);
    const nec::Model model = SweptModel(c.count, c.pattern, c.segments);
    const std::vector<nec::Model> runs = nec::SplitRun(model, c.processes);
    ASSERT_EQ(runs.size(), c.want_sweeps.size());
    double next_mhz = model.sweep->first_mhz;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      SCOPED_TRACE(i);
      const bool last = i + 1 == runs.size();
      EXPECT_EQ(runs[i].pattern.has_value(), last && c.pattern);
      EXPECT_EQ(runs[i].wires.size(), 1U);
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
}

nec::Output Reported(std::vector<double> frequencies_mhz, bool with_gains) {
  nec::Output output;
  output.wires.push_back({});
  for (const double frequency_mhz : frequencies_mhz) {
    output.feeds.push_back({frequency_mhz, 1, 6, frequency_mhz * 10, -frequency_mhz});
  }
  if (with_gains) {
    output.pattern_frequency_mhz = frequencies_mhz.back();
    output.gains.push_back({90, 0, -999.99, 2.0, 2.0});
  }
  return output;
}

TEST(JoinRuns, PutsTheSweepInOrderAndThePatternsFeedLast) {
  const nec::Model model = SweptModel(5, true);
  // 5 + 2.47 frequencies' work over 3 runs: sweeps of 3 and 2, then the pattern alone.
  const std::vector<nec::Model> runs = nec::SplitRun(model, 3);
  ASSERT_EQ(runs.size(), 3U);
  const nec::ReadResult joined =
      nec::JoinRuns(runs, {Reported({12.0, 12.25, 12.5}, false), Reported({12.75, 13.0}, false),
                           Reported({14.2}, true)});
  ASSERT_TRUE(joined.output) << joined.error;
  std::vector<double> order;
  for (const nec::FeedPoint& feed : joined.output->feeds) order.push_back(feed.frequency_mhz);
  EXPECT_EQ(order, (std::vector<double>{12.0, 12.25, 12.5, 12.75, 13.0, 14.2}));
  EXPECT_DOUBLE_EQ(joined.output->pattern_frequency_mhz, 14.2);
  EXPECT_EQ(joined.output->gains.size(), 1U);
  EXPECT_EQ(joined.output->wires.size(), 1U);
}

TEST(JoinRuns, RefusesARunThatReportedTooFewFrequencies) {
  const nec::Model model = SweptModel(5, true);
  const std::vector<nec::Model> runs = nec::SplitRun(model, 3);
  const nec::ReadResult joined = nec::JoinRuns(
      runs,
      {Reported({12.0, 12.25, 12.5}, false), Reported({12.75}, false), Reported({14.2}, true)});
  EXPECT_FALSE(joined.output);
  EXPECT_EQ(joined.error, "the engine reported 1 of 2 frequencies");
}

}  // namespace
