#include "nec/split.h"

#include <algorithm>
#include <string>

namespace nec {

int FrequencyCount(const Model& model) {
  return (model.sweep ? model.sweep->count : 0) + (model.pattern ? 1 : 0);
}

std::vector<Model> SplitRun(const Model& model, int processes) {
  const int total = FrequencyCount(model);
  const int runs = std::min(std::max(processes, 1), std::max(total, 1));
  if (runs == 1) return {model};
  std::vector<Model> split;
  int next = 0;  // the first sweep frequency not yet given out
  for (int run = 0; run < runs; ++run) {
    const int share = total / runs + (run < total % runs ? 1 : 0);
    const bool last = run == runs - 1;
    const int frequencies = last && model.pattern ? share - 1 : share;
    Model part = model;
    part.sweep.reset();
    if (frequencies > 0) {
      const Sweep& whole = *model.sweep;
      part.sweep = Sweep{whole.first_mhz + next * whole.step_mhz, whole.step_mhz, frequencies};
    }
    if (!last) part.pattern.reset();
    next += frequencies;
    split.push_back(std::move(part));
  }
  return split;
}

ReadResult JoinRuns(const std::vector<Model>& runs, const std::vector<Output>& outputs) {
  if (runs.empty() || runs.size() != outputs.size()) return {std::nullopt, "no run to join"};
  Output whole;
  whole.wires = outputs.front().wires;
  std::vector<FeedPoint> pattern_feed;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::vector<FeedPoint>& feeds = outputs[i].feeds;
    const int want = FrequencyCount(runs[i]);
    if (static_cast<int>(feeds.size()) != want) {
      return {std::nullopt, "the engine reported " + std::to_string(feeds.size()) + " of " +
                                std::to_string(want) + " frequencies"};
    }
    const auto sweep_end = feeds.begin() + (runs[i].sweep ? runs[i].sweep->count : 0);
    whole.feeds.insert(whole.feeds.end(), feeds.begin(), sweep_end);
    if (runs[i].pattern) {
      pattern_feed.assign(sweep_end, feeds.end());
      whole.pattern_frequency_mhz = outputs[i].pattern_frequency_mhz;
      whole.gains = outputs[i].gains;
    }
  }
  whole.feeds.insert(whole.feeds.end(), pattern_feed.begin(), pattern_feed.end());
  return {std::move(whole), ""};
}

}  // namespace nec
