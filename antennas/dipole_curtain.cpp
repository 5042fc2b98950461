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

bool Finite(double frequency_mhz) {
  const double half_feet = DipoleCurtainHalfFeet(frequency_mhz);
  const double spacing_feet = DipoleCurtainRowSpacingFeet(frequency_mhz);
  return console::AllFinite({FreeSpaceWavelength(frequency_mhz), half_feet,
                             console::FeetToMetres(half_feet), spacing_feet,
                             console::FeetToMetres(spacing_feet)});
}

void Result(console::Console& console, double frequency_mhz) {
  const double spacing_feet = DipoleCurtainRowSpacingFeet(frequency_mhz);
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  WriteDimension(console, " Dimensions: A = ", DipoleCurtainHalfFeet(frequency_mhz));
  // This line brackets the feet as well as the metres.
  std::string spacing = "             Vertical spacing is 1/2 wavelength  <";
  console::AppendFixed(spacing, spacing_feet, 3, 2);
  spacing += " ft>  <";
  console::AppendFixed(spacing, console::FeetToMetres(spacing_feet), 3, 2);
  spacing += " m>";
  console::WriteLine(console, spacing);
  console::WriteLine(console, "             Horizontal spacing <end-to-end> is 2 to 3 inches");
}

constexpr FrequencyDesign kDesign = {
    .heading = " 2 x 2 Dipole Curtain Design",
    .finite = Finite,
    .result = Result,
    .notes = kNotesPages,
};

}  // namespace

double DipoleCurtainHalfFeet(double frequency_mhz) { return 234 / frequency_mhz; }

double DipoleCurtainRowSpacingFeet(double frequency_mhz) { return 468 / frequency_mhz; }

console::Step DipoleCurtainDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
