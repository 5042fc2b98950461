#include "antennas/linear_loaded_vertical_nec.h"

#include "antennas/design_screen.h"
#include "antennas/linear_loaded_vertical.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

// The horizontal spacing of the screen, 3.0 in, in feet.
constexpr double kSpacingFeet = 3.0 / 12;

std::string Length(std::string_view label, double feet) {
  return std::string(label) + console::FormatFixed(feet, 3, 3) + " ft  <" +
         console::FormatFixed(console::FeetToMetres(feet), 3, 3) + " m>";
}

}  // namespace

nec::Model LinearLoadedVerticalModel(double frequency_mhz, const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double base_m = HeightOr(options, nec::ShortWireMetres(wavelength_m));
  const double hairpin_feet = HairpinWireFeet(frequency_mhz);
  const double radiator_feet = LoadedRadiatorFeet(frequency_mhz);
  const double hairpin_m = console::FeetToMetres(hairpin_feet);
  const double radiator_m = console::FeetToMetres(radiator_feet);
  const double spacing_m = console::FeetToMetres(kSpacingFeet);
  const double radius_m = nec::kWire14RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kPerfect);
  model.comments = {
      WavelengthComment(wavelength_m),
      Length("A = ", hairpin_feet),
      Length("B = ", hairpin_feet),
      Length("C = ", radiator_feet),
      "Horiz spacing = 3.0 in  <7.5 cm>: taken as " + Metres(spacing_m) + ".",
      "Upright: C at x = 0, B at x = 3 in, A at x = 6 in; jumpers join the feet",
      "of C and B and the tops of B and A; a wire from the ground to the foot of",
      "A carries the feed.",
  };
  AddWireAndGroundComments(model, "#14", radius_m, "the feet of C, B and A", base_m);

  const auto wire = [&](double x1, double z1, double x2, double z2) {
    return nec::AddWire(model, {x1, 0, z1}, {x2, 0, z2}, wavelength_m, radius_m);
  };
  const double b_x = spacing_m;
  const double a_x = 2 * spacing_m;
  const double hairpin_top_m = base_m + hairpin_m;
  wire(0, base_m, 0, base_m + radiator_m);
  wire(0, base_m, b_x, base_m);
  wire(b_x, base_m, b_x, hairpin_top_m);
  wire(b_x, hairpin_top_m, a_x, hairpin_top_m);
  wire(a_x, hairpin_top_m, a_x, base_m);
  const int feed = wire(a_x, 0, a_x, base_m);
  model.feed = {feed, 1};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
