#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The five elements along y, the shortest A at x = 0 and fed at its centre, the longer ones
// behind it at the spacings; crossed lines of the computed impedance join neighbouring centres.
// The sweep runs across the band; free space by default.
nec::Model LogPeriodicYagiModel(double lowest_mhz, double highest_mhz, const ModelOptions& options);

}  // namespace antennas
