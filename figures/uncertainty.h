#pragma once

#include "figures/summary.h"

namespace figures {

// The second segmentation is this many times as fine as the model's own: segments about twice
// as long, which costs about a quarter of the model's time to fill and an eighth to solve.
inline constexpr double kSecondSegmentation = 0.5;

// What tripling a model's segments moves its figures by, for what halving them moves them by:
// the engine's figures converge about in step with the segments' length (f = f0 + c h), so
// that halving moves a figure by c h and tripling by 2/3 c h.
inline constexpr double kTriplingShare = 2.0 / 3;

// The uncertainty of the figures of `fine` from `coarse`, the same model cut at
// kSecondSegmentation, both summarised from their first runs alone (before any refinement, so
// that the two share the sampling of their sweeps and patterns): kTriplingShare of how far each
// figure moved between them. A resonance or an SWR-2 edge that one of the two runs lacks (or that
// is the sweep's end) has none.
Uncertainty UncertaintyOf(const Summary& fine, const Summary& coarse);

}  // namespace figures
