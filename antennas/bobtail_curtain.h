#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The bobtail curtain: three quarter-wave verticals hanging from a top wire, the centre one fed
// at its lower end against ground.
struct BobtailCurtainResult {
  // A, each section of the top wire between neighbouring verticals, about a half wave: 473 / f.
  double top_section_feet;
  // B, each vertical, about a quarter wave: 225 / f.
  double vertical_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
BobtailCurtainResult BobtailCurtain(double frequency_mhz);

// The curtain in the y-z plane: the top wire of 2A along y at the height of its lower ends plus
// B, three verticals B down from it, and a short wire from the ground up to the centre vertical
// carrying the feed; over perfect ground by default.
nec::Model BobtailCurtainModel(double frequency_mhz, const BobtailCurtainResult& bobtail,
                               const ModelOptions& options);

class BobtailCurtainDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

// What a builder cuts to tune the bobtail, its verticals B, and the dimensions its screen shows.
CutDimensions BobtailCurtainCut(const BobtailCurtainResult& bobtail);

}  // namespace antennas
