#pragma once

#include <optional>
#include <vector>

#include "nec/model.h"
#include "nec/output.h"

namespace figures {

// The model's sweep run in two turns: every kFirstTurnStep-th frequency from the first, with the
// pattern, then the others. The first turn shows roughly where the sweep's crossings and the
// pattern's maximum lie, so that the runs that check them can go with the second.
inline constexpr int kFirstTurnStep = 4;

struct SweepTurns {
  nec::Model first;
  // The others, each every kFirstTurnStep-th frequency from the next of the first's; none for a
  // model without a sweep, or with too few frequencies to be worth a second turn.
  std::vector<nec::Model> rest;
};
SweepTurns SplitTurns(const nec::Model& model);

// What one run of `model` would have given, from the outputs of its turns (`first`, and `rest`
// in order): the first's wire table and pattern, the sweep's feeds in their order. None where a
// turn reported another number of feeds than it was asked for.
std::optional<nec::Output> JoinTurns(const nec::Model& model, const SweepTurns& turns,
                                     const nec::Output& first,
                                     const std::vector<nec::Output>& rest);

}  // namespace figures
