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
std::string Side(std::string_view label, double feet) {
  std::string line(label);
  console::AppendFixed(line, feet, 3, 2);
  line += " ft per side  <";
  console::AppendFixed(line, console::FeetToMetres(feet), 3, 2);
  line += " m>";
  return line;
}

void WriteResult(console::Console& console, const TwoElementQuadResult& quad) {
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  console::WriteLine(console, Side(" Dimensions : A = ", quad.fed_side_feet));
  console::WriteLine(console, Side("              B = ", quad.rear_side_feet));
  WriteDimension(console, "    Spacing : ", quad.spacing_feet);
}

constexpr FrequencyDesign<TwoElementQuadResult> kDesign = {
    .heading = " Two Element Quad Design",
    .results = TwoElementQuad,
    .write = WriteResult,
    .notes = {},
    .entry = 8,
};

}  // namespace

TwoElementQuadResult TwoElementQuad(double frequency_mhz) {
  return {.fed_side_feet = 250 / frequency_mhz,
          .rear_side_feet = 262 / frequency_mhz,
          .spacing_feet = (984 / frequency_mhz) * 0.2};
}

console::Step TwoElementQuadDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

namespace {

// A square loop of side `side_feet` in the y-z plane at `x_m`, its centre at `height_m`, from its
// lower side round by +y; returns the lower side's tag, centre-fed when `fed`.
int Loop(const WireMaker& wire, double x_m, double side_feet, double height_m, bool fed) {
  const double half_m = console::FeetToMetres(side_feet) / 2;
  const double low_m = height_m - half_m;
  const double high_m = height_m + half_m;
  const int lower = wire({x_m, -half_m, low_m}, {x_m, half_m, low_m}, fed);
  wire({x_m, half_m, low_m}, {x_m, half_m, high_m});
  wire({x_m, half_m, high_m}, {x_m, -half_m, high_m});
  wire({x_m, -half_m, high_m}, {x_m, -half_m, low_m});
  return lower;
}

}  // namespace

nec::Model TwoElementQuadModel(double frequency_mhz, const TwoElementQuadResult& quad,
                               const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Side("A = ", quad.fed_side_feet),
      Side("B = ", quad.rear_side_feet),
      Dimension("Spacing : ", quad.spacing_feet),
      "Square loops in y-z planes, sides level and upright: A at x = 0 fed at the",
      "centre of its lower side, B at x = -spacing, closed.",
  };
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the loops' centres", height_m);

  const WireMaker wire{model, wavelength_m, size.radius_m};
  const int fed = Loop(wire, 0, quad.fed_side_feet * options.cut_factor, height_m, true);
  Loop(wire, -console::FeetToMetres(quad.spacing_feet), quad.rear_side_feet, height_m, false);
  model.feed = {fed, wire.Centre(fed)};
  AddUsualRun(model, frequency_mhz);
  return model;
}

CutDimensions TwoElementQuadCut(const TwoElementQuadResult& quad) {
  return {.what = "the driven loop A",
          .dimensions =
              {
                  {"A", quad.fed_side_feet, true},
                  {"B", quad.rear_side_feet, false},
                  {"Spacing", quad.spacing_feet, false},
              },
          .pieces = {{"A", 4, 1, "sides of the driven loop A"}}};
}

}  // namespace antennas
