#include "antennas/bruce_array.h"

#include <string>

#include "antennas/design_screen.h"
#include "console/number_output.h"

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

}  // namespace antennas
