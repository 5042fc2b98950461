#include "antennas/bruce_array.h"

#include <string>

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "         ┌───────<A>───────┐                  ┌───────<A>───────┐",
    "         │                 │                  │                 │",
    "         │                 │                  │                 │",
    "         │                 │                  │                 │",
    "   ∙∙∙   │ <= B            │                  │                 │  ∙∙∙",
    "         │                 │                  │                 │",
    "         │                 │                  │                 │",
    "         │                 │                  │                 │",
    "         │                 └────────┐┌────────┘                 │",
    "                                   feed                          ",
};

constexpr std::string_view kNotes[] = {
    " The Bruce array gives a bi-directional broadside pattern. It may be extended",
    " on both ends with further sections for more gain and sharper directivity.",
    " For proper operation the lower (horizontal) portion of the array should be",
    " 1/2 wavelength above ground. The preferred feed is a quarter-wave matching",
    " stub at the feed point.",
};
// clang-format on

constexpr NotesPage kNotesPages[] = {{" Bruce Array cont.", kNotes}};

void WriteResult(console::Console& console, const BruceArrayResult& bruce) {
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  WriteDimension(console, " Dimensions: A = ", bruce.section_feet);
  // The vertical sections are the same quarter wave; their feet are written 2:2.
  const double feet = bruce.section_feet;
  const std::string b = console::FeetAndMetres(feet, console::FeetToMetres(feet), {2, 2}, {3, 2});
  console::WriteLine(console, "             B = " + b);
  console::WriteLine(console, "             Array may be extended on both ends.");
}

constexpr FrequencyDesign<BruceArrayResult> kDesign = {
    .heading = " Bruce Array Design",
    .results = BruceArray,
    .write = WriteResult,
    .notes = kNotesPages,
    .entry = 5,
};

}  // namespace

BruceArrayResult BruceArray(double frequency_mhz) { return {.section_feet = 234 / frequency_mhz}; }

console::Step BruceArrayDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

nec::Model BruceArrayModel(double frequency_mhz, const BruceArrayResult& bruce,
                           const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double a_m = console::FeetToMetres(bruce.section_feet);
  const double top_m = height_m + a_m;  // the verticals B show A's values
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", bruce.section_feet),
      Dimension("B = ", bruce.section_feet),
      "One wire in the y-z plane from a free end: up B, A along the top, down B,",
      "A along the bottom fed at its centre, up B, A along the top, down B to",
      "the other free end.",
  };
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the lower portion", height_m);

  // The wire turns at these four places along y, the lower portion between the middle two.
  const double y[] = {-1.5 * a_m, -0.5 * a_m, 0.5 * a_m, 1.5 * a_m};
  const WireMaker wire{model, wavelength_m, size.radius_m};
  wire({0, y[0], height_m}, {0, y[0], top_m});
  wire({0, y[0], top_m}, {0, y[1], top_m});
  wire({0, y[1], top_m}, {0, y[1], height_m});
  const int fed = wire({0, y[1], height_m}, {0, y[2], height_m}, true);
  wire({0, y[2], height_m}, {0, y[2], top_m});
  wire({0, y[2], top_m}, {0, y[3], top_m});
  wire({0, y[3], top_m}, {0, y[3], height_m});
  model.feed = {fed, wire.Centre(fed)};
  AddUsualRun(model, frequency_mhz);
  return model;
}

}  // namespace antennas
