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
};

}  // namespace

BruceArrayResult BruceArray(double frequency_mhz) { return {.section_feet = 234 / frequency_mhz}; }

console::Step BruceArrayDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

nec::Model BruceArrayModel(double frequency_mhz, const BruceArrayResult& bruce,
                           const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double section_feet = bruce.section_feet;
  const double a_m = console::FeetToMetres(section_feet);
  const double b_m = a_m;
  const double top_m = height_m + b_m;
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", section_feet),
      Dimension("B = ", section_feet),
      "One wire in the y-z plane from a free end: up B, A along the top, down B,",
      "A along the bottom fed at its centre, up B, A along the top, down B to",
      "the other free end.",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the lower portion", height_m);

  const double first_y_m = -1.5 * a_m;
  const auto wire = [&](double y1, double z1, double y2, double z2, bool fed = false) {
    return nec::AddWire(model, {0, y1, z1}, {0, y2, z2}, wavelength_m, radius_m, fed);
  };
  const double y1 = first_y_m + a_m;
  const double y2 = y1 + a_m;
  const double y3 = y2 + a_m;
  wire(first_y_m, height_m, first_y_m, top_m);
  wire(first_y_m, top_m, y1, top_m);
  wire(y1, top_m, y1, height_m);
  const int fed = wire(y1, height_m, y2, height_m, true);
  wire(y2, height_m, y2, top_m);
  wire(y2, top_m, y3, top_m);
  wire(y3, top_m, y3, height_m);
  model.feed = {fed, nec::CentreSegment(model.wires[fed - 1])};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
