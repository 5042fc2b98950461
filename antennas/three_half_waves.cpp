#include "antennas/three_half_waves.h"

#include "antennas/design_screen.h"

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

void WriteResult(console::Console& console, const ThreeHalfWavesResult& collinear) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions:  A = ", collinear.outer_feet);
  WriteDimension(console, "              B = ", collinear.centre_half_feet);
  WriteDimension(console, "              C = ", collinear.centre_half_feet, " <see below>");
  console::WriteLines(console, kPhasingLines);
}

constexpr FrequencyDesign<ThreeHalfWavesResult> kDesign = {
    .heading = " Three Half Waves in Phase Design",
    .results = ThreeHalfWaves,
    .write = WriteResult,
    .notes = {},
};

}  // namespace

ThreeHalfWavesResult ThreeHalfWaves(double frequency_mhz) {
  return {.outer_feet = 468 / frequency_mhz, .centre_half_feet = 234 / frequency_mhz};
}

console::Step ThreeHalfWavesDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
