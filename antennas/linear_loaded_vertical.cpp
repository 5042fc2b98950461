#include "antennas/linear_loaded_vertical.h"

#include <string>
#include <string_view>

#include "antennas/design_screen.h"
#include "antennas/ground_feed.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketchTop[] = {
    "    ─",
    "    ∙     │",
    "    ∙     │",
    "    ∙     │",
    "    ∙     C",
    "   63°    │",
    "    ∙     │",
};
// Each of these rows ends in a dimension: A, B (the same wire length) and C.
constexpr std::string_view kRowA = "    ∙     │ ┌─┐      ─      Dimensions: A = ";
constexpr std::string_view kRowB = "    ∙     │ │ │      ∙                  B = ";
constexpr std::string_view kRowC = "    ∙     │ B A     13.5°               C = ";
constexpr std::string_view kSketchBottom[] = {
    "    ∙     │ │ │      ∙      Horiz spacing = 3.0 in  <7.5 cm>",
    "    ∙     │ │ │      ∙",
    "    ─     └─┘ │      ─",
    "            feed",
};

constexpr std::string_view kNotes[] = {
    " Total effective height = 38.33°",
    " Radiation resistance   = 32.87 Ω",
    "",
    "    * Linear loading gives a slightly higher radiation resistance than",
    "      inductive loading with a coil at the base of the radiator.",
    "",
    "    * Linear loading also avoids the loss of inductive loading coils,",
    "      whose wire resistance turns some of the power into heat.",
    "",
};
// clang-format on

constexpr NotesPage kNotesPages[] = {
    {.heading = " Linear Loaded Vertical cont.", .lines = kNotes},
};

// A sketch row with a length after it, feet and metres both to three decimals.
void WriteRowWithLength(console::Console& console, std::string_view row, double feet) {
  console::WriteLine(console, std::string(row) + console::FeetAndMetres(feet, {3, 3}));
}

void WriteResult(console::Console& console, const LinearLoadedVerticalResult& vertical) {
  console::WriteLines(console, kSketchTop);
  WriteRowWithLength(console, kRowA, vertical.hairpin_wire_feet);
  WriteRowWithLength(console, kRowB, vertical.hairpin_wire_feet);
  WriteRowWithLength(console, kRowC, vertical.radiator_feet);
  console::WriteLines(console, kSketchBottom);
}

constexpr FrequencyDesign<LinearLoadedVerticalResult> kDesign = {
    .heading = " Linear Loaded Vertical Design",
    .results = LinearLoadedVertical,
    .write = WriteResult,
    .notes = kNotesPages,
    .entry = 13,
};

}  // namespace

LinearLoadedVerticalResult LinearLoadedVertical(double frequency_mhz) {
  return {.hairpin_wire_feet = 35.1 / frequency_mhz, .radiator_feet = 163.8 / frequency_mhz};
}

console::Step LinearLoadedVerticalDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

namespace {

// The horizontal spacing of the screen, 3.0 in, in feet.
constexpr double kSpacingFeet = 3.0 / 12;

}  // namespace

nec::Model LinearLoadedVerticalModel(double frequency_mhz,
                                     const LinearLoadedVerticalResult& vertical,
                                     const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const WireSize size = WireOr(options, "#14", nec::kWire14RadiusM);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kReal);
  const GroundFeed feed = PlanGroundFeed(options, model.ground, kRadialHeightM + kLeadM);
  const double base_m = feed.lower_ends_m;
  const double hairpin_top_m = base_m + console::FeetToMetres(vertical.hairpin_wire_feet);
  const double b_x = console::FeetToMetres(kSpacingFeet);
  const double a_x = 2 * b_x;
  model.comments = {
      WavelengthComment(wavelength_m),
      "A = " + console::FeetAndMetres(vertical.hairpin_wire_feet, {3, 3}),
      "B = " + console::FeetAndMetres(vertical.hairpin_wire_feet, {3, 3}),
      "C = " + console::FeetAndMetres(vertical.radiator_feet, {3, 3}),
      "Horiz spacing = 3.0 in  <7.5 cm>: taken as 3 in, " + Millimetres(b_x) + ".",
      "Upright: C at x = 0, B at x = 3 in, A at x = 6 in; jumpers join the feet",
      "of C and B and the tops of B and A; the feed is at the foot of A. The",
      "wires taper to the spacing at both ends of the hairpin.",
  };
  AddGroundFeedRemarks(model, feed, wavelength_m);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the feet of C, B and A", base_m);

  const WireMaker wire{model, wavelength_m, size.radius_m};
  const double jumper_m = b_x;  // the hairpin's spacing, which its wires taper to
  // C beside the hairpin is segmented as B is, so that the segments of the three close wires lie
  // side by side; above it, C's segments grow again.
  wire.Tapered({0, 0, base_m}, {0, 0, hairpin_top_m}, {jumper_m, jumper_m});
  wire.Continue({0, 0, base_m + console::FeetToMetres(vertical.radiator_feet) * options.cut_factor},
                {jumper_m, 0});
  wire({0, 0, base_m}, {b_x, 0, base_m});
  wire.Tapered({b_x, 0, base_m}, {b_x, 0, hairpin_top_m}, {jumper_m, jumper_m});
  wire({b_x, 0, hairpin_top_m}, {a_x, 0, hairpin_top_m});
  // The fed element ends at the feed: A, from the hairpin's top down to the lead.
  wire.Tapered({a_x, 0, hairpin_top_m}, {a_x, 0, base_m}, {jumper_m, jumper_m});
  model.feed = {AddGroundFeed(wire, feed, a_x, 0), 1};
  AddUsualRun(model, frequency_mhz);
  return model;
}

CutDimensions LinearLoadedVerticalCut(const LinearLoadedVerticalResult& vertical) {
  return {.what = "the radiator C",
          .dimensions =
              {
                  {"A", vertical.hairpin_wire_feet, false},
                  {"B", vertical.hairpin_wire_feet, false},
                  {"C", vertical.radiator_feet, true},
              },
          .pieces = {{"C", 1, 1, "radiator C"}}};
}

}  // namespace antennas
