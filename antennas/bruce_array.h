#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The Bruce array: a meander of quarter-wave sections, horizontal and vertical in turn.
struct BruceArrayResult {
  // A, a quarter wave of wire, 234 / f: the length of every horizontal section, and of every
  // vertical one (B) too.
  double section_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
BruceArrayResult BruceArray(double frequency_mhz);

// The wire as the sketch draws it, in the y-z plane: up B, along A, down B, along the lower A
// fed at its centre, up B, along A, down B; the lower portion at the height, free space by
// default.
nec::Model BruceArrayModel(double frequency_mhz, const BruceArrayResult& bruce,
                           const ModelOptions& options);

class BruceArrayDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

}  // namespace antennas
