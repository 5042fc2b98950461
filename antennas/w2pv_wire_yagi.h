#pragma once

#include <optional>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// The W2PV three-element wire Yagi: each dimension is a fixed fraction of the free-space
// wavelength in feet, 984 / f. At 14 MHz that is 70.2857... ft, so the driven element is
// 0.4896 of it, 34.41... ft.
struct W2PVWireYagiResult {
  // 0.469 of the foot wavelength.
  double director_feet;
  // 0.4896 of the foot wavelength.
  double driven_element_feet;
  // 0.498 of the foot wavelength.
  double reflector_feet;
  // The spacing between neighbouring elements, 0.15 of the foot wavelength.
  double spacing_feet;
};

// The free-space wavelength in feet, 984 / f, of which every dimension is a fraction.
double W2PVFootWavelength(double frequency_mhz);

// Every length of the design for a frequency in MHz, in feet at full precision.
W2PVWireYagiResult W2PVWireYagi(double frequency_mhz);

// The yagi along y: reflector behind at x = -spacing, the driven element at x = 0 fed at its
// centre, the director ahead at x = +spacing, of #14 wire, in free space by default.
nec::Model W2PVWireYagiModel(double frequency_mhz, const W2PVWireYagiResult& yagi,
                             const ModelOptions& options);

class W2PVWireYagiDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> frequency_mhz_;  // once accepted
};

// What a builder cuts to tune the Yagi, its driven element, and the dimensions its screen
// shows.
CutDimensions W2PVWireYagiCut(const W2PVWireYagiResult& yagi);

}  // namespace antennas
