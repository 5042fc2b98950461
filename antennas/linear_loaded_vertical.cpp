#include "antennas/linear_loaded_vertical.h"

#include <string>
#include <string_view>

#include "antennas/design_screen.h"
#include "console/number_output.h"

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
};

}  // namespace

LinearLoadedVerticalResult LinearLoadedVertical(double frequency_mhz) {
  return {.hairpin_wire_feet = 35.1 / frequency_mhz, .radiator_feet = 163.8 / frequency_mhz};
}

console::Step LinearLoadedVerticalDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
