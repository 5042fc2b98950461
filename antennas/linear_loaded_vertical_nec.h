#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The radiator C upright at x = 0, the hairpin's B and A beside it at 3 inches and 6 inches
// in x, joined at the foot of C and B and at the top of B and A; a short wire from the ground to
// the foot of A carries the feed. #14 wire, over perfect ground by default.
nec::Model LinearLoadedVerticalModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
