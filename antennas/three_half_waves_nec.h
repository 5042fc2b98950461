#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The collinear along y: A, then 2B fed at its centre, then A, each pair of neighbours joined
// by a stub C of two wires 12.5 mm apart hanging down and shorted at the bottom; free space by
// default.
nec::Model ThreeHalfWavesModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
