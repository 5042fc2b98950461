#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The extended double Zepp: a centre-fed wire of two equal halves.
struct ExtendedDoubleZeppResult {
  double half_feet;  // A, each half: 0.64 of the wavelength in feet
};

// (984 / f) * 0.64, divided before it is multiplied: 44.349... ft at 14.2 MHz.
ExtendedDoubleZeppResult ExtendedDoubleZepp(double frequency_mhz);

// One wire of twice A along y, fed at its centre; free space by default.
nec::Model ExtendedDoubleZeppModel(double frequency_mhz, const ExtendedDoubleZeppResult& zepp,
                                   const ModelOptions& options);

class ExtendedDoubleZeppDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

}  // namespace antennas
