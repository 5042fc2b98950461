#include "antennas/two_element_quad.h"

#include <string>

#include "antennas/design_screen.h"
#include "console/number_output.h"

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

}  // namespace antennas
