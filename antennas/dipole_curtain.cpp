#include "antennas/dipole_curtain.h"

#include <string>
#include <utility>
#include <vector>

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

// The row spacing's line, which brackets the feet as well as the metres.
std::string RowSpacing(double feet) {
  std::string spacing = "Vertical spacing is 1/2 wavelength  <";
  console::AppendFixed(spacing, feet, 3, 2);
  spacing += " ft>  <";
  console::AppendFixed(spacing, console::FeetToMetres(feet), 3, 2);
  spacing += " m>";
  return spacing;
}

void WriteResult(console::Console& console, const DipoleCurtainResult& curtain) {
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  WriteDimension(console, " Dimensions: A = ", curtain.dipole_half_feet);
  console::WriteLine(console, "             " + RowSpacing(curtain.row_spacing_feet));
  console::WriteLine(console, "             Horizontal spacing <end-to-end> is 2 to 3 inches");
}

constexpr FrequencyDesign<DipoleCurtainResult> kDesign = {
    .heading = " 2 x 2 Dipole Curtain Design",
    .results = DipoleCurtain,
    .write = WriteResult,
    .notes = kNotesPages,
    .entry = 7,
};

}  // namespace

DipoleCurtainResult DipoleCurtain(double frequency_mhz) {
  return {.dipole_half_feet = 234 / frequency_mhz, .row_spacing_feet = 468 / frequency_mhz};
}

console::Step DipoleCurtainDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

namespace {

// The notes allow any line; open-wire line of 450 ohm is taken.
constexpr double kLineOhm = 450;
// The end-to-end gap in a row, "2 to 3 inches": 2.5 inches, in feet.
constexpr double kEndGapFeet = 2.5 / 12;

std::vector<std::string> Comments(const DipoleCurtainResult& curtain, double wavelength_m) {
  return {
      WavelengthComment(wavelength_m),
      Dimension("A = ", curtain.dipole_half_feet),
      RowSpacing(curtain.row_spacing_feet),
      "Horizontal spacing <end-to-end> is 2 to 3 inches: taken as 2.5 in, " +
          Millimetres(console::FeetToMetres(kEndGapFeet)) + ".",
      "Dipoles of 2A along y in the y-z plane, the rows V apart. Lines: TL cards,",
      "V/2 from the middle of each column to its two dipoles, and from the feed",
      "midway between the columns to each column's middle; all in phase. The",
      "feed and the two middles are short wires (" + Metres(nec::ShortWireMetres(wavelength_m)) +
          ").",
  };
}

}  // namespace

nec::Model DipoleCurtainModel(double frequency_mhz, const DipoleCurtainResult& curtain,
                              const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double a_m = console::FeetToMetres(curtain.dipole_half_feet) * options.cut_factor;
  const double v_m = console::FeetToMetres(curtain.row_spacing_feet);
  const double inner_m = console::FeetToMetres(kEndGapFeet) / 2;
  const double column_m = inner_m + a_m;
  const double middle_m = height_m + v_m / 2;
  const double junction_m = nec::ShortWireMetres(wavelength_m);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = Comments(curtain, wavelength_m);
  const double line_ohm = options.line_ohm.value_or(kLineOhm);
  AddLineRemark(model, "Phasing lines", line_ohm);
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the lower row", height_m);

  const WireMaker wire{model, wavelength_m, size.radius_m};
  // Every dipole runs toward +y, so that lines of one sign feed them all in phase.
  const auto dipole = [&](double first_y_m, double z_m) {
    return wire({0, first_y_m, z_m}, {0, first_y_m + 2 * a_m, z_m}, true);
  };
  const auto junction = [&](double y_m) {
    return wire({0, y_m, middle_m - junction_m / 2}, {0, y_m, middle_m + junction_m / 2});
  };
  // Tags 1 and 2 the lower row, left and right; 3 and 4 the upper row.
  const int lower_left = dipole(-column_m - a_m, height_m);
  const int lower_right = dipole(inner_m, height_m);
  const int upper_left = dipole(-column_m - a_m, height_m + v_m);
  const int upper_right = dipole(inner_m, height_m + v_m);
  const int left_middle = junction(-column_m);
  const int right_middle = junction(column_m);
  const int feed = junction(0);
  for (const auto& [middle, tag] : {std::pair{left_middle, lower_left},
                                    {left_middle, upper_left},
                                    {right_middle, lower_right},
                                    {right_middle, upper_right}}) {
    model.lines.push_back({middle, 1, tag, wire.Centre(tag), line_ohm, v_m / 2});
  }
  model.lines.push_back({feed, 1, left_middle, 1, line_ohm, column_m});
  model.lines.push_back({feed, 1, right_middle, 1, line_ohm, column_m});
  model.feed = {feed, 1};
  AddUsualRun(model, frequency_mhz);
  return model;
}

CutDimensions DipoleCurtainCut(const DipoleCurtainResult& curtain) {
  return {.what = "the dipoles A",
          .dimensions =
              {
                  {"A", curtain.dipole_half_feet, true},
                  {"V", curtain.row_spacing_feet, false},
              },
          .pieces = {{"A", 8, 1, "half-dipoles A"}}};
}

}  // namespace antennas
