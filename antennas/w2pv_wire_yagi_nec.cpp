#include "antennas/w2pv_wire_yagi_nec.h"

#include "antennas/design_screen.h"
#include "antennas/w2pv_wire_yagi.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

nec::Model W2PVWireYagiModel(double frequency_mhz, const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double director_feet = W2PVDirectorFeet(frequency_mhz);
  const double driven_feet = W2PVDrivenElementFeet(frequency_mhz);
  const double reflector_feet = W2PVReflectorFeet(frequency_mhz);
  const double spacing_feet = W2PVSpacingFeet(frequency_mhz);
  const double spacing_m = console::FeetToMetres(spacing_feet);
  const double radius_m = nec::kWire14RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      Dimension("Director       = ", director_feet),
      Dimension("Driven Element = ", driven_feet),
      Dimension("Reflector      = ", reflector_feet),
      Dimension("Spacing        = ", spacing_feet),
      "Elements along y: reflector at x = -" + Metres(spacing_m) +
          ", driven element at x = 0 fed at its centre, director at x = " + Metres(spacing_m) + ".",
  };
  AddWireAndGroundComments(model, "#14", radius_m, "the elements", height_m);

  const auto element = [&](double x_m, double feet, bool fed) {
    const double half_m = console::FeetToMetres(feet) / 2;
    return nec::AddWire(model, {x_m, -half_m, height_m}, {x_m, half_m, height_m}, wavelength_m,
                        radius_m, fed);
  };
  element(-spacing_m, reflector_feet, false);
  const int driven = element(0, driven_feet, true);
  element(spacing_m, director_feet, false);
  model.feed = {driven, nec::CentreSegment(model.wires[driven - 1])};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
