#include "nec/split.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

nec::Model SweptModel(int count, bool pattern) {
  nec::Model model;
  model.wires.push_back({{0, -5, 10}, {0, 5, 10}, 11, 0.001});
  model.sweep = nec::Sweep{12.0, 0.25, count};
  if (pattern) model.pattern = nec::Pattern{14.2, 19, 12, 0, 0, 10, 30};
  return model;
}

TEST(SplitRun, SharesTheSweepInOrderWithThePatternAsOneMoreFrequencyAtTheEnd) {
  struct Case {
    int count;
    bool pattern;
    int processes;
    std::vector<int> want_sweeps;  // frequencies of each run's sweep; 0 for none
  };
  const Case kCases[] = {
      {61, true, 4, {16, 16, 15, 14}},  // 62 frequencies: 16, 16, 15, 15 less the pattern
      {9, true, 15, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},  // one a process, the pattern alone
      {9, true, 1, {9}},
      {9, false, 2, {5, 4}},
      {2, true, 2, {2, 0}},  // 3 frequencies: 2, then 1 that is the pattern
      {3, true, 0, {3}},     // no processor count is taken as one
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.count << " over " << c.processes);
    const nec::Model model = SweptModel(c.count, c.pattern);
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
  const std::vector<nec::Model> runs = nec::SplitRun(model, 3);  // sweeps of 2, 2, 1 + pattern
  const nec::ReadResult joined =
      nec::JoinRuns(runs, {Reported({12.0, 12.25}, false), Reported({12.5, 12.75}, false),
                           Reported({13.0, 14.2}, true)});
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
      {Reported({12.0, 12.25}, false), Reported({12.5}, false), Reported({13.0, 14.2}, true)});
  EXPECT_FALSE(joined.output);
  EXPECT_EQ(joined.error, "the engine reported 1 of 2 frequencies");
}

}  // namespace
