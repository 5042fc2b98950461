#include "antennas/short_yagi.h"

#include <string_view>

#include "console/operations.h"

namespace antennas {

namespace {

// The runs of o are the loading coils near the ends of the director and the reflector; the
// driven element is folded back upon itself either side of the feed point.
// clang-format off
constexpr std::string_view kIntroductionAndSketch[] = {
    " 3 Element Short Yagi Design",
    "",
    " The elements are #14 copper-weld wire, cut to the W2PV design equations. The",
    " aim is to load them linearly and inductively, so that a short three-element",
    " Yagi can be built on a boom of 3/4 inch EMT tubing 10 to 15 ft long, with",
    " 10 ft sections of 3/4 inch PVC pipe as the element supports. The basic",
    " design parameters below came from analysis with an antenna-modelling",
    " program on a computer and from actual construction and testing.",
    "",
    "",
    "        ─────ooo───────────────────ooo─────      Director",
    "",
    "",
    "        ────────────────┐  ┌───────────────  ",
    "                ┌───────┘  └───────┐             Driven Element",
    "                └────────┐┌────────┘         ",
    "                        feed                 ",
    "",
    "        ────oooo───────────────────oooo────      Reflector",
};

constexpr std::string_view kConstruction[] = {
    " The director and the reflector are loaded by winding the excess wire",
    " into a close-spaced coil near each end of a 10 ft section of 3/4 inch",
    " PVC. The #14 copper-weld runs through the centre of the PVC and comes",
    " out about 2.5 ft from the end to wind the coil, leaving enough wire to",
    " go back into the PVC and fasten to the PVC end cap. The driven element",
    " is a dipole with a portion folded back upon itself, which gives a",
    " shortened dipole 10 feet long. Element spacing was varied from 0.12 to",
    " 0.20 wavelength; 0.17 gave the best results. An NEC antenna-modelling",
    " program is a valuable tool for building antennas of this kind.",
    "",
    " No attempt was made to match the driven element for direct coax feed.",
    " Versions for 21 and 28 MHz were fed through a tuner with 300 Ω or 450 Ω",
    " ladder line. The results do not rival those of full-size monoband Yagis,",
    " but the antenna is very light, can be turned with any TV rotator and",
    " takes up little more than 100 sq ft of air space.",
    "",
};
// clang-format on

}  // namespace

console::Step ShortYagiNotes::Resume(console::Console& console) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLines(console, kIntroductionAndSketch);
  console::WaitMoreData(console);
  // The construction screen has no heading line: the notes start right under the title.
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLines(console, kConstruction);
  console::WaitMainMenu(console);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
