#include "antennas/dipole_curtain.h"

#include <string>

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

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

namespace {

// The notes allow any line; open-wire line of 450 ohm is taken.
constexpr double kLineOhm = 450;
// The end-to-end gap in a row, "2 to 3 inches": 2.5 inches, in feet.
constexpr double kEndGapFeet = 2.5 / 12;

}  // namespace

nec::Model DipoleCurtainModel(double frequency_mhz, const DipoleCurtainResult& curtain,
                              const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double half_feet = curtain.dipole_half_feet;
  const double spacing_feet = curtain.row_spacing_feet;
  const double a_m = console::FeetToMetres(half_feet);
  const double v_m = console::FeetToMetres(spacing_feet);
  const double gap_m = console::FeetToMetres(kEndGapFeet);
  const double junction_m = nec::ShortWireMetres(wavelength_m);
  const double radius_m = nec::kWire12RadiusM;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  std::string spacing = "Vertical spacing <";
  spacing += console::FormatFixed(spacing_feet, 3, 2) + " ft>  <" +
             console::FormatFixed(v_m, 3, 2) + " m>";
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", half_feet),
      spacing,
      "Dipoles of 2A along y in the y-z plane, 2.5 in (" + Metres(gap_m) + ") end to end,",
      "rows V apart. Lines: TL cards of 450 ohm, V/2 from the middle of each",
      "column to its two dipoles, and from the feed midway between the columns",
      "to each column's middle; all in phase. The feed and the two middles are",
      "short wires (" + Metres(junction_m) + ").",
  };
  AddWireAndGroundComments(model, "#12", radius_m, "the lower row", height_m);

  const double inner_m = gap_m / 2;
  const double column_m = inner_m + a_m;
  const double middle_m = height_m + v_m / 2;
  // Every dipole runs toward +y, so that lines of one sign feed them all in phase.
  const auto dipole = [&](double first_y_m, double z_m) {
    return nec::AddWire(model, {0, first_y_m, z_m}, {0, first_y_m + 2 * a_m, z_m}, wavelength_m,
                        radius_m, true);
  };
  const auto junction = [&](double y_m) {
    return nec::AddWire(model, {0, y_m, middle_m - junction_m / 2},
                        {0, y_m, middle_m + junction_m / 2}, wavelength_m, radius_m);
  };
  const double left_y_m = -(inner_m + 2 * a_m);
  const int lower_left = dipole(left_y_m, height_m);
  const int lower_right = dipole(inner_m, height_m);
  const int upper_left = dipole(left_y_m, height_m + v_m);
  const int upper_right = dipole(inner_m, height_m + v_m);
  const int left = junction(-column_m);
  const int right = junction(column_m);
  const int feed = junction(0);
  const auto centre = [&](int tag) { return nec::CentreSegment(model.wires[tag - 1]); };
  model.lines = {
      {left, 1, lower_left, centre(lower_left), kLineOhm, v_m / 2},
      {left, 1, upper_left, centre(upper_left), kLineOhm, v_m / 2},
      {right, 1, lower_right, centre(lower_right), kLineOhm, v_m / 2},
      {right, 1, upper_right, centre(upper_right), kLineOhm, v_m / 2},
      {feed, 1, left, 1, kLineOhm, column_m},
      {feed, 1, right, 1, kLineOhm, column_m},
  };
  model.feed = {feed, 1};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
