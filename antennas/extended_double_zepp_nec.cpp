#include "antennas/extended_double_zepp_nec.h"

#include "antennas/design_screen.h"
#include "antennas/extended_double_zepp.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

nec::Model ExtendedDoubleZeppModel(double frequency_mhz, const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double half_feet = ZeppHalfFeet(frequency_mhz);
  const double half_m = console::FeetToMetres(half_feet);
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", half_feet),
      "One wire of 2A along y, fed at its centre.",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the wire", height_m);
  const int wire = nec::AddWire(model, {0, -half_m, height_m}, {0, half_m, height_m}, wavelength_m,
                                radius_m, true);
  model.feed = {wire, nec::CentreSegment(model.wires[wire - 1])};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
