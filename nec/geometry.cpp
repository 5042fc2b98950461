#include "nec/geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace nec {

double AwgDiameterM(int gauge) { return 0.005 * std::pow(92.0, (36 - gauge) / 39.0) * 0.0254; }

double ShortWireMetres(double wavelength_m) { return wavelength_m / 100; }

int SegmentCount(double length_m, double wavelength_m, bool centre_fed) {
  double count = std::round(length_m / wavelength_m * kSegmentsPerWavelength);
  if (!(count >= 1)) count = 1;
  if (count > kMostSegments) count = kMostSegments;
  int segments = static_cast<int>(count);
  if (centre_fed && segments % 2 == 0) ++segments;
  return segments;
}

int CentreSegment(const Wire& wire) { return (wire.segments + 1) / 2; }

double Length(const Wire& wire) {
  return std::hypot(wire.to.x_m - wire.from.x_m, wire.to.y_m - wire.from.y_m,
                    wire.to.z_m - wire.from.z_m);
}

double TotalLength(const Model& model) {
  double total_m = 0;
  for (const Wire& wire : model.wires) total_m += Length(wire);
  return total_m;
}

double ShortestSegmentM(const Model& model, double radius_m) {
  double shortest_m = 0;
  for (const Wire& wire : model.wires) {
    if (wire.radius_m != radius_m) continue;
    const double segment_m = Length(wire) / wire.segments;
    if (shortest_m == 0 || segment_m < shortest_m) shortest_m = segment_m;
  }
  return shortest_m;
}

int AddWire(Model& model, Point from, Point to, double wavelength_m, double radius_m,
            bool centre_fed) {
  Wire wire{.from = from, .to = to, .segments = 1, .radius_m = radius_m};
  wire.segments = SegmentCount(Length(wire), wavelength_m, centre_fed);
  model.wires.push_back(wire);
  return static_cast<int>(model.wires.size());
}

Sweep SweepAround(double frequency_mhz) {
  return {.first_mhz = frequency_mhz * 0.8, .step_mhz = frequency_mhz * 0.01, .count = 41};
}

Pattern WholePattern(double frequency_mhz, GroundKind ground) {
  return {.frequency_mhz = frequency_mhz,
          .theta_count = ground == GroundKind::kFree ? 91 : 46,
          .phi_count = 72,
          .theta_first_degrees = 0,
          .phi_first_degrees = 0,
          .theta_step_degrees = 2,
          .phi_step_degrees = 5};
}

namespace {

bool Finite(std::initializer_list<double> values) {
  for (const double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

bool AllFinite(const Model& model) {
  for (const Wire& wire : model.wires) {
    if (!Finite({wire.from.x_m, wire.from.y_m, wire.from.z_m, wire.to.x_m, wire.to.y_m, wire.to.z_m,
                 wire.radius_m, Length(wire)})) {
      return false;
    }
  }
  for (const Line& line : model.lines) {
    if (!Finite({line.impedance_ohm, line.length_m})) return false;
  }
  for (const Load& load : model.loads) {
    if (!Finite({load.resistance_ohm, load.reactance_ohm})) return false;
  }
  if (model.sweep && !Finite({model.sweep->first_mhz, model.sweep->step_mhz})) return false;
  return !model.pattern || Finite({model.pattern->frequency_mhz});
}

bool AboveGround(const Model& model) {
  for (const Wire& wire : model.wires) {
    if (wire.from.z_m < 0 || wire.to.z_m < 0) return false;
    if (wire.from.z_m == 0 && wire.to.z_m == 0) return false;
  }
  return true;
}

namespace {

double Distance(const Point& a, const Point& b) {
  return std::hypot(a.x_m - b.x_m, a.y_m - b.y_m, a.z_m - b.z_m);
}

bool Coincide(const Wire& a, const Wire& b) {
  const double tolerance_m = std::min(Length(a), Length(b)) * 1e-6;
  const bool same = Distance(a.from, b.from) <= tolerance_m && Distance(a.to, b.to) <= tolerance_m;
  const bool reversed =
      Distance(a.from, b.to) <= tolerance_m && Distance(a.to, b.from) <= tolerance_m;
  return same || reversed;
}

}  // namespace

bool WiresApart(const Model& model) {
  for (std::size_t i = 0; i < model.wires.size(); ++i) {
    for (std::size_t j = i + 1; j < model.wires.size(); ++j) {
      if (Coincide(model.wires[i], model.wires[j])) return false;
    }
  }
  return true;
}

bool TouchesGround(const Model& model) {
  for (const Wire& wire : model.wires) {
    if (wire.from.z_m == 0 || wire.to.z_m == 0) return true;
  }
  return false;
}

}  // namespace nec
