#include "antennas/sterba_curtain.h"

#include <string>
#include <vector>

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

// A phasing line from the ends at y = `left` and `right` of the top row down to the bottom row,
// crossed in its lowest `cross_m`: the left wire goes straight over to the right end of the
// bottom row, the right one bends out by the line's spacing in x to pass it.
void PhasingLine(const WireMaker& wire, double left, double right, double bottom_m, double top_m,
                 double cross_m) {
  const double cross_top_m = bottom_m + cross_m;
  const double middle = (left + right) / 2;
  const double crossing_m = bottom_m + cross_m / 2;
  wire({0, left, top_m}, {0, left, cross_top_m});
  wire({0, right, top_m}, {0, right, cross_top_m});
  wire({0, left, cross_top_m}, {0, right, bottom_m});
  wire({0, right, cross_top_m}, {kLineSpacingM, middle, crossing_m});
  wire({kLineSpacingM, middle, crossing_m}, {0, left, bottom_m});
}

std::vector<std::string> Comments(const SterbaCurtainResult& sterba, double wavelength_m,
                                  double cross_m) {
  return {
      WavelengthComment(wavelength_m),
      Dimension("A = ", sterba.end_section_feet),
      Dimension("B = ", sterba.half_wave_section_feet),
      Dimension("C = ", sterba.half_wave_section_feet),
      "In the y-z plane, bottom and top rows A, B, B, A with 5 cm gaps, the",
      "sides C. Phasing lines: two #12 wires 5 cm apart (about 470 ohm) from each",
      "gap of the top row down to the same gap of the bottom row, crossed in",
      "their lowest " + Metres(cross_m) + ". Fed across the bottom centre gap.",
  };
}

}  // namespace

nec::Model SterbaCurtainModel(double frequency_mhz, const SterbaCurtainResult& sterba,
                              const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double a_m = console::FeetToMetres(sterba.end_section_feet);
  const double b_m = console::FeetToMetres(sterba.half_wave_section_feet);
  const double top_m = height_m + b_m;  // the height C shows B's values
  const double cross_m = nec::ShortWireMetres(wavelength_m) * 2;
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = Comments(sterba, wavelength_m, cross_m);
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the bottom row", height_m);

  const WireMaker wire{model, wavelength_m, size.radius_m};
  // The phasing lines are #12 wires 5 cm apart, whatever the curtain is made of: the wires and
  // their spacing make the line's impedance.
  const WireMaker line{model, wavelength_m, nec::kWire12RadiusM};
  const double y1 = kLineSpacingM / 2;   // the centre gap's ends
  const double y2 = y1 + b_m;            // the outer gaps' inner ends
  const double y3 = y2 + kLineSpacingM;  // their outer ends
  const double y4 = y3 + a_m;            // the sides
  for (const double z_m : {top_m, height_m}) {
    wire({0, -y4, z_m}, {0, -y3, z_m});
    wire({0, -y2, z_m}, {0, -y1, z_m});
    wire({0, y1, z_m}, {0, y2, z_m});
    wire({0, y3, z_m}, {0, y4, z_m});
  }
  wire({0, -y4, height_m}, {0, -y4, top_m});
  wire({0, y4, height_m}, {0, y4, top_m});
  PhasingLine(line, -y3, -y2, height_m, top_m, cross_m);
  PhasingLine(line, -y1, y1, height_m, top_m, cross_m);
  PhasingLine(line, y2, y3, height_m, top_m, cross_m);
  const int feed = line({0, -y1, height_m}, {0, y1, height_m});
  model.feed = {feed, 1};
  AddUsualRun(model, frequency_mhz);
  return model;
}

}  // namespace antennas
