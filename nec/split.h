#pragma once

#include <vector>

#include "nec/model.h"
#include "nec/output.h"

namespace nec {

// The runs of the engine that together report what one run of `model` reports, at most
// `processes` of them, to run at once. The sweep's frequencies are shared out in order, in
// shares that differ by at most one; the pattern counts as one more frequency and goes with the
// last share. A 61-frequency sweep with its pattern over 4 processes gives sweeps of 16, 16, 15
// and 14 frequencies, the last run adding the pattern. One process, or a model with nothing to
// share, gives the model itself.
std::vector<Model> SplitRun(const Model& model, int processes);

// The number of frequencies a run of `model` reports a feed for: the sweep's, and one more for
// the pattern.
int FrequencyCount(const Model& model);

// What one run of the whole model would have reported, from the outputs of the runs SplitRun
// gave, in their order: the wire table of the first, every sweep feed in order, then the
// pattern's feed and its gains. A run that reported another number of feeds than it was asked
// for gives an error instead.
ReadResult JoinRuns(const std::vector<Model>& runs, const std::vector<Output>& outputs);

}  // namespace nec
