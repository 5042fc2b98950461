#pragma once

#include "figures/summary.h"
#include "nec/model.h"
#include "nec/output.h"

namespace figures {

// The second segmentation is this many times as fine as the model's own: segments about twice
// as long, which costs about a quarter of the model's time to fill and an eighth to solve.
inline constexpr double kSecondSegmentation = 0.5;

// The model's runs thinned for the uncertainty: every other frequency of its sweep (from the
// first) and every other direction of its pattern each way (from the first), so that the second
// segmentation costs about an eighth of the model's own run. ThinnedOutput takes from a run of
// `model` what a run of ThinnedRun(model) would have given.
nec::Model ThinnedRun(nec::Model model);
nec::Output ThinnedOutput(const nec::Model& model, const nec::Output& output);

// The uncertainty of the figures of `fine` from `coarse`, the same model cut at
// kSecondSegmentation, both summarised from their first runs alone (before any refinement, so
// that the two share the sampling of their sweeps and patterns): how far each figure moved
// between them. The engine's figures converge about in step with the segments' length
// (f = f0 + c h), so that is about how far the model's figure is from a converged one, and
// tripling the segments moves it by about two thirds of that (0.5 to 1.3 times it over the
// designs); pieces of one segment, which no coarser cut can show, move with tripling alone. A
// resonance or an SWR-2 edge that one of the two runs lacks (or that is the sweep's end) has
// none.
Uncertainty UncertaintyOf(const Summary& fine, const Summary& coarse);

}  // namespace figures
