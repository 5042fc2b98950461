#include "antennas/extended_double_zepp.h"

#include "antennas/design_screen.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "",
    "",
    "  o────────<A>─────────┐┌───────<A>──────────o",
    "                      feed",
    "",
};
// clang-format on

bool Finite(double frequency_mhz) {
  return console::AllFinite({FreeSpaceWavelength(frequency_mhz), ZeppHalfFeet(frequency_mhz)});
}

void Result(console::Console& console, double frequency_mhz) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions: A = ", ZeppHalfFeet(frequency_mhz));
  console::WriteLine(console, "");
}

constexpr FrequencyDesign kDesign = {
    .heading = " Extended Double Zepp Design",
    .finite = Finite,
    .result = Result,
    .notes = {},
};

}  // namespace

double ZeppHalfFeet(double frequency_mhz) { return (984 / frequency_mhz) * 0.64; }

console::Step ExtendedDoubleZeppDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
