#include "antennas/zl_special.h"

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "         ┌────────────────────<A>─────────────────────┐",
    "         └─────────────────────┐┌─────────────────────┘",
    "              ∙                ││                      ",
    "              ∙                ││                      ",
    "              ∙                ││        /\\            ",
    "             <C>               ││        ││            ",
    "              ∙                ││     main lobe        ",
    "              ∙                └┐                      ",
    "              ∙                ││                      ",
    "         ┌────────────────────feed────────────────────┐",
    "         └───────────<B>──────────────────────────────┘",
    "",
};

constexpr std::string_view kNotes[] = {
    " The array is two folded dipoles spaced 1/8 wavelength apart and fed 135",
    " degrees out of phase. It gives a unidirectional pattern with a gain of",
    " about 4 dBd. For a low TOA (take-off angle) put it up at least 3/8",
    " wavelength above ground.",
    "",
    " The dimensions assume 300 ohm twinlead for the elements and open-wire",
    " line with air dielectric for the phasing line.",
};
// clang-format on

constexpr NotesPage kNotesPages[] = {{" ZL-Special <HB9CV> cont.", kNotes}};

void WriteResult(console::Console& console, const ZLSpecialResult& zl) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions : A = ", zl.upper_feet);
  WriteDimension(console, "              B = ", zl.lower_feet);
  WriteDimension(console, "              C = ", zl.spacing_feet);
}

constexpr FrequencyDesign<ZLSpecialResult> kDesign = {
    .heading = " ZL-Special <HB9CV> Design",
    .results = ZLSpecial,
    .write = WriteResult,
    .notes = kNotesPages,
};

}  // namespace

ZLSpecialResult ZLSpecial(double frequency_mhz) {
  return {.upper_feet = 447.3 / frequency_mhz,
          .lower_feet = 475.7 / frequency_mhz,
          .spacing_feet = 119.3 / frequency_mhz};
}

console::Step ZLSpecialDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

namespace {

// 300-ohm twinlead, as the elements are taken to be: two #12 wires this far apart.
constexpr double kTwinleadSpacingM = 0.0125;
// The phasing line, an air line; crossed once.
constexpr double kLineOhm = 200;

}  // namespace

nec::Model ZLSpecialModel(double frequency_mhz, const ZLSpecialResult& zl,
                          const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double upper_feet = zl.upper_feet;
  const double lower_feet = zl.lower_feet;
  const double spacing_feet = zl.spacing_feet;
  const double spacing_m = console::FeetToMetres(spacing_feet);
  const double gap_m = kTwinleadSpacingM;
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", upper_feet),
      Dimension("B = ", lower_feet),
      Dimension("C = ", spacing_feet),
      "Folded dipoles along y, flat, their conductors 12.5 mm apart (300 ohm",
      "twinlead): B with its inner conductor at x = 0, fed at its centre; A with",
      "its inner conductor at x = C, toward the main lobe.",
      "Phasing line C: a TL card of 200 ohm (an air line), crossed once, from the",
      "feed to the centre of A's inner conductor.",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the elements", height_m);

  // A folded dipole: its inner conductor (returned), the far end, the outer one, the near end.
  const auto folded = [&](double inner_x_m, double outer_x_m, double length_m, bool fed) {
    const double half_m = length_m / 2;
    const auto wire = [&](double x1, double y1, double x2, double y2, bool centre_fed) {
      return nec::AddWire(model, {x1, y1, height_m}, {x2, y2, height_m}, wavelength_m, radius_m,
                          centre_fed);
    };
    const int inner = wire(inner_x_m, -half_m, inner_x_m, half_m, true);
    wire(inner_x_m, half_m, outer_x_m, half_m, false);
    wire(outer_x_m, half_m, outer_x_m, -half_m, fed);
    wire(outer_x_m, -half_m, inner_x_m, -half_m, false);
    return inner;
  };
  const int fed = folded(0, -gap_m, console::FeetToMetres(lower_feet), true);
  const int front = folded(spacing_m, spacing_m + gap_m, console::FeetToMetres(upper_feet), true);
  const auto centre = [&](int tag) { return nec::CentreSegment(model.wires[tag - 1]); };
  model.lines = {{fed, centre(fed), front, centre(front), -kLineOhm, spacing_m}};
  model.feed = {fed, centre(fed)};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
