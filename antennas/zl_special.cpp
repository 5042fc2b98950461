#include "antennas/zl_special.h"

#include "antennas/design_screen.h"
#include "console/number_output.h"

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
};

}  // namespace

ZLSpecialResult ZLSpecial(double frequency_mhz) {
  return {.upper_feet = 447.3 / frequency_mhz,
          .lower_feet = 475.7 / frequency_mhz,
          .spacing_feet = 119.3 / frequency_mhz};
}

console::Step ZLSpecialDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
