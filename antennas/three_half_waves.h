#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The three-element collinear: two outer half-wave elements and a centre half wave fed between
// its two quarter-wave halves, the elements joined by shorted quarter-wave stubs of twinlead.
struct ThreeHalfWavesResult {
  // A, each outer element, a half wave: 468 / f.
  double outer_feet;
  // B, each half of the centre element, a quarter wave: 234 / f. The phasing stubs C are the same
  // electrical quarter wave, so their line shows this value too.
  double centre_half_feet;
};

// Every length of the design for a frequency in MHz, in feet at full precision.
ThreeHalfWavesResult ThreeHalfWaves(double frequency_mhz);

// The collinear along y: A, then 2B fed at its centre, then A, each pair of neighbours joined
// by a stub C of two wires 12.5 mm apart hanging down and shorted at the bottom; free space by
// default.
nec::Model ThreeHalfWavesModel(double frequency_mhz, const ThreeHalfWavesResult& collinear,
                               const ModelOptions& options);

class ThreeHalfWavesDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

// What a builder cuts to tune the collinear, its elements A and B (the stubs C keep theirs),
// and the dimensions its screen shows.
CutDimensions ThreeHalfWavesCut(const ThreeHalfWavesResult& collinear);

}  // namespace antennas
