#pragma once

#include "console/screen.h"

namespace antennas {

// The ZL-Special: two folded dipoles fed through a phasing line with one crossover, the main lobe
// towards the shorter element.
struct ZLSpecialResult {
  // A, the upper folded dipole, the element on the side of the main lobe: 447.3 / f.
  double upper_feet;
  // B, the lower folded dipole, which carries the feed point at its centre: 475.7 / f.
  double lower_feet;
  // C, the spacing between the two elements, an eighth of a wave: 119.3 / f.
  double spacing_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
ZLSpecialResult ZLSpecial(double frequency_mhz);

class ZLSpecialDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace antennas
