#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The four legs flat at the computed height, the feed corner at x = 0 and the terminated one
// ahead on +x, each leg at half angle b to the x axis; a short wire across each of those corners
// carries the feed and the 800-ohm resistor. Over average ground by default.
nec::Model RhombicModel(double frequency_mhz, double wave_angle_degrees,
                        const ModelOptions& options);

}  // namespace antennas
