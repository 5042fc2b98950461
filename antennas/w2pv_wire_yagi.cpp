#include "antennas/w2pv_wire_yagi.h"

#include <string_view>

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "nec/geometry.h"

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

void WriteResult(console::Console& console, const W2PVWireYagiResult& yagi) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions: Director       = ", yagi.director_feet);
  WriteDimension(console, "             Driven Element = ", yagi.driven_element_feet);
  WriteDimension(console, "             Reflector      = ", yagi.reflector_feet);
  WriteDimension(console, "             Spacing        = ", yagi.spacing_feet);
}

constexpr FrequencyDesign<W2PVWireYagiResult> kDesign = {
    .heading = " 3 Element W2PV Wire Yagi Design",
    .results = W2PVWireYagi,
    .write = WriteResult,
    .notes = kNotes,
    .entry = 10,
};

}  // namespace

double W2PVFootWavelength(double frequency_mhz) { return 984 / frequency_mhz; }

W2PVWireYagiResult W2PVWireYagi(double frequency_mhz) {
  const double foot_wavelength = W2PVFootWavelength(frequency_mhz);
  return {.director_feet = 0.469 * foot_wavelength,
          .driven_element_feet = 0.4896 * foot_wavelength,
          .reflector_feet = 0.498 * foot_wavelength,
          .spacing_feet = 0.15 * foot_wavelength};
}

console::Step W2PVWireYagiDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

nec::Model W2PVWireYagiModel(double frequency_mhz, const W2PVWireYagiResult& yagi,
                             const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, wavelength_m / 2);
  const double spacing_m = console::FeetToMetres(yagi.spacing_feet);
  const WireSize size = WireOr(options, "#14", nec::kWire14RadiusM);
  const double radius_m = size.radius_m;

  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("Director       = ", yagi.director_feet),
      Dimension("Driven Element = ", yagi.driven_element_feet),
      Dimension("Reflector      = ", yagi.reflector_feet),
      Dimension("Spacing        = ", yagi.spacing_feet),
      "Elements along y: reflector at x = -" + Metres(spacing_m) +
          ", driven element at x = 0 fed at",
      "its centre, director at x = " + Metres(spacing_m) + ".",
  };
  AddWireAndGroundComments(model, size.name, radius_m, "the elements", height_m);

  const auto element = [&](double x_m, double feet, bool fed) {
    const double half_m = console::FeetToMetres(feet) / 2;
    return nec::AddWire(model, {x_m, -half_m, height_m}, {x_m, half_m, height_m}, wavelength_m,
                        radius_m, fed);
  };
  element(-spacing_m, yagi.reflector_feet, false);
  const int driven = element(0, yagi.driven_element_feet * options.cut_factor, true);
  element(spacing_m, yagi.director_feet, false);
  model.feed = {driven, nec::CentreSegment(model.wires[driven - 1])};
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

CutDimensions W2PVWireYagiCut(const W2PVWireYagiResult& yagi) {
  return {.what = "the driven element",
          .dimensions =
              {
                  {"Director", yagi.director_feet, false},
                  {"Driven Element", yagi.driven_element_feet, true},
                  {"Reflector", yagi.reflector_feet, false},
                  {"Spacing", yagi.spacing_feet, false},
              },
          .pieces = {{"Driven Element", 2, 0.5, "halves of the driven element"}}};
}

}  // namespace antennas
