#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The closed loop in the y-z plane: rows A, B, B, A at the bottom (at the height) and at the
// top (C above it), the sides C, and at each of the three joints a phasing line of two wires
// 5 cm apart down the curtain, crossed near the bottom; fed at the bottom of the centre line.
// Free space by default.
nec::Model SterbaCurtainModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
