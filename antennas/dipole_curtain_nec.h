#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// Four dipoles of 2A along y in the y-z plane, two to a row with an end gap of 2.5 inches, the
// rows V apart; 450-ohm lines join each column's dipoles at its middle and the columns at the
// feed between them. Free space by default.
nec::Model DipoleCurtainModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
