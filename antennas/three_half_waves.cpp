#include "antennas/three_half_waves.h"

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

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
    .entry = 1,
};

}  // namespace

ThreeHalfWavesResult ThreeHalfWaves(double frequency_mhz) {
  return {.outer_feet = 468 / frequency_mhz, .centre_half_feet = 234 / frequency_mhz};
}

console::Step ThreeHalfWavesDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

namespace {

// The two conductors of 300-ohm twinlead are about this far apart, as are two #12 wires that
// make a 300-ohm line.
constexpr double kTwinleadSpacingM = 0.0125;

}  // namespace

nec::Model ThreeHalfWavesModel(double frequency_mhz, const ThreeHalfWavesResult& collinear,
                               const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double a_m = console::FeetToMetres(collinear.outer_feet) * options.cut_factor;
  const double b_m = console::FeetToMetres(collinear.centre_half_feet) * options.cut_factor;
  const double c_m = console::FeetToMetres(collinear.centre_half_feet);  // the stubs show B's
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", collinear.outer_feet),
      Dimension("B = ", collinear.centre_half_feet),
      Dimension("C = ", collinear.centre_half_feet),
      "Along y: A, 12.5 mm gap, 2B fed at its centre, 12.5 mm gap, A.",
      "Stubs C: two #12 wires 12.5 mm apart (a 300 ohm line) hanging from the",
      "ends beside each gap, shorted at the bottom; the air line's velocity factor",
      "is 1, where twinlead's is about 0.8.",
  };
  AddRemark(model,
            "Stubs C: two wires 12.5 mm apart, about 300 ohm, velocity factor 1 "
            "(air-spaced)");
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the elements", height_m);

  const WireMaker wire{model, wavelength_m, size.radius_m};
  // The stubs are a line of #12 wires 12.5 mm apart, whatever the elements are made of.
  const WireMaker stub{model, wavelength_m, nec::kWire12RadiusM};
  const double inner_m = b_m + kTwinleadSpacingM;  // the outer elements' inner ends
  const double bottom_m = height_m - c_m;
  // Every end at a gap or a stub tapers to the twinlead's spacing, so that the 12.5 mm across
  // the stubs' bottoms sits among segments of its own size.
  const double gap = kTwinleadSpacingM;
  wire.Tapered({0, -(inner_m + a_m), height_m}, {0, -inner_m, height_m}, {0, gap});
  const int centre = wire.Tapered({0, -b_m, height_m}, {0, b_m, height_m}, {gap, gap}, true);
  wire.Tapered({0, inner_m, height_m}, {0, inner_m + a_m, height_m}, {gap, 0});
  for (const double side : {-1.0, 1.0}) {
    stub.Tapered({0, side * b_m, height_m}, {0, side * b_m, bottom_m}, {gap, gap});
    stub.Tapered({0, side * b_m, bottom_m}, {0, side * inner_m, bottom_m}, {gap, gap});
    stub.Tapered({0, side * inner_m, bottom_m}, {0, side * inner_m, height_m}, {gap, gap});
  }
  model.feed = {centre, wire.Centre(centre)};
  AddUsualRun(model, frequency_mhz);
  return model;
}

CutDimensions ThreeHalfWavesCut(const ThreeHalfWavesResult& collinear) {
  return {.what = "the elements A and B",
          .dimensions =
              {
                  {"A", collinear.outer_feet, true},
                  {"B", collinear.centre_half_feet, true},
                  {"C", collinear.centre_half_feet, false},
              },
          .pieces = {{"A", 2, 1, "outer elements A"}, {"B", 2, 1, "centre halves B"}}};
}

}  // namespace antennas
