#include "antennas/log_periodic_yagi_nec.h"

#include <algorithm>
#include <cmath>

#include "antennas/design_screen.h"
#include "antennas/log_periodic_yagi.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

// The feed impedance every step of a hundredth of the lowest frequency, from the lowest to the
// highest, in at most 101 steps; a band of one frequency gets that one.
nec::Sweep BandSweep(double lowest_mhz, double highest_mhz) {
  const double steps = std::ceil((highest_mhz - lowest_mhz) / (lowest_mhz * 0.01));
  const int count = static_cast<int>(std::clamp(steps, 0.0, 100.0)) + 1;
  const double step_mhz = count > 1 ? (highest_mhz - lowest_mhz) / (count - 1) : 0;
  return {.first_mhz = lowest_mhz, .step_mhz = step_mhz, .count = count};
}

}  // namespace

nec::Model LogPeriodicYagiModel(double lowest_mhz, double highest_mhz,
                                const ModelOptions& options) {
  const LogPeriodicYagi yagi = LogPeriodicYagiFigures(lowest_mhz, highest_mhz);
  // Segments fine enough for the top of the band; the height is reckoned at its foot.
  const double wavelength_m = FreeSpaceWavelength(highest_mhz);
  const double height_m = HeightOr(options, FreeSpaceWavelength(lowest_mhz) / 2);
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  constexpr const char* kHalves[] = {"A = ", "B = ", "C = ", "D = ", "E = "};
  constexpr const char* kSpacings[] = {"S1 = ", "S2 = ", "S3 = ", "S4 = "};
  for (int i = 0; i < 5; ++i) {
    model.comments.push_back(Dimension(kHalves[i], yagi.half_lengths_feet[i]));
    if (i < 4) model.comments.push_back(Dimension(kSpacings[i], yagi.spacings_feet[i]));
  }
  model.comments.push_back(Dimension("array length = ", yagi.array_length_feet));
  model.comments.push_back("array ZO = " + console::FormatFixed(yagi.line_impedance_ohms, 3, 2) +
                           " Ohms, spacing " +
                           console::FormatFixed(yagi.line_spacing_inches, 1, 2) + " in  <" +
                           console::FormatFixed(yagi.line_spacing_cm, 3, 2) + " cm>");
  model.comments.push_back("Elements of 2A ... 2E along y: A at x = 0 fed at its centre, B to E");
  model.comments.push_back("behind it at x = -S1, -(S1 + S2), ...; between neighbouring centres");
  model.comments.push_back("TL cards of the phasing line's impedance, S1 ... S4 long, crossed.");
  AddWireAndGroundComments(model, "#12", radius_m, "the elements", height_m);

  double x_m = 0;
  std::array<int, 5> tags{};
  for (int i = 0; i < 5; ++i) {
    if (i > 0) x_m -= console::FeetToMetres(yagi.spacings_feet[i - 1]);
    const double half_m = console::FeetToMetres(yagi.half_lengths_feet[i]);
    tags[i] = nec::AddWire(model, {x_m, -half_m, height_m}, {x_m, half_m, height_m}, wavelength_m,
                           radius_m, true);
  }
  const auto centre = [&](int tag) { return nec::CentreSegment(model.wires[tag - 1]); };
  for (int i = 0; i < 4; ++i) {
    model.lines.push_back({tags[i], centre(tags[i]), tags[i + 1], centre(tags[i + 1]),
                           -yagi.line_impedance_ohms,
                           console::FeetToMetres(yagi.spacings_feet[i])});
  }
  model.feed = {tags[0], centre(tags[0])};
  model.sweep = BandSweep(lowest_mhz, highest_mhz);
  model.pattern = nec::WholePattern(lowest_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
