#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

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

// The two folded dipoles flat along y, their conductors 12.5 mm apart: B at x = 0 fed at the
// centre of its inner conductor, A at x = C, and a crossed air line of length C between the
// centres of their inner conductors; free space by default.
nec::Model ZLSpecialModel(double frequency_mhz, const ZLSpecialResult& zl,
                          const ModelOptions& options);

class ZLSpecialDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

// What a builder cuts to tune the ZL-Special, both folded dipoles (both are driven, through the
// phasing line, so that cutting B alone would upset their phasing: below 7 MHz it costs the
// front-to-back more than 3 dB), and the dimensions its screen shows.
CutDimensions ZLSpecialCut(const ZLSpecialResult& zl);

}  // namespace antennas
