#include "nec/split.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace nec {

int FrequencyCount(const Model& model) {
  return (model.sweep ? model.sweep->count : 0) + (model.pattern ? 1 : 0);
}

double PatternWeight(const Model& model) {
  if (!model.pattern) return 0;
  double segments = 0;
  for (const Wire& wire : model.wires) segments += wire.segments;
  const double directions =
      static_cast<double>(model.pattern->theta_count) * model.pattern->phi_count;
  return directions / (8.3 * segments + 0.0074 * segments * segments);
}

namespace {

// A copy of `model` with only `count` of its sweep's frequencies from the `first`-th, and its
// pattern only when asked for.
Model Part(const Model& model, int first, int count, bool pattern) {
  Model part = model;
  part.sweep.reset();
  if (count > 0) {
    const Sweep& whole = *model.sweep;
    part.sweep = Sweep{whole.first_mhz + first * whole.step_mhz, whole.step_mhz, count};
  }
  if (!pattern) part.pattern.reset();
  return part;
}

}  // namespace

std::vector<Model> SplitRun(const Model& model, int processes) {
  const int count = model.sweep ? model.sweep->count : 0;
  const int runs = std::min(std::max(processes, 1), std::max(FrequencyCount(model), 1));
  if (runs == 1) return {model};
  // The pattern's run takes the last frequencies that bring its work up to an even share.
  int with_pattern = 0;
  if (model.pattern) {
    const double weight = PatternWeight(model);
    const double share = (count + weight) / runs;
    with_pattern = std::clamp(static_cast<int>(std::lround(share - weight)), 0, count);
  }
  const int rest = count - with_pattern;
  const int sweep_runs = std::min(model.pattern ? runs - 1 : runs, rest);
  std::vector<Model> split;
  int next = 0;  // the first sweep frequency not yet given out
  for (int run = 0; run < sweep_runs; ++run) {
    const int frequencies = rest / sweep_runs + (run < rest % sweep_runs ? 1 : 0);
    split.push_back(Part(model, next, frequencies, false));
    next += frequencies;
  }
  if (model.pattern) split.push_back(Part(model, next, with_pattern, true));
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
