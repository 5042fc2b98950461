#include "antennas/three_half_waves.h"

#include "antennas/design_screen.h"
#include "console/number_output.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "",
    "  o──────<A>──────┐┌────<B>──┐┌──<B>───┐┌──────<A>──────o",
    "                  ││        feed       ││",
    "                  ││                   ││",
    "             C => ││              C => ││",
    "                  ││                   ││",
    "                  └┘                   └┘",
    "",
};

constexpr std::string_view kPhasingLines[] = {
    "",
    " Phasing lines: Lines are electrical 1/4 wavelength of twinlead shorted",
    "                at the bottom end for a total length of 1/2 wavelength.",
};
// clang-format on

bool Finite(double frequency_mhz) {
  const double outer_feet = ThreeHalfWavesOuterFeet(frequency_mhz);
  const double half_feet = ThreeHalfWavesCentreHalfFeet(frequency_mhz);
  return console::AllFinite({FreeSpaceWavelength(frequency_mhz), outer_feet,
                             console::FeetToMetres(outer_feet), half_feet,
                             console::FeetToMetres(half_feet)});
}

void Result(console::Console& console, double frequency_mhz) {
  const double half_feet = ThreeHalfWavesCentreHalfFeet(frequency_mhz);
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions:  A = ", ThreeHalfWavesOuterFeet(frequency_mhz));
  WriteDimension(console, "              B = ", half_feet);
  WriteDimension(console, "              C = ", half_feet, " <see below>");
  console::WriteLines(console, kPhasingLines);
}

constexpr FrequencyDesign kDesign = {
    .heading = " Three Half Waves in Phase Design",
    .finite = Finite,
    .result = Result,
    .notes = {},
};

}  // namespace

double ThreeHalfWavesOuterFeet(double frequency_mhz) { return 468 / frequency_mhz; }

double ThreeHalfWavesCentreHalfFeet(double frequency_mhz) { return 234 / frequency_mhz; }

console::Step ThreeHalfWavesDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
