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

bool Finite(double frequency_mhz) {
  const double upper_feet = ZLSpecialUpperFeet(frequency_mhz);
  const double lower_feet = ZLSpecialLowerFeet(frequency_mhz);
  const double spacing_feet = ZLSpecialSpacingFeet(frequency_mhz);
  return console::AllFinite({FreeSpaceWavelength(frequency_mhz), upper_feet,
                             console::FeetToMetres(upper_feet), lower_feet,
                             console::FeetToMetres(lower_feet), spacing_feet,
                             console::FeetToMetres(spacing_feet)});
}

void Result(console::Console& console, double frequency_mhz) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions : A = ", ZLSpecialUpperFeet(frequency_mhz));
  WriteDimension(console, "              B = ", ZLSpecialLowerFeet(frequency_mhz));
  WriteDimension(console, "              C = ", ZLSpecialSpacingFeet(frequency_mhz));
}

constexpr FrequencyDesign kDesign = {
    .heading = " ZL-Special <HB9CV> Design",
    .finite = Finite,
    .result = Result,
    .notes = kNotesPages,
};

}  // namespace

double ZLSpecialUpperFeet(double frequency_mhz) { return 447.3 / frequency_mhz; }

double ZLSpecialLowerFeet(double frequency_mhz) { return 475.7 / frequency_mhz; }

double ZLSpecialSpacingFeet(double frequency_mhz) { return 119.3 / frequency_mhz; }

console::Step ZLSpecialDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
