#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The 2 x 2 dipole curtain: two rows of two half-wave dipoles.
struct DipoleCurtainResult {
  // A, each half of the four dipoles, a quarter wave: 234 / f.
  double dipole_half_feet;
  // V, the vertical spacing of the two rows, a half wave: 468 / f.
  double row_spacing_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
DipoleCurtainResult DipoleCurtain(double frequency_mhz);

// Four dipoles of 2A along y in the y-z plane, two to a row with an end gap of 2.5 inches, the
// rows V apart; 450-ohm lines join each column's dipoles at its middle and the columns at the
// feed between them. Free space by default.
nec::Model DipoleCurtainModel(double frequency_mhz, const DipoleCurtainResult& curtain,
                              const ModelOptions& options);

class DipoleCurtainDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

// What a builder cuts to tune the curtain, its four dipoles (A), and the dimensions its screen
// shows.
CutDimensions DipoleCurtainCut(const DipoleCurtainResult& curtain);

}  // namespace antennas
