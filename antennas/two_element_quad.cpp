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

bool Finite(double frequency_mhz) {
  const double fed_feet = QuadFedSideFeet(frequency_mhz);
  const double rear_feet = QuadRearSideFeet(frequency_mhz);
  const double spacing_feet = QuadSpacingFeet(frequency_mhz);
  return console::AllFinite(
      {FreeSpaceWavelength(frequency_mhz), fed_feet, console::FeetToMetres(fed_feet), rear_feet,
       console::FeetToMetres(rear_feet), spacing_feet, console::FeetToMetres(spacing_feet)});
}

// A loop's side: `label`, the feet, " ft per side  <", the metres, " m>".
void WriteSide(console::Console& console, std::string_view label, double feet) {
  std::string line(label);
  console::AppendFixed(line, feet, 3, 2);
  line += " ft per side  <";
  console::AppendFixed(line, console::FeetToMetres(feet), 3, 2);
  line += " m>";
  console::WriteLine(console, line);
}

void Result(console::Console& console, double frequency_mhz) {
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  WriteSide(console, " Dimensions : A = ", QuadFedSideFeet(frequency_mhz));
  WriteSide(console, "              B = ", QuadRearSideFeet(frequency_mhz));
  WriteDimension(console, "    Spacing : ", QuadSpacingFeet(frequency_mhz));
}

constexpr FrequencyDesign kDesign = {
    .heading = " Two Element Quad Design",
    .finite = Finite,
    .result = Result,
    .notes = {},
};

}  // namespace

double QuadFedSideFeet(double frequency_mhz) { return 250 / frequency_mhz; }

double QuadRearSideFeet(double frequency_mhz) { return 262 / frequency_mhz; }

double QuadSpacingFeet(double frequency_mhz) { return (984 / frequency_mhz) * 0.2; }

console::Step TwoElementQuadDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
