#include "figures/health.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>

#include "console/number_output.h"
#include "figures/average_gain.h"

namespace figures {

namespace {

constexpr double kLightMetresPerMicrosecond = 299.792458;

// A segment longer than this many wavelengths no longer carries a current the engine's
// sinusoidal pieces can follow; one shorter than kShortestWavelengths loses the difference of
// nearly equal numbers the engine's kernel takes.
constexpr double kLongestWavelengths = 0.1;
constexpr double kShortestWavelengths = 0.00001;
// The thin-wire kernel takes the current on the axis: a segment shorter than 8 radii (4
// diameters) or a wire fatter than a hundredth of a wavelength breaks it.
constexpr double kLeastRadii = 8;
constexpr double kFattestWavelengths = 0.01;
// Neighbouring segments more different than this give a current that jumps at their join (the
// models' tapers double from one to the next).
constexpr double kJoinRatio = 2.5;
// Two wires whose axes come closer than this many of the larger radius, without being joined,
// overlap or nearly touch: the engine's kernel has no room between them.
constexpr double kClosestRadii = 2;
// Printed coordinates carry four decimals: ends within this are one point.
constexpr double kSamePointM = 1e-3;
// A point off the curve through its neighbours by more than this share of the change across
// it, plus a little for the engine's five digits, is a step.
constexpr double kStepShare = 0.5;
constexpr double kStepRelative = 0.005;
constexpr double kStepFloorOhm = 0.5;
// In the admittance, what kStepFloorOhm is about 50 ohm.
constexpr double kStepFloorSiemens = kStepFloorOhm / 2500;

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

std::string Mhz(double frequency_mhz) { return Fixed(frequency_mhz, 3) + " MHz"; }

std::string SegmentName(const nec::Segment& segment) {
  return "segment " + std::to_string(segment.number) + " (tag " + std::to_string(segment.tag) + ")";
}

struct Ends {
  nec::Point from;
  nec::Point to;
};

Ends EndsOf(const nec::Segment& segment) {
  const double alpha = segment.alpha_degrees * std::numbers::pi / 180;
  const double beta = segment.beta_degrees * std::numbers::pi / 180;
  const double half = segment.length_m / 2;
  const double dx = std::cos(alpha) * std::cos(beta) * half;
  const double dy = std::cos(alpha) * std::sin(beta) * half;
  const double dz = std::sin(alpha) * half;
  const nec::Point& c = segment.centre;
  return {{c.x_m - dx, c.y_m - dy, c.z_m - dz}, {c.x_m + dx, c.y_m + dy, c.z_m + dz}};
}

struct Vector {
  double x = 0;
  double y = 0;
  double z = 0;
};
Vector Minus(const nec::Point& a, const nec::Point& b) {
  return {a.x_m - b.x_m, a.y_m - b.y_m, a.z_m - b.z_m};
}
double Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(const Vector& a) { return std::sqrt(Dot(a, a)); }

// The shortest distance between two straight pieces, by the usual clamped parameters of their
// closest points.
double Distance(const Ends& p, const Ends& q) {
  const Vector d1 = Minus(p.to, p.from);
  const Vector d2 = Minus(q.to, q.from);
  const Vector r = Minus(p.from, q.from);
  const double a = Dot(d1, d1);
  const double e = Dot(d2, d2);
  const double f = Dot(d2, r);
  const double c = Dot(d1, r);
  const double b = Dot(d1, d2);
  const double denominator = a * e - b * b;
  double s = denominator > 1e-12 * a * e ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0;
  double t = (b * s + f) / e;
  if (t < 0) {
    t = 0;
    s = std::clamp(-c / a, 0.0, 1.0);
  } else if (t > 1) {
    t = 1;
    s = std::clamp((b - c) / a, 0.0, 1.0);
  }
  const Vector gap{r.x + d1.x * s - d2.x * t, r.y + d1.y * s - d2.y * t, r.z + d1.z * s - d2.z * t};
  return Norm(gap);
}

bool SharesAnEnd(const Ends& p, const Ends& q) {
  for (const nec::Point& a : {p.from, p.to}) {
    for (const nec::Point& b : {q.from, q.to}) {
      if (Norm(Minus(a, b)) < kSamePointM) return true;
    }
  }
  return false;
}

void Add(std::vector<HealthNote>& notes, std::string code, std::string message) {
  notes.push_back({std::move(code), std::move(message)});
}

void CheckSweep(const HealthInput& input, std::vector<HealthNote>& notes) {
  for (const SweepPoint& point : input.sweep) {
    if (point.resistance_ohm <= 0) {
      Add(notes, "negative-resistance",
          "Feed resistance " + Fixed(point.resistance_ohm, 1) + " ohm at " +
              Mhz(point.frequency_mhz) + ": no antenna has one; the figures are meaningless");
      break;
    }
  }
  const std::vector<std::size_t> steps = ImpedanceSteps(input.sweep);
  if (!steps.empty()) {
    Add(notes, "impedance-step",
        "The feed impedance steps at " + Mhz(input.sweep[steps.front()].frequency_mhz) +
            (steps.size() == 2  ? " and 1 more frequency"
             : steps.size() > 2 ? " and " + std::to_string(steps.size() - 1) + " more frequencies"
                                : "") +
            ": no smooth curve makes it; the engine's figures are in doubt");
  }
  if (input.average_gain && std::abs(*input.average_gain - 1) > kAverageGainTolerance) {
    Add(notes, "average-gain",
        "Average gain test " + Fixed(*input.average_gain, 2) +
            ", not 1.00 +- 0.04: the model does not conserve power");
  }
}

void CheckSegments(const HealthInput& input, std::vector<HealthNote>& notes) {
  const double shortest_wavelength_m = kLightMetresPerMicrosecond / input.highest_mhz;
  const double longest_wavelength_m = kLightMetresPerMicrosecond / input.lowest_mhz;
  const auto first = [&](auto broken) {
    return std::find_if(input.segments.begin(), input.segments.end(), broken);
  };
  if (auto s = first([&](const nec::Segment& g) {
        return g.length_m > kLongestWavelengths * shortest_wavelength_m;
      });
      s != input.segments.end()) {
    Add(notes, "segment-long",
        SegmentName(*s) + " is " + Fixed(s->length_m / shortest_wavelength_m, 3) +
            " wavelength long at " + Mhz(input.highest_mhz) + ", over 0.1");
  }
  if (auto s = first([&](const nec::Segment& g) {
        return g.length_m < kShortestWavelengths * longest_wavelength_m;
      });
      s != input.segments.end()) {
    Add(notes, "segment-short",
        SegmentName(*s) + " is " + Fixed(s->length_m / longest_wavelength_m, 6) +
            " wavelength long at " + Mhz(input.lowest_mhz) + ", under 0.00001");
  }
  if (auto s = first([](const nec::Segment& g) { return g.length_m < kLeastRadii * g.radius_m; });
      s != input.segments.end()) {
    Add(notes, "segment-thick",
        SegmentName(*s) + " is " + Fixed(s->length_m / s->radius_m, 1) +
            " radii long, under 8: the thin-wire model does not hold");
  }
  if (auto s = first([&](const nec::Segment& g) {
        return g.radius_m > kFattestWavelengths * shortest_wavelength_m;
      });
      s != input.segments.end()) {
    Add(notes, "wire-thick",
        SegmentName(*s) + " has a radius of " + Fixed(s->radius_m / shortest_wavelength_m, 3) +
            " wavelength, over 0.01: the thin-wire model does not hold");
  }
}

void CheckJoins(const HealthInput& input, std::vector<HealthNote>& notes) {
  for (const nec::Segment& segment : input.segments) {
    for (const int other : {segment.before, segment.after}) {
      const std::size_t index = static_cast<std::size_t>(std::abs(other));
      if (other == 0 || index == static_cast<std::size_t>(segment.number) ||
          index > input.segments.size()) {
        continue;
      }
      const nec::Segment& neighbour = input.segments[index - 1];
      const double ratio = std::max(segment.length_m, neighbour.length_m) /
                           std::min(segment.length_m, neighbour.length_m);
      if (ratio > kJoinRatio) {
        Add(notes, "segment-join",
            SegmentName(segment) + " and " + SegmentName(neighbour) + " meet " + Fixed(ratio, 1) +
                " times different in length, over 2.5");
        return;
      }
    }
  }
}

void CheckCloseness(const HealthInput& input, std::vector<HealthNote>& notes) {
  std::vector<Ends> ends;
  ends.reserve(input.segments.size());
  for (const nec::Segment& segment : input.segments) ends.push_back(EndsOf(segment));
  for (std::size_t i = 0; i < ends.size(); ++i) {
    for (std::size_t j = i + 1; j < ends.size(); ++j) {
      const double limit =
          kClosestRadii * std::max(input.segments[i].radius_m, input.segments[j].radius_m);
      if (SharesAnEnd(ends[i], ends[j]) || Distance(ends[i], ends[j]) >= limit) continue;
      Add(notes, "wires-close",
          SegmentName(input.segments[i]) + " and " + SegmentName(input.segments[j]) +
              " come within " + Fixed(Distance(ends[i], ends[j]) * 1000, 1) +
              " mm of each other without a join: under 2 radii");
      return;
    }
  }
}

void CheckGround(const HealthInput& input, std::vector<HealthNote>& notes) {
  if (input.ground == nec::GroundKind::kFree) return;
  for (const nec::Segment& segment : input.segments) {
    const Ends e = EndsOf(segment);
    const double lowest_m = std::min(e.from.z_m, e.to.z_m);
    const double highest_m = std::max(e.from.z_m, e.to.z_m);
    if (lowest_m < -kSamePointM || highest_m <= segment.radius_m) {
      Add(notes, "below-ground",
          SegmentName(segment) + " lies " + (lowest_m < -kSamePointM ? "below" : "on") +
              " the ground: NEC-2 models wires above it only");
      return;
    }
  }
  if (input.ground == nec::GroundKind::kReal && !input.engine_ground_mended) {
    Add(notes, "engine-ground",
        "This engine is a stock nec2c, whose Sommerfeld-ground code has four known faults: "
        "over a real ground, wires long and low over it may get wrong figures (zefna's own "
        "engine, zefna-nec2c, mends them)");
  }
}

void CheckFeed(const HealthInput& input, std::vector<HealthNote>& notes) {
  if (!input.reported_feed) return;
  const int number = input.reported_feed->segment;
  if (number < 1 || static_cast<std::size_t>(number) > input.segments.size()) return;
  const nec::Segment& fed = input.segments[static_cast<std::size_t>(number) - 1];
  int within_tag = 0;
  for (const nec::Segment& segment : input.segments) {
    if (segment.tag == fed.tag && segment.number <= number) ++within_tag;
  }
  bool misplaced = fed.tag != input.feed.tag || within_tag != input.feed.segment;
  if (input.feed_point) {
    misplaced |= Norm(Minus(*input.feed_point, fed.centre)) > fed.length_m / 2 + kSamePointM;
  }
  if (misplaced) {
    Add(notes, "feed-misplaced",
        "The source is on " + SegmentName(fed) + ", not where the model puts the feed");
  }
}

}  // namespace

std::vector<std::size_t> ImpedanceSteps(const std::vector<SweepPoint>& sweep) {
  std::vector<std::complex<double>> z;
  z.reserve(sweep.size());
  for (const SweepPoint& point : sweep) z.emplace_back(point.resistance_ohm, point.reactance_ohm);
  // How far point i lies off the cubic through its four neighbours in `v`, as a share of what
  // the curve's local change, the engine's digits and `floor` allow.
  const auto off = [](const std::vector<std::complex<double>>& v, std::size_t i, double floor) {
    const std::complex<double> curve =
        (-v[i - 2] + 4.0 * v[i - 1] + 4.0 * v[i + 1] - v[i + 2]) / 6.0;
    const double change = std::abs(v[i + 1] - v[i - 1]) / 2;
    return std::abs(v[i] - curve) / (kStepShare * change + kStepRelative * std::abs(v[i]) + floor);
  };
  std::vector<std::complex<double>> y;
  y.reserve(z.size());
  for (const std::complex<double>& value : z) {
    y.push_back(std::abs(value) > 0 ? 1.0 / value : std::complex<double>());
  }
  std::vector<double> apart(z.size(), 0);
  for (std::size_t i = 2; i + 2 < z.size(); ++i) {
    // A resonance in parallel is smooth in the admittance, one in series in the impedance: a
    // step is off the curve in both.
    apart[i] = std::min(off(z, i, kStepFloorOhm), off(y, i, kStepFloorSiemens));
  }
  // A point off the curve pulls its neighbours' curves off them too: the step is where it is
  // furthest off.
  std::vector<std::size_t> steps;
  for (std::size_t i = 2; i + 2 < z.size(); ++i) {
    if (apart[i] > 1 && apart[i] >= apart[i - 1] && apart[i] >= apart[i + 1]) steps.push_back(i);
  }
  // Where many points are off the curve of their neighbours, the impedance swings faster than
  // the sweep's steps (a long wire's ripple): that is the sweep's coarseness, not a step.
  const auto off_curve = std::count_if(apart.begin(), apart.end(), [](double a) { return a > 1; });
  if (3 * static_cast<std::size_t>(off_curve) > z.size() - 4) steps.clear();
  return steps;
}

HealthInput HealthInputFor(const nec::Model& model, const nec::Output& output) {
  HealthInput input;
  input.segments = output.segments;
  input.ground = model.ground.kind;
  std::vector<double> frequencies;
  if (model.pattern) frequencies.push_back(model.pattern->frequency_mhz);
  if (model.sweep) {
    const nec::Sweep& sweep = *model.sweep;
    for (int i = 0; i < sweep.count; ++i) {
      const double frequency_mhz = sweep.first_mhz + i * sweep.step_mhz;
      frequencies.push_back(frequency_mhz);
      if (static_cast<std::size_t>(i) < output.feeds.size()) {
        const nec::FeedPoint& feed = output.feeds[static_cast<std::size_t>(i)];
        input.sweep.push_back({frequency_mhz, feed.resistance_ohm, feed.reactance_ohm});
      }
    }
  }
  if (!frequencies.empty()) {
    input.lowest_mhz = *std::min_element(frequencies.begin(), frequencies.end());
    input.highest_mhz = *std::max_element(frequencies.begin(), frequencies.end());
  }
  input.feed = model.feed;
  if (!output.feeds.empty()) input.reported_feed = output.feeds.back();
  return input;
}

std::vector<HealthNote> HealthCheck(const HealthInput& input) {
  std::vector<HealthNote> notes;
  CheckSweep(input, notes);
  if (input.lowest_mhz > 0 && input.highest_mhz > 0) CheckSegments(input, notes);
  CheckJoins(input, notes);
  CheckCloseness(input, notes);
  CheckGround(input, notes);
  CheckFeed(input, notes);
  return notes;
}

}  // namespace figures
