#include "antennas/w2pv_wire_yagi.h"

#include <string_view>

#include "antennas/design_screen.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "         ────────────────────────────────       Director",
    "",
    "",
    "",
    "       ─────────────────┐┌─────────────────     Driven Element",
    "                       feed",
    "",
    "",
    "     ────────────────────────────────────────   Reflector",
    "",
};

constexpr std::string_view kParametersAndNotes[] = {
    " W2PV design parameters:",
    "",
    " Driven Element = 0.4896 * lambda",
    " Reflector      = 0.4980 * lambda  <DE + 1.7%>",
    " Director       = 0.4690 * lambda  <DE - 4.2%>",
    " Spacing        = 0.15   * lambda",
    "",
    " Building wire Yagis can be quite difficult when supports are not available",
    " or are oriented the wrong way. Several three-element Yagis have been built",
    " from the W2PV calculations. By linear and inductive loading of the elements,",
    " short Yagis were developed for the 10 and 15 metre bands. Some of their",
    " basic design parameters are given under the main menu selection labelled",
    " 3 Element Short Yagi.",
};
// clang-format on

constexpr NotesPage kNotes[] = {
    {.heading = " 3 Element W2PV Wire Yagi cont.", .lines = kParametersAndNotes},
};

bool Finite(double frequency_mhz) {
  return console::AllFinite({FreeSpaceWavelength(frequency_mhz), W2PVDirectorFeet(frequency_mhz),
                             W2PVDrivenElementFeet(frequency_mhz), W2PVReflectorFeet(frequency_mhz),
                             W2PVSpacingFeet(frequency_mhz)});
}

void Result(console::Console& console, double frequency_mhz) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions: Director       = ", W2PVDirectorFeet(frequency_mhz));
  WriteDimension(console, "             Driven Element = ", W2PVDrivenElementFeet(frequency_mhz));
  WriteDimension(console, "             Reflector      = ", W2PVReflectorFeet(frequency_mhz));
  WriteDimension(console, "             Spacing        = ", W2PVSpacingFeet(frequency_mhz));
}

constexpr FrequencyDesign kDesign = {
    .heading = " 3 Element W2PV Wire Yagi Design",
    .finite = Finite,
    .result = Result,
    .notes = kNotes,
};

}  // namespace

double W2PVFootWavelength(double frequency_mhz) { return 984 / frequency_mhz; }

double W2PVReflectorFeet(double frequency_mhz) { return 0.498 * W2PVFootWavelength(frequency_mhz); }

double W2PVDrivenElementFeet(double frequency_mhz) {
  return 0.4896 * W2PVFootWavelength(frequency_mhz);
}

double W2PVDirectorFeet(double frequency_mhz) { return 0.469 * W2PVFootWavelength(frequency_mhz); }

double W2PVSpacingFeet(double frequency_mhz) { return 0.15 * W2PVFootWavelength(frequency_mhz); }

console::Step W2PVWireYagiDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
