#include "antennas/extended_double_zepp.h"

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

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
    .entry = 0,
};

}  // namespace

ExtendedDoubleZeppResult ExtendedDoubleZepp(double frequency_mhz) {
  return {.half_feet = (984 / frequency_mhz) * 0.64};
}

console::Step ExtendedDoubleZeppDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

nec::Model ExtendedDoubleZeppModel(double frequency_mhz, const ExtendedDoubleZeppResult& zepp,
                                   const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double half_m = console::FeetToMetres(zepp.half_feet);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", zepp.half_feet),
      "One wire of 2A along y, fed at its centre.",
  };
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the wire", height_m);
  const WireMaker wire{model, wavelength_m, size.radius_m};
  const int fed = wire({0, -half_m, height_m}, {0, half_m, height_m}, true);
  model.feed = {fed, wire.Centre(fed)};
  AddUsualRun(model, frequency_mhz);
  return model;
}

}  // namespace antennas
