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

void WriteResult(console::Console& console, const ExtendedDoubleZeppResult& zepp) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions: A = ", zepp.half_feet);
  console::WriteLine(console, "");
}

constexpr FrequencyDesign<ExtendedDoubleZeppResult> kDesign = {
    .heading = " Extended Double Zepp Design",
    .results = ExtendedDoubleZepp,
    .write = WriteResult,
    .notes = {},
};

}  // namespace

ExtendedDoubleZeppResult ExtendedDoubleZepp(double frequency_mhz) {
  return {.half_feet = (984 / frequency_mhz) * 0.64};
}

console::Step ExtendedDoubleZeppDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
