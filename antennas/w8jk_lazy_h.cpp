#include "antennas/w8jk_lazy_h.h"

#include "antennas/design_screen.h"
#include "console/number_output.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "     o───────<A>───────┐┌───────<A>───────o",
    "                       ││                  ",
    "                       ││                  ",
    "                       ││                  ",
    "                  B => ││ feed             ",
    "                       ││                  ",
    "                       ││                  ",
    "                       └┐                  ",
    "     o───────<A>───────┘└───────<A>───────o",
    "",
};

constexpr std::string_view kPhasingLine[] = {
    "",
    " Phasing line: electrical 1/8 wavelength twinlead with",
    "               a half-twist between dipoles.",
};

constexpr std::string_view kNotes[] = {
    " Connect the feed line halfway between the two dipoles, at the centre of the",
    " phasing line, with twinlead or with a balun and coax. For best performance",
    " put the array up horizontally, at least 1/2 wavelength above ground.",
    "",
    " Fed in the centre, the array has a bi-directional pattern. It becomes",
    " directional when the feed line is attached to one of the dipoles instead:",
    " the pattern then points towards the other dipole. Built of self-supporting",
    " materials, the array can be mounted on a rotatable mast as a small but",
    " effective two-element beam.",
    "",
};
// clang-format on

constexpr NotesPage kNotesPages[] = {{" W8JK array cont.", kNotes}};

void WriteResult(console::Console& console, const W8JKLazyHResult& lazy_h) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions: A = ", lazy_h.dipole_half_feet);
  WriteDimension(console, "             B = ", lazy_h.spacing_feet, " <see below>");
  console::WriteLines(console, kPhasingLine);
}

constexpr FrequencyDesign<W8JKLazyHResult> kDesign = {
    .heading = " W8JK or Lazy H Design",
    .results = W8JKLazyH,
    .write = WriteResult,
    .notes = kNotesPages,
};

}  // namespace

W8JKLazyHResult W8JKLazyH(double frequency_mhz) {
  return {.dipole_half_feet = 413 / frequency_mhz, .spacing_feet = 119 / frequency_mhz};
}

console::Step W8JKLazyHDesign::Resume(console::Console& console) {
  RunFrequencyDesign(console, kDesign);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
