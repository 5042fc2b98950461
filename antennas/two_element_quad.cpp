#include "antennas/two_element_quad.h"

#include <string>

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "                               ┌──────<B>────────┐",
    "                               │                 │",
    "               ┌──────<A>────────┐               │",
    "               │               │ │               │",
    "               │               │ │               │",
    "               │               │ │               │",
    "               │               │ │               │",
    "               │               └─│──────┐┌───────┘",
    "               │                 │      └┘        ",
    "               └────────┐┌───────┘                ",
    "                       feed                       ",
};
// clang-format on

// A loop's side: `label`, the feet, " ft per side  <", the metres, " m>".
void WriteSide(console::Console& console, std::string_view label, double feet) {
  std::string line(label);
  console::AppendFixed(line, feet, 3, 2);
  line += " ft per side  <";
  console::AppendFixed(line, console::FeetToMetres(feet), 3, 2);
  line += " m>";
  console::WriteLine(console, line);
}

void WriteResult(console::Console& console, const TwoElementQuadResult& quad) {
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  WriteSide(console, " Dimensions : A = ", quad.fed_side_feet);
  WriteSide(console, "              B = ", quad.rear_side_feet);
  WriteDimension(console, "    Spacing : ", quad.spacing_feet);
}

constexpr FrequencyDesign<TwoElementQuadResult> kDesign = {
    .heading = " Two Element Quad Design",
    .results = TwoElementQuad,
    .write = WriteResult,
    .notes = {},
};

}  // namespace

TwoElementQuadResult TwoElementQuad(double frequency_mhz) {
  return {.fed_side_feet = 250 / frequency_mhz,
          .rear_side_feet = 262 / frequency_mhz,
          .spacing_feet = (984 / frequency_mhz) * 0.2};
}

console::Step TwoElementQuadDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

nec::Model TwoElementQuadModel(double frequency_mhz, const TwoElementQuadResult& quad,
                               const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double fed_feet = quad.fed_side_feet;
  const double rear_feet = quad.rear_side_feet;
  const double spacing_feet = quad.spacing_feet;
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  std::string a = "A = ";
  a += console::FormatFixed(fed_feet, 3, 2) + " ft per side  <" +
       console::FormatFixed(console::FeetToMetres(fed_feet), 3, 2) + " m>";
  std::string b = "B = ";
  b += console::FormatFixed(rear_feet, 3, 2) + " ft per side  <" +
       console::FormatFixed(console::FeetToMetres(rear_feet), 3, 2) + " m>";
  model.comments = {
      WavelengthComment(wavelength_m),
      a,
      b,
      Dimension("Spacing : ", spacing_feet),
      "Square loops in y-z planes, sides level and upright: A at x = 0 fed at the",
      "centre of its lower side, B at x = -spacing, closed.",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the loops' centres", height_m);

  // A loop from the middle of its lower side round by +y; returns the lower side's tag.
  const auto loop = [&](double x_m, double side_m, bool fed) {
    const double h = side_m / 2;
    const double low = height_m - h;
    const double high = height_m + h;
    const auto wire = [&](double y1, double z1, double y2, double z2, bool centre_fed) {
      return nec::AddWire(model, {x_m, y1, z1}, {x_m, y2, z2}, wavelength_m, radius_m, centre_fed);
    };
    const int lower = wire(-h, low, h, low, fed);
    wire(h, low, h, high, false);
    wire(h, high, -h, high, false);
    wire(-h, high, -h, low, false);
    return lower;
  };
  const int fed = loop(0, console::FeetToMetres(fed_feet), true);
  loop(-console::FeetToMetres(spacing_feet), console::FeetToMetres(rear_feet), false);
  model.feed = {fed, nec::CentreSegment(model.wires[fed - 1])};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
