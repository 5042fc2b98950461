#include "antennas/dipole_curtain.h"

#include <string>

#include "antennas/design_screen.h"
#include "console/number_output.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    " o───────<A>───────┐┌───────<A>───────o  o───────<A>───────┐┌───────<A>───────o",
    "                   ││                                      ││",
    "                   ││                                      ││",
    "                   ││                                      ││",
    "                   ├──────────────────┬────────────────────┤│",
    "                   │├─────────────────│┬────────────────────┤",
    "                   ││                feed                  ││",
    "                   ││                                      ││",
    "                   ││                                      ││",
    "                   ││                                      ││",
    " o───────<A>───────┘└───────<A>───────o  o───────<A>───────┘└───────<A>───────o",
};

constexpr std::string_view kNotes[] = {
    " For maximum efficiency the lowest element should be mounted 1/2 wavelength",
    " above ground. The phasing lines are the necessary lengths of open-wire",
    " transmission line or twin-lead of any impedance. The preferred feed is a",
    " matching stub; as an alternative, a 4:1 balun, coax and an antenna tuner",
    " may be used.",
    "",
    " As shown, the array has a bi-directional pattern. For a uni-directional",
    " pattern a reflecting screen may be placed approximately 0.2 to 0.3",
    " wavelength behind the dipoles, made of horizontal wires 5% longer than the",
    " dipole elements and spaced no more than 0.05 wavelength apart.",
    "",
};
// clang-format on

constexpr NotesPage kNotesPages[] = {{" Curtain array cont.", kNotes}};

void WriteResult(console::Console& console, const DipoleCurtainResult& curtain) {
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  WriteDimension(console, " Dimensions: A = ", curtain.dipole_half_feet);
  // This line brackets the feet as well as the metres.
  std::string spacing = "             Vertical spacing is 1/2 wavelength  <";
  console::AppendFixed(spacing, curtain.row_spacing_feet, 3, 2);
  spacing += " ft>  <";
  console::AppendFixed(spacing, console::FeetToMetres(curtain.row_spacing_feet), 3, 2);
  spacing += " m>";
  console::WriteLine(console, spacing);
  console::WriteLine(console, "             Horizontal spacing <end-to-end> is 2 to 3 inches");
}

constexpr FrequencyDesign<DipoleCurtainResult> kDesign = {
    .heading = " 2 x 2 Dipole Curtain Design",
    .results = DipoleCurtain,
    .write = WriteResult,
    .notes = kNotesPages,
};

}  // namespace

DipoleCurtainResult DipoleCurtain(double frequency_mhz) {
  return {.dipole_half_feet = 234 / frequency_mhz, .row_spacing_feet = 468 / frequency_mhz};
}

console::Step DipoleCurtainDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
