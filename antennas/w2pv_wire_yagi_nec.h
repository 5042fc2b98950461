#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The yagi along y: reflector behind at x = -spacing, the driven element at x = 0 fed at its
// centre, the director ahead at x = +spacing, of #14 wire, in free space by default.
nec::Model W2PVWireYagiModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
