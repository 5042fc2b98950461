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
    .entry = 6,
};

}  // namespace

SterbaCurtainResult SterbaCurtain(double frequency_mhz) {
  return {.end_section_feet = 234 / frequency_mhz, .half_wave_section_feet = 468 / frequency_mhz};
}

console::Step SterbaCurtainDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

namespace {

// The gaps in the rows, where the phasing lines meet them, are as wide as an open-wire line of
// two #12 wires of about 450 ohm is; each is a short wire of three segments, whose middle one
// carries the lines (and the feed), and the rows' ends taper to those segments.
constexpr double kGapM = 0.05;
constexpr int kGapSegments = 3;
// The phasing lines' impedance: 450-ohm open-wire line, air-spaced.
constexpr double kLineOhm = 450;

int GapWire(nec::Model& model, nec::Point from, nec::Point to) {
  model.wires.push_back(
      {.from = from, .to = to, .segments = kGapSegments, .radius_m = nec::kWire12RadiusM});
  return nec::LastTag(model);
}

std::vector<std::string> Comments(const SterbaCurtainResult& sterba, double wavelength_m) {
  return {
      WavelengthComment(wavelength_m),
      Dimension("A = ", sterba.end_section_feet),
      Dimension("B = ", sterba.half_wave_section_feet),
      Dimension("C = ", sterba.half_wave_section_feet),
      "In the y-z plane, bottom and top rows A, B, B, A with 5 cm gaps, the",
      "sides C. Each phasing line joins a gap of the top row to the same gap",
      "of the bottom row, crossed once. Fed across the bottom centre gap.",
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
  const double line_ohm = options.line_ohm.value_or(kLineOhm);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = Comments(sterba, wavelength_m);
  AddLineRemark(model, "Phasing lines C", line_ohm);
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the bottom row", height_m);

  const WireMaker wire{model, wavelength_m, size.radius_m};
  const double y1 = kGapM / 2;   // the centre gap's ends
  const double y2 = y1 + b_m;    // the outer gaps' inner ends
  const double y3 = y2 + kGapM;  // their outer ends
  const double y4 = y3 + a_m;    // the sides
  const double gap = kGapM / kGapSegments;
  for (const double z_m : {top_m, height_m}) {
    wire.Tapered({0, -y4, z_m}, {0, -y3, z_m}, {0, gap});
    wire.Tapered({0, -y2, z_m}, {0, -y1, z_m}, {gap, gap});
    wire.Tapered({0, y1, z_m}, {0, y2, z_m}, {gap, gap});
    wire.Tapered({0, y3, z_m}, {0, y4, z_m}, {gap, 0});
  }
  wire({0, -y4, height_m}, {0, -y4, top_m});
  wire({0, y4, height_m}, {0, y4, top_m});
  // The gaps from left to right, of the top row and then of the bottom row; a crossed line of
  // C's length joins each pair.
  const double gaps[][2] = {{-y3, -y2}, {-y1, y1}, {y2, y3}};
  int top[3];
  for (int i = 0; i < 3; ++i)
    top[i] = GapWire(model, {0, gaps[i][0], top_m}, {0, gaps[i][1], top_m});
  int feed = 0;
  for (int i = 0; i < 3; ++i) {
    const int bottom = GapWire(model, {0, gaps[i][0], height_m}, {0, gaps[i][1], height_m});
    const int middle = (kGapSegments + 1) / 2;
    model.lines.push_back({top[i], middle, bottom, middle, -line_ohm, b_m});
    if (i == 1) feed = bottom;
  }
  model.feed = {feed, (kGapSegments + 1) / 2};
  AddUsualRun(model, frequency_mhz);
  return model;
}

}  // namespace antennas
