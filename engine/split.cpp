#include "engine/split.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

int FrequencyCount(const nec::Model& model) {
  return (model.sweep ? model.sweep->count : 0) + (model.pattern ? 1 : 0);
}

double PatternWeight(const nec::Model& model) {
  if (!model.pattern) return 0;
  double segments = model.deck ? model.deck->segments : 0;
  if (!model.deck) {
    for (const nec::Wire& wire : model.wires) segments += wire.segments;
  }
  const double directions =
      static_cast<double>(model.pattern->theta_count) * model.pattern->phi_count;
  return directions / (5.5 * segments + 0.007 * segments * segments);
}

namespace {

// A copy of `model` with only `count` of its sweep's frequencies from the `first`-th, and none
// of its pattern.
nec::Model SweepPart(const nec::Model& model, int first, int count) {
  nec::Model part = model;
  part.sweep.reset();
  part.pattern.reset();
  if (count > 0) {
    const nec::Sweep& whole = *model.sweep;
    part.sweep = nec::Sweep{whole.first_mhz + first * whole.step_mhz, whole.step_mhz, count};
  }
  return part;
}

// `count` frequencies of the sweep from the `first`-th, shared in order over at most `runs` runs
// in shares that differ by at most one.
void AddSweepRuns(const nec::Model& model, int first, int count, int runs,
                  std::vector<nec::Model>& split) {
  const int used = std::min(runs, count);
  for (int run = 0; run < used; ++run) {
    const int frequencies = count / used + (run < count % used ? 1 : 0);
    split.push_back(SweepPart(model, first, frequencies));
    first += frequencies;
  }
}

// The pattern's directions shared over `slices` runs by azimuth, in order: the engine lists
// them azimuth by azimuth, so the slices' gains follow each other as one run lists them.
void AddPatternSlices(const nec::Model& model, int slices, std::vector<nec::Model>& split) {
  const nec::Pattern& whole = *model.pattern;
  int first = 0;
  for (int slice = 0; slice < slices; ++slice) {
    nec::Model part = SweepPart(model, 0, 0);
    part.pattern = whole;
    part.pattern->phi_count = whole.phi_count / slices + (slice < whole.phi_count % slices ? 1 : 0);
    part.pattern->phi_first_degrees = whole.phi_first_degrees + first * whole.phi_step_degrees;
    first += part.pattern->phi_count;
    split.push_back(std::move(part));
  }
}

// How many runs the pattern is best shared over when it alone is more than an even share: the
// number that makes the busiest run, a slice (its own matrix and its part of the directions) or
// a run of the sweep, least busy.
int BestSlices(int count, double weight, int runs, int phi_count) {
  int best = 1;
  double best_busiest = 0;
  const int most = std::min(phi_count, count > 0 ? runs - 1 : runs);
  for (int slices = 1; slices <= most; ++slices) {
    const double sweep = count > 0 ? std::ceil(static_cast<double>(count) / (runs - slices)) : 0;
    const double busiest = std::max(1 + weight / slices, sweep);
    if (slices == 1 || busiest < best_busiest) {
      best = slices;
      best_busiest = busiest;
    }
  }
  return best;
}

// A further slice of a pattern solves the matrix again: it is worth it where it shortens the
// queue by at least half of that, so that a light pattern beside idle processes (the rhombic's)
// is not sliced for a few per cent.
constexpr double kSliceWorth = 0.5;

// How many runs a pattern at a frequency of its own is best shared over beside `count` runs of
// one frequency each, all of them queued on `processes`: the number that makes least the longer
// of a slice's run and an even share of the whole work, with kSliceWorth of a frequency for each
// slice.
int QueuedSlices(int count, double weight, int processes, int phi_count) {
  int best = 1;
  double best_time = 0;
  for (int slices = 1; slices <= std::min(phi_count, processes); ++slices) {
    const double time =
        std::max(1 + weight / slices, (count + slices + weight) / static_cast<double>(processes)) +
        kSliceWorth * slices;
    if (slices == 1 || time < best_time) {
      best = slices;
      best_time = time;
    }
  }
  return best;
}

// Over a real ground: every frequency of the sweep a run of its own, and the pattern's frequency
// alone, shared out by azimuth where that shortens the queue.
std::vector<nec::Model> EachFrequencyAlone(const nec::Model& model, int processes) {
  const int count = model.sweep ? model.sweep->count : 0;
  std::vector<nec::Model> split;
  AddSweepRuns(model, 0, count, count, split);
  if (model.pattern) {
    AddPatternSlices(model,
                     QueuedSlices(count, PatternWeight(model), processes, model.pattern->phi_count),
                     split);
  }
  return split;
}

}  // namespace

std::vector<nec::Model> SplitRun(const nec::Model& model, int processes) {
  const int count = model.sweep ? model.sweep->count : 0;
  const int limit = std::max(processes, 1);
  if (FrequencyCount(model) == 0) return {model};
  // A deck's ground of reflection coefficients keeps no tables between frequencies.
  const bool tables = !model.deck || model.deck->sommerfeld || model.deck->ground.empty();
  if (model.ground.kind == nec::GroundKind::kReal && tables) {
    return EachFrequencyAlone(model, limit);
  }
  if (limit == 1) return {model};
  std::vector<nec::Model> split;
  if (!model.pattern) {
    AddSweepRuns(model, 0, count, limit, split);
    return split;
  }
  const int runs = std::min(limit, count + model.pattern->phi_count);
  // The pattern's run does its own frequency's matrix and the pattern's directions.
  const double weight = PatternWeight(model);
  const double share = (count + 1 + weight) / runs;
  if (1 + weight <= share || model.pattern->phi_count == 1) {
    // It takes the sweep's last frequencies that bring it up to an even share.
    const int with_pattern =
        std::clamp(static_cast<int>(std::lround(share - 1 - weight)), 0, count);
    AddSweepRuns(model, 0, count - with_pattern, runs - 1, split);
    nec::Model last = SweepPart(model, count - with_pattern, with_pattern);
    last.pattern = model.pattern;
    split.push_back(std::move(last));
    return split;
  }
  const int slices = BestSlices(count, weight, runs, model.pattern->phi_count);
  AddSweepRuns(model, 0, count, runs - slices, split);
  AddPatternSlices(model, slices, split);
  return split;
}

nec::ReadResult JoinRuns(const std::vector<nec::Model>& runs,
                         const std::vector<nec::Output>& outputs) {
  if (runs.empty() || runs.size() != outputs.size()) return {std::nullopt, "no run to join"};
  nec::Output whole;
  whole.wires = outputs.front().wires;
  whole.segments = outputs.front().segments;
  // Mended only where every run's engine said so.
  whole.ground_mended = std::all_of(outputs.begin(), outputs.end(),
                                    [](const nec::Output& output) { return output.ground_mended; });
  std::vector<nec::FeedPoint> pattern_feed;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::vector<nec::FeedPoint>& feeds = outputs[i].feeds;
    const int want = FrequencyCount(runs[i]);
    if (static_cast<int>(feeds.size()) != want) {
      return {std::nullopt, "the engine reported " + std::to_string(feeds.size()) + " of " +
                                std::to_string(want) + " frequencies"};
    }
    const auto sweep_end = feeds.begin() + (runs[i].sweep ? runs[i].sweep->count : 0);
    whole.feeds.insert(whole.feeds.end(), feeds.begin(), sweep_end);
    if (!runs[i].pattern) continue;
    // Each slice of the pattern reports the same feed; the first is kept.
    if (pattern_feed.empty()) {
      pattern_feed.assign(sweep_end, feeds.end());
      whole.pattern_frequency_mhz = outputs[i].pattern_frequency_mhz;
    }
    whole.gains.insert(whole.gains.end(), outputs[i].gains.begin(), outputs[i].gains.end());
  }
  whole.feeds.insert(whole.feeds.end(), pattern_feed.begin(), pattern_feed.end());
  return {std::move(whole), ""};
}

}  // namespace engine
