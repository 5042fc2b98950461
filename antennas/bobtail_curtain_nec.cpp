#include "antennas/bobtail_curtain_nec.h"

#include "antennas/bobtail_curtain.h"
#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

nec::Model BobtailCurtainModel(double frequency_mhz, const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double base_m = HeightOr(options, nec::ShortWireMetres(wavelength_m));
  const double top_feet = BobtailTopSectionFeet(frequency_mhz);
  const double vertical_feet = BobtailVerticalFeet(frequency_mhz);
  const double a_m = console::FeetToMetres(top_feet);
  const double b_m = console::FeetToMetres(vertical_feet);
  const double top_m = base_m + b_m;
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kPerfect);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", top_feet),
      Dimension("B = ", vertical_feet),
      "Top wire 2A along y; verticals B at y = -A, 0 and A. A wire from the",
      "ground up to the centre vertical carries the feed; ends 1 and 2 are free.",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the lower ends of the verticals", base_m);

  const auto wire = [&](nec::Point from, nec::Point to) {
    return nec::AddWire(model, from, to, wavelength_m, radius_m);
  };
  wire({0, -a_m, top_m}, {0, 0, top_m});
  wire({0, 0, top_m}, {0, a_m, top_m});
  for (const double y_m : {-a_m, 0.0, a_m}) wire({0, y_m, top_m}, {0, y_m, base_m});
  const int feed = wire({0, 0, 0}, {0, 0, base_m});
  model.feed = {feed, 1};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
