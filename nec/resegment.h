#pragma once

#include <vector>

#include "nec/model.h"

namespace nec {

// The lengths of a wire's segments from its `from` end: a taper's growing by its ratio from the
// wire's end inward, equal ones between.
std::vector<double> SegmentLengths(const Wire& wire);

// `model` cut `factor` times as finely (0.5: segments about twice as long; 3: each about in
// three), for a second solution that shows how far the figures still move with the
// segmentation. Each stretch of equal segments and each taper gets about `factor` times its
// count, an odd count staying odd so that a centre stays a segment's centre, and a taper grows
// as much along its length as it did (its ratio to the power of the old count over the new). The
// feed, the lines and the loads move to the segment that holds the centre of the one they were
// on; a wire keeps at least one segment.
Model Resegmented(const Model& model, double factor);

}  // namespace nec
