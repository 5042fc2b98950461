#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The linear loaded vertical: a radiator above a hairpin of two parallel wires.
struct LinearLoadedVerticalResult {
  // A and B, each wire of the hairpin (13.5 electrical degrees): 35.1 / f.
  double hairpin_wire_feet;
  // C, the vertical radiator above the hairpin's foot (63 electrical degrees): 163.8 / f.
  double radiator_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
LinearLoadedVerticalResult LinearLoadedVertical(double frequency_mhz);

// The radiator C upright at x = 0, the hairpin's B and A beside it at 3 inches and 6 inches
// in x, joined at the foot of C and B and at the top of B and A; a short wire from the ground to
// the foot of A carries the feed. #14 wire, over perfect ground by default.
nec::Model LinearLoadedVerticalModel(double frequency_mhz,
                                     const LinearLoadedVerticalResult& vertical,
                                     const ModelOptions& options);

class LinearLoadedVerticalDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

// What a builder cuts to tune the vertical, its radiator C, and the dimensions its screen shows.
CutDimensions LinearLoadedVerticalCut(const LinearLoadedVerticalResult& vertical);

}  // namespace antennas
