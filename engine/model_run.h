#pragma once

#include <vector>

#include "engine/engine.h"
#include "nec/model.h"

namespace engine {

// Runs `model` split by SplitRun for `settings.processes`, the runs queued on that many
// processes, the busiest first, and joins what they report: when it is done, `outputs` holds the
// one output a single run of the whole model would have given (over a real ground, with each
// frequency run alone).
EngineRun RunModel(const nec::Model& model, const EngineSettings& settings);

// How many processes each of `models` is split for when they all run together on `processes`:
// one each, then further ones to the model that takes longest (its busiest run in frequencies
// weighed by the time a frequency of its segments takes, a pattern weighing PatternWeight more, or
// its even share of its runs where it has more runs than processes), as long as they make it take
// less by at least half the work they add (a pattern's slice solves the matrix again; a share of a
// sweep adds nothing). Three sweeps of 4 frequencies over 15 take 4 each, and a pattern of 19 by 6
// directions on 11 segments beside them two slices. More models than processes take one each.
std::vector<int> ShareProcesses(const std::vector<nec::Model>& models, int processes);

// Runs each of `models` as RunModel does, split for the shares ShareProcesses gives them, all
// their runs in one queue on `settings.processes` processes, the busiest first. When it is done,
// `outputs` holds, in the models' order, what a single run of each whole model would have given;
// otherwise it says why the first run in the queue that did not end well failed.
EngineRun RunModels(const std::vector<nec::Model>& models, const EngineSettings& settings);

}  // namespace engine
