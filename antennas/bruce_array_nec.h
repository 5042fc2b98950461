#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The wire as the sketch draws it, in the y-z plane: up B, along A, down B, along the lower A
// fed at its centre, up B, along A, down B; the lower portion at the height, free space by
// default.
nec::Model BruceArrayModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
