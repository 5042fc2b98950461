#include "antennas/bruce_array_nec.h"

#include "antennas/bruce_array.h"
#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

nec::Model BruceArrayModel(double frequency_mhz, const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double section_feet = BruceSectionFeet(frequency_mhz);
  const double a_m = console::FeetToMetres(section_feet);
  const double b_m = a_m;
  const double top_m = height_m + b_m;
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", section_feet),
      Dimension("B = ", section_feet),
      "One wire in the y-z plane from a free end: up B, A along the top, down B,",
      "A along the bottom fed at its centre, up B, A along the top, down B to",
      "the other free end.",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the lower portion", height_m);

  const double first_y_m = -1.5 * a_m;
  const auto wire = [&](double y1, double z1, double y2, double z2, bool fed = false) {
    return nec::AddWire(model, {0, y1, z1}, {0, y2, z2}, wavelength_m, radius_m, fed);
  };
  const double y1 = first_y_m + a_m;
  const double y2 = y1 + a_m;
  const double y3 = y2 + a_m;
  wire(first_y_m, height_m, first_y_m, top_m);
  wire(first_y_m, top_m, y1, top_m);
  wire(y1, top_m, y1, height_m);
  const int fed = wire(y1, height_m, y2, height_m, true);
  wire(y2, height_m, y2, top_m);
  wire(y2, top_m, y3, top_m);
  wire(y3, top_m, y3, height_m);
  model.feed = {fed, nec::CentreSegment(model.wires[fed - 1])};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
