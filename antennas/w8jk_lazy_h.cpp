#include "antennas/w8jk_lazy_h.h"

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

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
    .entry = 2,
};

}  // namespace

W8JKLazyHResult W8JKLazyH(double frequency_mhz) {
  return {.dipole_half_feet = 413 / frequency_mhz, .spacing_feet = 119 / frequency_mhz};
}

console::Step W8JKLazyHDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

namespace {

// Twinlead, as the phasing line is taken to be; the half twist crosses the line to one dipole.
constexpr double kLineOhm = 300;
// The dipoles are near a full wave long and high in impedance at their centres, where the lines
// meet them: twice the usual segments make that impedance hold when they are cut finer still.
constexpr double kSegmentsPerWavelength = 100;
// The feed point between the lines is a short wire whose own capacitance lies across the feed,
// so it is kept to a thousandth of a wavelength.
constexpr double kFeedWavelengths = 0.001;

}  // namespace

nec::Model W8JKLazyHModel(double frequency_mhz, const W8JKLazyHResult& w8jk,
                          const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double half_m = console::FeetToMetres(w8jk.dipole_half_feet);
  const double spacing_m = console::FeetToMetres(w8jk.spacing_feet);
  const double feed_m = wavelength_m * kFeedWavelengths;
  const double line_ohm = options.line_ohm.value_or(kLineOhm);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", w8jk.dipole_half_feet),
      Dimension("B = ", w8jk.spacing_feet),
      "Dipoles of 2A along y at x = -B/2 and x = B/2, flat at one height.",
      "Phasing line B: two TL cards, B/2 from the feed to each dipole's centre,",
      "the one to x = B/2 crossed (the half twist); the feed is a short wire of",
      Millimetres(feed_m) + " at x = 0.",
  };
  AddLineRemark(model, "Phasing line B", line_ohm);
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the dipoles", height_m,
                           kSegmentsPerWavelength);

  const WireMaker wire{model, wavelength_m, size.radius_m, kSegmentsPerWavelength};
  const int back =
      wire({-spacing_m / 2, -half_m, height_m}, {-spacing_m / 2, half_m, height_m}, true);
  const int front =
      wire({spacing_m / 2, -half_m, height_m}, {spacing_m / 2, half_m, height_m}, true);
  // The feed wire only joins the lines' ends: it keeps #12, whatever the dipoles are made of.
  const WireMaker joint{model, wavelength_m, nec::kWire12RadiusM, kSegmentsPerWavelength};
  const int feed = joint({0, 0, height_m - feed_m / 2}, {0, 0, height_m + feed_m / 2});
  model.lines = {{feed, 1, back, wire.Centre(back), line_ohm, spacing_m / 2},
                 {feed, 1, front, wire.Centre(front), -line_ohm, spacing_m / 2}};
  model.feed = {feed, 1};
  AddUsualRun(model, frequency_mhz);
  return model;
}

}  // namespace antennas
