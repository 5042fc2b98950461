#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// One wire of twice A along y, fed at its centre; free space by default.
nec::Model ExtendedDoubleZeppModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
