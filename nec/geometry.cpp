#include "nec/geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace nec {

double AwgDiameterM(int gauge) { return 0.005 * std::pow(92.0, (36 - gauge) / 39.0) * 0.0254; }

double ShortWireMetres(double wavelength_m) { return wavelength_m / 100; }

namespace {

int Count(double length_m, double wavelength_m, bool centre_fed, double per_wavelength) {
  double count = std::round(length_m / wavelength_m * per_wavelength);
  if (!(count >= 1)) count = 1;
  if (count > kMostSegments) count = kMostSegments;
  int segments = static_cast<int>(count);
  if (centre_fed && segments % 2 == 0) ++segments;
  return segments;
}

// The longest segment of a taper: its first times the ratio once for each further segment.
double LongestOf(const Taper& taper) {
  if (taper.segments == 0) return 0;
  const double first_m =
      taper.length_m * (taper.ratio - 1) / (std::pow(taper.ratio, taper.segments) - 1);
  return first_m * std::pow(taper.ratio, taper.segments - 1);
}

// The taper without its longest segment.
Taper Shortened(const Taper& taper) {
  if (taper.segments == 0) return taper;
  return {.segments = taper.segments - 1,
          .length_m = taper.length_m - LongestOf(taper),
          .ratio = taper.ratio};
}

}  // namespace

int SegmentCount(double length_m, double wavelength_m, bool centre_fed) {
  return Count(length_m, wavelength_m, centre_fed, kSegmentsPerWavelength);
}

Taper TaperToward(double shortest_m, double segment_m, double ratio) {
  Taper taper{.segments = 0, .length_m = 0, .ratio = ratio};
  if (!(shortest_m > 0)) return taper;
  for (double next_m = shortest_m; next_m < segment_m && taper.segments < kMostSegments;
       next_m *= ratio) {
    taper.length_m += next_m;
    ++taper.segments;
  }
  return taper;
}

Wire Segmented(Point from, Point to, double wavelength_m, double radius_m, bool centre_fed,
               WireEnds ends, double per_wavelength) {
  Wire wire{.from = from, .to = to, .segments = 1, .radius_m = radius_m};
  const double length_m = Length(wire);
  const double segment_m = wavelength_m / per_wavelength;
  Taper first = TaperToward(ends.from_m, segment_m);
  Taper last = TaperToward(ends.to_m, segment_m);
  // Too little room between the tapers: the longer gives up its longest segment, both when they
  // are alike, so that a wire and its mirror image are cut alike.
  while (length_m - first.length_m - last.length_m < std::max(LongestOf(first), LongestOf(last))) {
    const double first_m = LongestOf(first);
    const double last_m = LongestOf(last);
    if (first_m >= last_m) first = Shortened(first);
    if (last_m >= first_m) last = Shortened(last);
  }
  const double middle_m = length_m - first.length_m - last.length_m;
  const bool odd = centre_fed && first.segments == last.segments;
  int middle = Count(middle_m, wavelength_m, odd, per_wavelength);
  // Nor may the middle's segments be more than twice as long as a taper's longest.
  double neighbour_m = segment_m;
  for (const Taper& taper : {first, last}) {
    if (taper.segments > 0) neighbour_m = std::min(neighbour_m, LongestOf(taper));
  }
  const double fewest = std::ceil(middle_m / (kTaperRatio * neighbour_m) - 1e-9);
  if (fewest > middle && fewest <= kMostSegments) {
    middle = static_cast<int>(fewest);
    if (odd && middle % 2 == 0) ++middle;
  }
  wire.segments = first.segments + middle + last.segments;
  wire.from_taper = first;
  wire.to_taper = last;
  return wire;
}

int CentreSegment(const Wire& wire) {
  const int middle = wire.segments - wire.from_taper.segments - wire.to_taper.segments;
  return wire.from_taper.segments + (middle + 1) / 2;
}

int LastTag(const Model& model) {
  int tag = 0;
  for (const Wire& wire : model.wires) tag += wire.continues ? 0 : 1;
  return tag;
}

const Wire& WireOfTag(const Model& model, int tag) {
  int at = 0;
  for (const Wire& wire : model.wires) {
    at += wire.continues ? 0 : 1;
    if (at == tag) return wire;
  }
  return model.wires.back();
}

double Length(const Wire& wire) {
  return std::hypot(wire.to.x_m - wire.from.x_m, wire.to.y_m - wire.from.y_m,
                    wire.to.z_m - wire.from.z_m);
}

double TotalLength(const Model& model) {
  double total_m = 0;
  for (const Wire& wire : model.wires) total_m += Length(wire);
  return total_m;
}

namespace {

// The shortest segment of a wire: the first of a taper, or one of the equal ones between.
double ShortestOf(const Wire& wire) {
  const int middle = wire.segments - wire.from_taper.segments - wire.to_taper.segments;
  double shortest_m = 0;
  if (middle > 0) {
    shortest_m = (Length(wire) - wire.from_taper.length_m - wire.to_taper.length_m) / middle;
  }
  for (const Taper& taper : {wire.from_taper, wire.to_taper}) {
    if (taper.segments == 0) continue;
    const double first_m =
        taper.length_m * (taper.ratio - 1) / (std::pow(taper.ratio, taper.segments) - 1);
    if (shortest_m == 0 || first_m < shortest_m) shortest_m = first_m;
  }
  return shortest_m;
}

}  // namespace

double ShortestSegmentM(const Model& model, double radius_m) {
  double shortest_m = 0;
  for (const Wire& wire : model.wires) {
    if (wire.radius_m != radius_m) continue;
    const double segment_m = ShortestOf(wire);
    if (shortest_m == 0 || segment_m < shortest_m) shortest_m = segment_m;
  }
  return shortest_m;
}

int AddWire(Model& model, Point from, Point to, double wavelength_m, double radius_m,
            bool centre_fed, WireEnds ends, double per_wavelength) {
  model.wires.push_back(
      Segmented(from, to, wavelength_m, radius_m, centre_fed, ends, per_wavelength));
  return LastTag(model);
}

int ContinueWire(Model& model, Point to, double wavelength_m, WireEnds ends,
                 double per_wavelength) {
  const Wire& last = model.wires.back();
  Wire wire = Segmented(last.to, to, wavelength_m, last.radius_m, false, ends, per_wavelength);
  wire.continues = true;
  model.wires.push_back(wire);
  return LastTag(model);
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
