#include "antennas/sterba_curtain.h"

#include "antennas/design_screen.h"
#include "console/number_output.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "  ┌───<A>─────┐┌─────────<B>───────────┐┌──────────<B>──────────┐┌───<A>─────┐",
    "  │           ││                       ││                       ││           │",
    "  │           ││                       ││                       ││           │",
    "  │           ││                       ││                       ││           │",
    "  │ <= C      ││                       ││                       ││           │",
    "  │           ││                       ││                       ││           │",
    "  │           ││                       ││                       ││           │",
    "  │           └┐                       └┐                       └┐           │",
    "  │           ││                       ││                       ││           │",
    "  └───────────┘└───────────────────────┤├───────────────────────┘└───────────┘",
    "                                      feed",
};

constexpr std::string_view kNotes[] = {
    " The Sterba curtain combines collinear and parallel half-wave elements with",
    " 1/2-wave spacing and gives a bi-directional broadside pattern. Its gain",
    " depends on the number of elements, and the array may be extended as space",
    " permits. For maximum efficiency the lower elements should be mounted at",
    " least 1/2 wavelength above ground. The array pictured has a calculated gain",
    " of approximately 7.1 dBd.",
    "",
    " Being a closed loop, the array has additional immunity to noise, and heating",
    " currents can be applied to it to melt the ice that builds up on the wires",
    " in winter.",
};
// clang-format on

constexpr NotesPage kNotesPages[] = {{" Sterba Curtain cont.", kNotes}};

void WriteResult(console::Console& console, const SterbaCurtainResult& sterba) {
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  WriteDimension(console, " Dimensions: A = ", sterba.end_section_feet);
  WriteDimension(console, "             B = ", sterba.half_wave_section_feet);
  // The vertical sides are a half wave high, so C is B again.
  WriteDimension(console, "             C = ", sterba.half_wave_section_feet);
}

constexpr FrequencyDesign<SterbaCurtainResult> kDesign = {
    .heading = " Sterba Curtain Design",
    .results = SterbaCurtain,
    .write = WriteResult,
    .notes = kNotesPages,
};

}  // namespace

SterbaCurtainResult SterbaCurtain(double frequency_mhz) {
  return {.end_section_feet = 234 / frequency_mhz, .half_wave_section_feet = 468 / frequency_mhz};
}

console::Step SterbaCurtainDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
