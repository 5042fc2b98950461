#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The W8JK or lazy H: two parallel dipoles, one above the other, joined at their centres by a
// phasing line with a half twist and fed halfway along it.
struct W8JKLazyHResult {
  // A, each half of a dipole: 413 / f.
  double dipole_half_feet;
  // B, the spacing between the dipoles, which is also the length of the phasing line, about an
  // eighth of a wave: 119 / f.
  double spacing_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
W8JKLazyHResult W8JKLazyH(double frequency_mhz);

// The two dipoles of 2A along y, flat at one height, at x = -B/2 and x = +B/2; fed at x = 0
// through two lines of 300 ohm, B/2 long each, one of them crossed (the half twist); free space
// by default.
nec::Model W8JKLazyHModel(double frequency_mhz, const W8JKLazyHResult& w8jk,
                          const ModelOptions& options);

class W8JKLazyHDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

}  // namespace antennas
