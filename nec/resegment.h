#pragma once

#include <vector>

#include "nec/model.h"

namespace nec {

// The lengths of a wire's segments from its `from` end: a taper's growing by its ratio from the
// wire's end inward, equal ones between.
std::vector<double> SegmentLengths(const Wire& wire);

// `model` cut `factor` times as finely (0.5: segments about twice as long), by the rule the
// designs are cut by at that density, for a second solution that shows how far the figures
// still move with the segmentation. Each wire's equal segments are scaled, an odd count staying
// odd so that a centre stays a segment's centre; a taper keeps its shortest segment (the short
// piece it meets) and grows by its ratio until a segment of the new length may follow, and the
// equal segments are never more than that ratio times the taper's longest. The feed, the lines
// and the loads move to the segment that holds the centre of the one they were on; a wire keeps
// at least one segment.
Model Resegmented(const Model& model, double factor);

// `model` with every segment cut in three, as a check of its convergence: each wire's count
// tripled, a taper's ratio the cube root of its own (so that it spans the same lengths), and the
// feed, the lines and the loads on the middle third of their segment, whose centre is the one's
// they were on.
Model Tripled(Model model);

}  // namespace nec
