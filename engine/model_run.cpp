#include "engine/model_run.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/split.h"
#include "nec/deck.h"

namespace engine {

namespace {

// Further runs of the engine are worth it when they make the busiest run less busy by at least
// half the work they add: a share of a sweep adds none, but a pattern's slice solves the whole
// matrix again, so slicing a light pattern only sets more processes on the same work (the
// rhombic's finer pattern would take 15 matrices of 1494 segments for a gain of 0.3 % each).
constexpr double kWorthAdded = 0.5;

// How long a run of the engine takes, in frequencies: its sweep's, and its pattern's own
// frequency with the pattern's weight.
double Work(const nec::Model& run) {
  return (run.sweep ? run.sweep->count : 0) + (run.pattern ? 1 + PatternWeight(run) : 0);
}

// The work of the busiest of the runs `model` is split into over `processes`, and of them all.
struct Split {
  double busiest = 0;
  double all = 0;
};
Split Shared(const nec::Model& model, int processes) {
  Split split;
  for (const nec::Model& run : SplitRun(model, processes)) {
    split.busiest = std::max(split.busiest, Work(run));
    split.all += Work(run);
  }
  return split;
}

double Busiest(const nec::Model& model, int processes) { return Shared(model, processes).busiest; }

// Runs the models all at once, each split over its share of the processes.
EngineRun RunTogether(const std::vector<nec::Model>& models, const std::vector<int>& shares,
                      const EngineSettings& settings) {
  std::vector<std::vector<nec::Model>> runs;
  std::vector<std::string> decks;
  int frequencies = 0;
  for (std::size_t i = 0; i < models.size(); ++i) {
    runs.push_back(SplitRun(models[i], shares[i]));
    for (const nec::Model& run : runs.back()) decks.push_back(nec::Deck(run));
    frequencies += FrequencyCount(models[i]);
  }
  EngineRun run = RunDecks(decks, frequencies, settings);
  if (run.kind != EngineRun::Kind::kDone) return run;
  std::vector<nec::Output> joined;
  auto next = run.outputs.begin();
  for (const std::vector<nec::Model>& parts : runs) {
    const auto end = next + static_cast<std::ptrdiff_t>(parts.size());
    nec::ReadResult whole = JoinRuns(parts, std::vector<nec::Output>(next, end));
    next = end;
    if (!whole.output) {
      run.kind = EngineRun::Kind::kFailed;
      run.message = std::string(kEngineProgram) + ": " + whole.error;
      run.outputs.clear();
      return run;
    }
    joined.push_back(std::move(*whole.output));
  }
  run.outputs = std::move(joined);
  return run;
}

}  // namespace

EngineRun RunModel(const nec::Model& model, const EngineSettings& settings) {
  return RunTogether({model}, {std::max(settings.processes, 1)}, settings);
}

std::vector<int> ShareProcesses(const std::vector<nec::Model>& models, int processes) {
  std::vector<int> shares(models.size(), 1);
  std::vector<Split> splits;
  splits.reserve(models.size());
  for (const nec::Model& model : models) splits.push_back(Shared(model, 1));
  const auto worth = [](const Split& now, const Split& then) {
    return then.busiest < now.busiest &&
           now.busiest - then.busiest >= kWorthAdded * (then.all - now.all);
  };
  int left = processes - static_cast<int>(models.size());
  while (left > 0) {
    const std::size_t most = static_cast<std::size_t>(
        std::max_element(splits.begin(), splits.end(),
                         [](const Split& a, const Split& b) { return a.busiest < b.busiest; }) -
        splits.begin());
    // The busiest model is what the others wait for: when no number of further runs helps it
    // enough, none helps at all. One more may not help where two do (4 frequencies over 3 runs
    // are as busy as over 2).
    int more = 1;
    while (more <= left && !worth(splits[most], Shared(models[most], shares[most] + more))) {
      ++more;
    }
    if (more > left) break;
    shares[most] += more;
    splits[most] = Shared(models[most], shares[most]);
    left -= more;
  }
  return shares;
}

EngineRun RunModels(const std::vector<nec::Model>& models, const EngineSettings& settings) {
  // In turns, the busiest first, so that each turn runs models of about the same work.
  std::vector<std::size_t> order(models.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&models](std::size_t a, std::size_t b) {
    return Busiest(models[a], 1) > Busiest(models[b], 1);
  });
  EngineRun all;
  all.kind = EngineRun::Kind::kDone;
  all.outputs.resize(models.size());
  const std::size_t at_once = static_cast<std::size_t>(std::max(settings.processes, 1));
  for (std::size_t first = 0; first < order.size(); first += at_once) {
    const std::size_t end = std::min(first + at_once, order.size());
    std::vector<nec::Model> turn;
    for (std::size_t i = first; i < end; ++i) turn.push_back(models[order[i]]);
    EngineRun run = RunTogether(turn, ShareProcesses(turn, settings.processes), settings);
    if (run.kind != EngineRun::Kind::kDone) return run;
    for (std::size_t i = first; i < end; ++i) {
      all.outputs[order[i]] = std::move(run.outputs[i - first]);
    }
  }
  return all;
}

}  // namespace engine
