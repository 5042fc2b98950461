#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The two-element quad: a fed square loop and an unfed one behind it.
struct TwoElementQuadResult {
  // A, each side of the fed loop: 250 / f.
  double fed_side_feet;
  // B, each side of the unfed loop behind it: 262 / f.
  double rear_side_feet;
  // The distance between the loops: 0.2 of the wavelength in feet, (984 / f) * 0.2, divided
  // before it is multiplied.
  double spacing_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
TwoElementQuadResult TwoElementQuad(double frequency_mhz);

// Two square loops in y-z planes, their centres at the height: the fed loop of side A at x = 0
// with the feed at the centre of its lower side, the loop of side B behind it at x = -spacing.
// Free space by default.
nec::Model TwoElementQuadModel(double frequency_mhz, const TwoElementQuadResult& quad,
                               const ModelOptions& options);

class TwoElementQuadDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

// What a builder cuts to tune the quad, the fed loop A, and the dimensions its screen shows.
CutDimensions TwoElementQuadCut(const TwoElementQuadResult& quad);

}  // namespace antennas
