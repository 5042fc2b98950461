#include "engine/model_run.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "engine/cost.h"
#include "engine/split.h"
#include "nec/deck.h"

namespace engine {

namespace {

// Further runs of the engine are worth it when they make the busiest run less busy by at least
// half the work they add: a share of a sweep adds none, but a pattern's slice solves the whole
// matrix again, so slicing a light pattern only sets more processes on the same work (the
// rhombic's finer pattern would take 15 matrices of 1494 segments for a gain of 0.3 % each).
constexpr double kWorthAdded = 0.5;

// How long a run of the engine takes: its sweep's frequencies and its pattern's own frequency
// with the pattern's weight, each as long as a frequency of its segments takes (PatternWeight's
// measure of one), so that a model cut coarser weighs less beside the others.
double Work(const nec::Model& run) {
  double segments = 0;
  for (const nec::Wire& wire : run.wires) segments += wire.segments;
  const double frequency = 5.5 * segments + 0.007 * segments * segments;
  return ((run.sweep ? run.sweep->count : 0) + (run.pattern ? 1 + PatternWeight(run) : 0)) *
         frequency;
}

// How long the runs `model` is split into over `processes` take, queued on them: the busiest
// run, or an even share of them all where there are more runs than processes (as over a real
// ground); and the work of them all.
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
  split.busiest = std::max(split.busiest, split.all / std::max(processes, 1));
  return split;
}

// The decks of the runs in the order the queue is to start them: the busiest first, so that the
// light ones fill in about them at the end; `order[k]` is the run whose deck is k-th.
struct Queue {
  std::vector<std::string> decks;
  std::vector<std::size_t> order;
};
Queue Queued(const std::vector<nec::Model>& runs) {
  Queue queue;
  queue.order.resize(runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) queue.order[i] = i;
  std::stable_sort(queue.order.begin(), queue.order.end(),
                   [&runs](std::size_t a, std::size_t b) { return Work(runs[a]) > Work(runs[b]); });
  for (const std::size_t i : queue.order) queue.decks.push_back(nec::Deck(runs[i]));
  return queue;
}

// What a single run of each model would have given, from `outputs`, those of its runs `all`
// (each model's `parts` of them in turn); or why one cannot be joined.
std::string JoinEach(const std::vector<nec::Model>& all, const std::vector<std::size_t>& parts,
                     std::vector<nec::Output> outputs, std::vector<nec::Output>& joined) {
  std::size_t first = 0;
  for (const std::size_t count : parts) {
    const auto runs = all.begin() + static_cast<std::ptrdiff_t>(first);
    const auto output = outputs.begin() + static_cast<std::ptrdiff_t>(first);
    const auto size = static_cast<std::ptrdiff_t>(count);
    nec::ReadResult whole =
        JoinRuns(std::vector<nec::Model>(runs, runs + size),
                 std::vector<nec::Output>(std::make_move_iterator(output),
                                          std::make_move_iterator(output + size)));
    if (!whole.output) return whole.error;
    joined.push_back(std::move(*whole.output));
    first += count;
  }
  return "";
}

// Runs the models together, each split over its share of the processes, every run in one queue.
EngineRun RunTogether(const std::vector<nec::Model>& models, const std::vector<int>& shares,
                      const EngineSettings& settings) {
  std::vector<nec::Model> all;
  std::vector<std::size_t> parts;
  int frequencies = 0;
  for (std::size_t i = 0; i < models.size(); ++i) {
    std::vector<nec::Model> split = SplitRun(models[i], shares[i]);
    parts.push_back(split.size());
    all.insert(all.end(), split.begin(), split.end());
    frequencies += FrequencyCount(models[i]);
  }
  const Queue queue = Queued(all);
  EngineRun run = RunDecks(queue.decks, frequencies, settings);
  if (run.kind != EngineRun::Kind::kDone) return run;
  std::vector<nec::Output> outputs(all.size());
  for (std::size_t k = 0; k < queue.order.size(); ++k) {
    outputs[queue.order[k]] = std::move(run.outputs[k]);
  }
  std::vector<nec::Output> joined;
  if (const std::string error = JoinEach(all, parts, std::move(outputs), joined); !error.empty()) {
    run.kind = EngineRun::Kind::kFailed;
    run.message = std::string(kEngineProgram) + ": " + error;
    run.outputs.clear();
    return run;
  }
  run.outputs = std::move(joined);
  return run;
}

// The processes the models' runs are split for: those that may run at once, which the memory
// may make fewer than the processors. A split for more would only slice the pattern into more
// runs, each solving the matrix again, that wait for each other; the figures are the same
// either way.
int SplitProcesses(const std::vector<nec::Model>& models, const EngineSettings& settings) {
  int segments = 0;
  for (const nec::Model& model : models)
    segments = std::max(segments, DeckSegments(nec::Deck(model)));
  return RunsAtOnce(segments, settings);
}

}  // namespace

EngineRun RunModel(const nec::Model& model, const EngineSettings& settings) {
  return RunTogether({model}, {SplitProcesses({model}, settings)}, settings);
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
  if (models.empty()) return {EngineRun::Kind::kDone, {}, "", 0};
  return RunTogether(models, ShareProcesses(models, SplitProcesses(models, settings)), settings);
}

}  // namespace engine
