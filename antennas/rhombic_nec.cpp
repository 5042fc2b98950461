#include "antennas/rhombic_nec.h"

#include <cmath>
#include <numbers>

#include "antennas/design_screen.h"
#include "antennas/rhombic.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

constexpr double kTerminationOhm = 800;

std::string Length(std::string_view label, double feet, double metres) {
  return std::string(label) + console::FormatFixed(feet, 3, 3) + " ft  <" +
         console::FormatFixed(metres, 3, 3) + " m>";
}

std::string Angle(std::string_view label, double degrees) {
  return std::string(label) + console::FormatFixed(degrees, 3, 1) + " degrees";
}

}  // namespace

nec::Model RhombicModel(double frequency_mhz, double wave_angle_degrees,
                        const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const RhombicDimensions d = Rhombic(wavelength_m, wave_angle_degrees);
  const double height_m = HeightOr(options, d.height_metres);
  const double end_m = nec::ShortWireMetres(wavelength_m);
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kAverage);
  model.comments = {
      WavelengthComment(wavelength_m),
      Length("length per side   = ", d.side_feet, d.side_metres),
      Angle("angle a <degrees> = ", d.angle_a_degrees),
      Angle("angle b <degrees> = ", d.angle_b_degrees),
      "term resistor R   = 800 ohm",
      Length("antenna height    = ", d.height_feet, d.height_metres),
      "Legs flat, the feed corner at x = 0, the terminated corner on +x (the",
      "main lobe), each leg at b/2 to the x axis. Across each of those corners a",
      "short wire (" + Metres(end_m) + "): the feed's, and the resistor's (LD 4).",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the legs", height_m);

  const double half_b_radians = d.angle_b_degrees / 2 * std::numbers::pi / 180;
  const double along_m = d.side_metres * std::cos(half_b_radians);
  const double across_m = d.side_metres * std::sin(half_b_radians);
  const double w = end_m / 2;
  const auto wire = [&](double x1, double y1, double x2, double y2) {
    return nec::AddWire(model, {x1, y1, height_m}, {x2, y2, height_m}, wavelength_m, radius_m);
  };
  for (const double side : {1.0, -1.0}) {
    wire(0, side * w, along_m, side * (w + across_m));
    wire(along_m, side * (w + across_m), 2 * along_m, side * w);
  }
  const int feed = wire(0, -w, 0, w);
  const int termination = wire(2 * along_m, -w, 2 * along_m, w);
  model.loads = {{termination, 1, kTerminationOhm, 0}};
  model.feed = {feed, 1};
  model.sweep =
      nec::Sweep{.first_mhz = frequency_mhz * 0.8, .step_mhz = frequency_mhz * 0.05, .count = 9};
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
