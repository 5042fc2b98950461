#pragma once

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// The two folded dipoles flat along y, their conductors 12.5 mm apart: B at x = 0 fed at the
// centre of its inner conductor, A at x = C, and a crossed air line of length C between the
// centres of their inner conductors; free space by default.
nec::Model ZLSpecialModel(double frequency_mhz, const ModelOptions& options);

}  // namespace antennas
