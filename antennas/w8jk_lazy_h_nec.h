#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The two dipoles of 2A along y, flat at one height, at x = -B/2 and x = +B/2; fed at x = 0
// through two lines of 300 ohm, B/2 long each, one of them crossed (the half twist); free space
// by default.
nec::Model W8JKLazyHModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
