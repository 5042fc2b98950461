#include "antennas/w8jk_lazy_h_nec.h"

#include "antennas/design_screen.h"
#include "antennas/w8jk_lazy_h.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

nec::Model W8JKLazyHModel(double frequency_mhz, const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double half_feet = W8JKDipoleHalfFeet(frequency_mhz);
  const double spacing_feet = W8JKSpacingFeet(frequency_mhz);
  const double half_m = console::FeetToMetres(half_feet);
  const double spacing_m = console::FeetToMetres(spacing_feet);
  const double feed_m = nec::ShortWireMetres(wavelength_m);
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", half_feet),
      Dimension("B = ", spacing_feet),
      "Dipoles of 2A along y at x = -B/2 and x = B/2, flat at one height.",
      "Phasing line B: TL cards of 300 ohm (twinlead as an air line), B/2 from",
      "the feed to each dipole's centre, the one to x = B/2 crossed (the half",
      "twist); the feed is a short wire (" + Metres(feed_m) + ") at x = 0.",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the dipoles", height_m);

  const auto dipole = [&](double x_m) {
    return nec::AddWire(model, {x_m, -half_m, height_m}, {x_m, half_m, height_m}, wavelength_m,
                        radius_m, true);
  };
  const int back = dipole(-spacing_m / 2);
  const int front = dipole(spacing_m / 2);
  const int feed = nec::AddWire(model, {0, 0, height_m - feed_m / 2}, {0, 0, height_m + feed_m / 2},
                                wavelength_m, radius_m);
  const auto centre = [&](int tag) { return nec::CentreSegment(model.wires[tag - 1]); };
  model.lines = {{feed, 1, back, centre(back), 300, spacing_m / 2},
                 {feed, 1, front, centre(front), -300, spacing_m / 2}};
  model.feed = {feed, 1};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
