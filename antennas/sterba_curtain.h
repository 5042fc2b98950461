#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The Sterba curtain: a closed loop of collinear and parallel half-wave sections.
struct SterbaCurtainResult {
  // A, the quarter-wave end sections: 234 / f.
  double end_section_feet;
  // B, the half-wave sections along its top and bottom wires: 468 / f. The curtain is as high as
  // one, so its height C shows this value too.
  double half_wave_section_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
SterbaCurtainResult SterbaCurtain(double frequency_mhz);

// The closed loop in the y-z plane: rows A, B, B, A at the bottom (at the height) and at the
// top (C above it), the sides C, and at each of the three joints a phasing line of two wires
// 5 cm apart down the curtain, crossed near the bottom; fed at the bottom of the centre line.
// Free space by default.
nec::Model SterbaCurtainModel(double frequency_mhz, const SterbaCurtainResult& sterba,
                              const ModelOptions& options);

class SterbaCurtainDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

}  // namespace antennas
