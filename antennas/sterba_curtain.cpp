#include "antennas/sterba_curtain.h"

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "  ┌───<A>─────┐┌─────────<B>───────────┐┌──────────<B>──────────┐┌───<A>─────┐",
    "  │           ││                       ││                       ││           │",
    "  │           ││                       ││                       ││           │",
    "  │           ││                       ││                       ││           │",
    "  │ <= C      ││                       ││                       ││           │",
    "  │           ││                       ││                       ││           │",
    "  │           ││                       ││                       ││           │",
    "  │           └┐                       └┐                       └┐           │",
    "  │           ││                       ││                       ││           │",
    "  └───────────┘└───────────────────────┤├───────────────────────┘└───────────┘",
    "                                      feed",
};

constexpr std::string_view kNotes[] = {
    " The Sterba curtain combines collinear and parallel half-wave elements with",
    " 1/2-wave spacing and gives a bi-directional broadside pattern. Its gain",
    " depends on the number of elements, and the array may be extended as space",
    " permits. For maximum efficiency the lower elements should be mounted at",
    " least 1/2 wavelength above ground. The array pictured has a calculated gain",
    " of approximately 7.1 dBd.",
    "",
    " Being a closed loop, the array has additional immunity to noise, and heating",
    " currents can be applied to it to melt the ice that builds up on the wires",
    " in winter.",
};
// clang-format on

constexpr NotesPage kNotesPages[] = {{" Sterba Curtain cont.", kNotes}};

void WriteResult(console::Console& console, const SterbaCurtainResult& sterba) {
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  WriteDimension(console, " Dimensions: A = ", sterba.end_section_feet);
  WriteDimension(console, "             B = ", sterba.half_wave_section_feet);
  // The vertical sides are a half wave high, so C is B again.
  WriteDimension(console, "             C = ", sterba.half_wave_section_feet);
}

constexpr FrequencyDesign<SterbaCurtainResult> kDesign = {
    .heading = " Sterba Curtain Design",
    .results = SterbaCurtain,
    .write = WriteResult,
    .notes = kNotesPages,
};

}  // namespace

SterbaCurtainResult SterbaCurtain(double frequency_mhz) {
  return {.end_section_feet = 234 / frequency_mhz, .half_wave_section_feet = 468 / frequency_mhz};
}

console::Step SterbaCurtainDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

namespace {

// The phasing lines: two #12 wires this far apart, an open-wire line of about 470 ohm.
constexpr double kLineSpacingM = 0.05;

struct Placement {
  nec::Model& model;
  double wavelength_m;
  double radius_m;
  int Wire(double x1, double y1, double z1, double x2, double y2, double z2) const {
    return nec::AddWire(model, {x1, y1, z1}, {x2, y2, z2}, wavelength_m, radius_m);
  }
};

// A phasing line from the ends at y = `left` and `right` of the top row down to the bottom row,
// crossed in its lowest `cross_m`: the left wire goes straight over to the right end of the
// bottom row, the right one bends out by the line's spacing in x to pass it.
void PhasingLine(const Placement& at, double left, double right, double bottom_m, double top_m,
                 double cross_m) {
  const double cross_top_m = bottom_m + cross_m;
  at.Wire(0, left, top_m, 0, left, cross_top_m);
  at.Wire(0, right, top_m, 0, right, cross_top_m);
  at.Wire(0, left, cross_top_m, 0, right, bottom_m);
  const double middle = (left + right) / 2;
  const double crossing_m = bottom_m + cross_m / 2;
  at.Wire(0, right, cross_top_m, kLineSpacingM, middle, crossing_m);
  at.Wire(kLineSpacingM, middle, crossing_m, 0, left, bottom_m);
}

}  // namespace

nec::Model SterbaCurtainModel(double frequency_mhz, const SterbaCurtainResult& sterba,
                              const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double end_feet = sterba.end_section_feet;
  const double half_wave_feet = sterba.half_wave_section_feet;
  const double a_m = console::FeetToMetres(end_feet);
  const double b_m = console::FeetToMetres(half_wave_feet);
  const double c_m = b_m;
  const double top_m = height_m + c_m;
  const double cross_m = nec::ShortWireMetres(wavelength_m) * 2;
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", end_feet),
      Dimension("B = ", half_wave_feet),
      Dimension("C = ", half_wave_feet),
      "In the y-z plane, bottom and top rows A, B, B, A with 5 cm gaps, the",
      "sides C. Phasing lines: two wires 5 cm apart (about 470 ohm) from each",
      "gap of the top row down to the same gap of the bottom row, crossed in",
      "their lowest " + Metres(cross_m) + ". Fed across the bottom centre gap.",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the bottom row", height_m);

  const Placement at{model, wavelength_m, radius_m};
  const double gap_m = kLineSpacingM;
  const double y1 = gap_m / 2;   // the centre gap's ends
  const double y2 = y1 + b_m;    // the outer gaps' inner ends
  const double y3 = y2 + gap_m;  // their outer ends
  const double y4 = y3 + a_m;    // the sides
  for (const double z_m : {top_m, height_m}) {
    at.Wire(0, -y4, z_m, 0, -y3, z_m);
    at.Wire(0, -y2, z_m, 0, -y1, z_m);
    at.Wire(0, y1, z_m, 0, y2, z_m);
    at.Wire(0, y3, z_m, 0, y4, z_m);
  }
  at.Wire(0, -y4, height_m, 0, -y4, top_m);
  at.Wire(0, y4, height_m, 0, y4, top_m);
  PhasingLine(at, -y3, -y2, height_m, top_m, cross_m);
  PhasingLine(at, -y1, y1, height_m, top_m, cross_m);
  PhasingLine(at, y2, y3, height_m, top_m, cross_m);
  const int feed = at.Wire(0, -y1, height_m, 0, y1, height_m);
  model.feed = {feed, 1};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
