#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The curtain in the y-z plane: the top wire of 2A along y at the height of its lower ends plus
// B, three verticals B down from it, and a short wire from the ground up to the centre vertical
// carrying the feed; over perfect ground by default.
nec::Model BobtailCurtainModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
