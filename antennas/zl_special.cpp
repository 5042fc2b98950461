#include "antennas/zl_special.h"

#include <cmath>

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "         ┌────────────────────<A>─────────────────────┐",
    "         └─────────────────────┐┌─────────────────────┘",
    "              ∙                ││                      ",
    "              ∙                ││                      ",
    "              ∙                ││        /\\            ",
    "             <C>               ││        ││            ",
    "              ∙                ││     main lobe        ",
    "              ∙                └┐                      ",
    "              ∙                ││                      ",
    "         ┌────────────────────feed────────────────────┐",
    "         └───────────<B>──────────────────────────────┘",
    "",
};

constexpr std::string_view kNotes[] = {
    " The array is two folded dipoles spaced 1/8 wavelength apart and fed 135",
    " degrees out of phase. It gives a unidirectional pattern with a gain of",
    " about 4 dBd. For a low TOA (take-off angle) put it up at least 3/8",
    " wavelength above ground.",
    "",
    " The dimensions assume 300 ohm twinlead for the elements and open-wire",
    " line with air dielectric for the phasing line.",
};
// clang-format on

constexpr NotesPage kNotesPages[] = {{" ZL-Special <HB9CV> cont.", kNotes}};

void WriteResult(console::Console& console, const ZLSpecialResult& zl) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions : A = ", zl.upper_feet);
  WriteDimension(console, "              B = ", zl.lower_feet);
  WriteDimension(console, "              C = ", zl.spacing_feet);
}

constexpr FrequencyDesign<ZLSpecialResult> kDesign = {
    .heading = " ZL-Special <HB9CV> Design",
    .results = ZLSpecial,
    .write = WriteResult,
    .notes = kNotesPages,
    .entry = 3,
};

}  // namespace

ZLSpecialResult ZLSpecial(double frequency_mhz) {
  return {.upper_feet = 447.3 / frequency_mhz,
          .lower_feet = 475.7 / frequency_mhz,
          .spacing_feet = 119.3 / frequency_mhz};
}

console::Step ZLSpecialDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

namespace {

// 300-ohm twinlead, as the elements are taken to be: two #12 wires this far apart.
constexpr double kTwinleadSpacingM = 0.0125;
// The phasing line, an air line; crossed once.
constexpr double kLineOhm = 200;

// A folded dipole of `length_feet` flat along y at `height_m`: its inner conductor at `inner_x_m`,
// centre-fed, the far end, the outer conductor at `outer_x_m`, the near end. Both conductors have
// the same odd count of segments, so that they lie side by side, and both taper toward the short
// pieces that join them, so that no segment meets one far shorter; returns the inner one's tag.
int FoldedDipole(const WireMaker& wire, double inner_x_m, double outer_x_m, double length_feet,
                 double height_m) {
  const double half_m = console::FeetToMetres(length_feet) / 2;
  const double gap_m = std::abs(outer_x_m - inner_x_m);
  const nec::WireEnds ends{gap_m, gap_m};
  const int inner =
      wire.Tapered({inner_x_m, -half_m, height_m}, {inner_x_m, half_m, height_m}, ends, true);
  wire({inner_x_m, half_m, height_m}, {outer_x_m, half_m, height_m});
  wire.Tapered({outer_x_m, half_m, height_m}, {outer_x_m, -half_m, height_m}, ends, true);
  wire({outer_x_m, -half_m, height_m}, {inner_x_m, -half_m, height_m});
  return inner;
}

}  // namespace

nec::Model ZLSpecialModel(double frequency_mhz, const ZLSpecialResult& zl,
                          const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double spacing_m = console::FeetToMetres(zl.spacing_feet);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", zl.upper_feet),
      Dimension("B = ", zl.lower_feet),
      Dimension("C = ", zl.spacing_feet),
      "Folded dipoles along y, flat, their conductors 12.5 mm apart (300 ohm",
      "twinlead): B with its inner conductor at x = 0, fed at its centre; A with",
      "its inner conductor at x = C, toward the main lobe.",
      "Phasing line C: a TL card, crossed once, from the feed to the centre of",
      "A's inner conductor.",
  };
  const double line_ohm = options.line_ohm.value_or(kLineOhm);
  AddLineRemark(model, "Phasing line C", line_ohm);
  AddWireAndGroundComments(model, "#12", nec::kWire12RadiusM, "the elements", height_m);

  const WireMaker wire{model, wavelength_m, nec::kWire12RadiusM};
  // A trim cuts both folded dipoles alike; C, the phasing line, stays.
  const int fed =
      FoldedDipole(wire, 0, -kTwinleadSpacingM, zl.lower_feet * options.cut_factor, height_m);
  const int front = FoldedDipole(wire, spacing_m, spacing_m + kTwinleadSpacingM,
                                 zl.upper_feet * options.cut_factor, height_m);
  model.lines = {{fed, wire.Centre(fed), front, wire.Centre(front), -line_ohm, spacing_m}};
  model.feed = {fed, wire.Centre(fed)};
  AddUsualRun(model, frequency_mhz);
  return model;
}

CutDimensions ZLSpecialCut(const ZLSpecialResult& zl) {
  return {.what = "the folded dipoles A and B",
          .dimensions =
              {
                  {"A", zl.upper_feet, true},
                  {"B", zl.lower_feet, true},
                  {"C", zl.spacing_feet, false},
              },
          .pieces = {{"A", 2, 1, "conductors of folded dipole A"},
                     {"B", 2, 1, "conductors of folded dipole B"}}};
}

}  // namespace antennas
