#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// Two square loops in y-z planes, their centres at the height: the fed loop of side A at x = 0
// with the feed at the centre of its lower side, the loop of side B behind it at x = -spacing.
// Free space by default.
nec::Model TwoElementQuadModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
