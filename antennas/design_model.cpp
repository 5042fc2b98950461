#include "antennas/design_model.h"

#include <cmath>

#include "console/number_output.h"
#include "nec/geometry.h"
#include "nec/grounds.h"

namespace antennas {

int WireMaker::operator()(nec::Point from, nec::Point to, bool centre_fed) const {
  return nec::AddWire(model, from, to, wavelength_m, radius_m, centre_fed, {},
                      segments_per_wavelength);
}

int WireMaker::Tapered(nec::Point from, nec::Point to, nec::WireEnds ends, bool centre_fed) const {
  return nec::AddWire(model, from, to, wavelength_m, radius_m, centre_fed, ends,
                      segments_per_wavelength);
}

int WireMaker::Continue(nec::Point to, nec::WireEnds ends) const {
  return nec::ContinueWire(model, to, wavelength_m, ends, segments_per_wavelength);
}

int WireMaker::Centre(int tag) const { return nec::CentreSegment(nec::WireOfTag(model, tag)); }

void AddUsualRun(nec::Model& model, double frequency_mhz) {
  model.sweep = nec::SweepAround(frequency_mhz);
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
}

nec::Ground GroundOr(const ModelOptions& options, nec::GroundKind design_default) {
  if (options.ground) return *options.ground;
  return {.kind = design_default};
}

WireSize WireOr(const ModelOptions& options, std::string_view gauge, double radius_m) {
  if (options.wire) return *options.wire;
  return {.name = std::string(gauge), .radius_m = radius_m};
}

double HeightOr(const ModelOptions& options, double design_default_m) {
  return options.height_m.value_or(design_default_m);
}

std::string Dimension(std::string_view label, double feet) {
  return std::string(label) + console::FeetAndMetres(feet);
}

std::string Metres(double metres) { return console::FormatFixed(metres, 1, 2) + " m"; }

std::string Millimetres(double metres) { return console::FormatFixed(metres * 1000, 1, 1) + " mm"; }

std::string WavelengthComment(double wavelength_m) {
  return "lambda = " + console::FormatFixed(wavelength_m, 3, 3) + " m";
}

void AddRemark(nec::Model& model, std::string remark) {
  model.comments.push_back(remark + ".");
  model.remarks.push_back(std::move(remark));
}

void AddLineRemark(nec::Model& model, std::string_view what, double ohm) {
  const int decimals = std::round(ohm) == ohm ? 0 : 1;
  AddRemark(model, std::string(what) + ": " + console::FormatFixed(ohm, 1, decimals) +
                       " ohm, velocity factor 1 (air-spaced)");
}

namespace {

std::string GroundText(const nec::Ground& ground) {
  switch (ground.kind) {
    case nec::GroundKind::kFree:
      return "Free space: the height counts only once a ground is added.";
    case nec::GroundKind::kPerfect:
      return "Perfect ground.";
    case nec::GroundKind::kReal:
      break;
  }
  return nec::GroundConstants(ground) + ".";
}

}  // namespace

void AddWireAndGroundComments(nec::Model& model, std::string_view gauge, double radius_m,
                              std::string_view height_of, double height_m,
                              double segments_per_wavelength) {
  model.comments.push_back("Wire: " + std::string(gauge) + " copper, radius " +
                           console::FormatFixed(radius_m * 1000, 1, 3) + " mm; about " +
                           console::FormatFixed(segments_per_wavelength, 1, 0) +
                           " segments a wavelength.");
  model.wire_name = std::string(gauge);
  model.height = nec::Height{.of = std::string(height_of), .metres = height_m};
  model.comments.push_back("Height: " + std::string(height_of) + " at " + Metres(height_m) + ".");
  model.comments.push_back(GroundText(model.ground));
}

}  // namespace antennas
