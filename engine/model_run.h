#pragma once

#include <vector>

#include "engine/engine.h"
#include "nec/model.h"

namespace engine {

// Runs `model` with its sweep shared out over `settings.processes` runs of the engine at once,
// and joins what they report: when it is done, `outputs` holds the one output a single run of the
// whole model would have given.
EngineRun RunModel(const nec::Model& model, const EngineSettings& settings);

// How many runs of the engine each of `models` is shared over when they all run at once on
// `processes` (at most as many models as processes): one each, then further ones to the model
// whose busiest run (in frequencies, a pattern weighing PatternWeight more) is the busiest of
// all, as long as they make it less busy by at least half the work they add (a pattern's slice
// solves the matrix again; a share of a sweep adds nothing). Three sweeps of 4 frequencies over
// 15 take 4 each, and a pattern of 19 by 6 directions on 11 segments beside them two slices.
std::vector<int> ShareProcesses(const std::vector<nec::Model>& models, int processes);

// Runs each of `models` as RunModel does, all at once with the processes shared among them by
// ShareProcesses; more models than processes run in turns of as many as there are processes,
// the busiest models first, so that each turn's are alike. When it is done, `outputs` holds, in
// the models' order, what a single run of each whole model would have given; the first run that
// fails or is interrupted ends it.
EngineRun RunModels(const std::vector<nec::Model>& models, const EngineSettings& settings);

}  // namespace engine
