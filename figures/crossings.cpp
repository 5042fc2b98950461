#include "figures/crossings.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>

namespace figures {

namespace {

// Enough for a bracket as wide as the whole of HF to come down to 0.15 % of 1 MHz, should every
// estimate miss.
constexpr int kMostRounds = 12;

enum class Kind { kResonance, kLowEdge, kHighEdge };

// A crossing being narrowed: the sweep points either side of it, and the frequency that the
// crossing to keep is nearest when a round finds it more than once.
struct Bracket {
  Kind kind;
  SweepPoint low;
  SweepPoint high;
  double toward_mhz;
};

double Reflection(const SweepPoint& point, double reference_ohm) {
  const std::complex<double> z(point.resistance_ohm, point.reactance_ohm);
  return std::abs(z - reference_ohm) / std::abs(z + reference_ohm);
}

// What a crossing is the zero of, and on which side of it a point lies: the reactance (a zero
// counting as positive, so that a bracket closes on it); the reflection less its value at the
// limit, a point within the limit counting as inside, as SwrWithin counts it.
struct Measure {
  Kind kind;
  double reference_ohm;
  double limit;

  double Level(const SweepPoint& point) const {
    if (kind == Kind::kResonance) return point.reactance_ohm;
    return Reflection(point, reference_ohm) - (limit - 1) / (limit + 1);
  }
  bool Side(const SweepPoint& point) const {
    if (kind == Kind::kResonance) return point.reactance_ohm >= 0;
    return StandingWaveRatio(point.resistance_ohm, point.reactance_ohm, reference_ohm) <= limit;
  }
};

bool Narrow(const Bracket& bracket) {
  return bracket.high.frequency_mhz - bracket.low.frequency_mhz <=
         kCrossingWidth * bracket.low.frequency_mhz;
}

// The points known so far, the sweep's and the rounds', in order of frequency.
using Known = std::vector<SweepPoint>;

// The value at `frequency_mhz` of the polynomial through the levels of `through`.
double Through(const std::vector<SweepPoint>& through, const std::vector<double>& levels,
               double frequency_mhz) {
  double sum = 0;
  for (std::size_t i = 0; i < through.size(); ++i) {
    double term = levels[i];
    for (std::size_t j = 0; j < through.size(); ++j) {
      if (j == i) continue;
      term *= (frequency_mhz - through[j].frequency_mhz) /
              (through[i].frequency_mhz - through[j].frequency_mhz);
    }
    sum += term;
  }
  return sum;
}

// Where the crossing most likely lies: the zero inside the bracket of the cubic through the
// levels of its ends and of the known point beyond each (a quadratic where the sweep ends there),
// found by halving the bracket 60 times; its middle where a level is not finite. Over the
// sweep's steps of 1 % this comes within 0.03 % of the designs' resonances and band edges.
double Estimate(const Bracket& bracket, const Known& known, const Measure& measure) {
  const double middle_mhz = (bracket.low.frequency_mhz + bracket.high.frequency_mhz) / 2;
  const auto low = std::find_if(known.begin(), known.end(), [&](const SweepPoint& point) {
    return point.frequency_mhz == bracket.low.frequency_mhz;
  });
  if (low == known.end() || low + 1 == known.end()) return middle_mhz;
  std::vector<SweepPoint> through(low == known.begin() ? low : low - 1,
                                  low + 2 == known.end() ? low + 2 : low + 3);
  std::vector<double> levels;
  for (const SweepPoint& point : through) {
    levels.push_back(measure.Level(point));
    if (!std::isfinite(levels.back())) return middle_mhz;
  }
  double from_mhz = bracket.low.frequency_mhz;
  double to_mhz = bracket.high.frequency_mhz;
  const bool from_below = measure.Level(bracket.low) < 0;
  for (int halving = 0; halving < 60; ++halving) {
    const double half_mhz = (from_mhz + to_mhz) / 2;
    if ((Through(through, levels, half_mhz) < 0) == from_below) {
      from_mhz = half_mhz;
    } else {
      to_mhz = half_mhz;
    }
  }
  return (from_mhz + to_mhz) / 2;
}

// The frequencies a round runs inside the bracket: about the estimate, kRoundSpacing of the
// frequency apart, so that a crossing within that of the estimate is narrow after one round; in
// a bracket too narrow to hold them well inside it, evenly spaced.
nec::Sweep RoundSweep(const Bracket& bracket, const Known& known, const Measure& measure) {
  const double low_mhz = bracket.low.frequency_mhz;
  const double high_mhz = bracket.high.frequency_mhz;
  const double spacing_mhz = kRoundSpacing * low_mhz;
  if (high_mhz - low_mhz <= 3 * spacing_mhz) {
    const double step_mhz = (high_mhz - low_mhz) / (kRoundFrequencies + 1);
    return {low_mhz + step_mhz, step_mhz, kRoundFrequencies};
  }
  const double centre_mhz = std::clamp(Estimate(bracket, known, measure),
                                       low_mhz + 1.5 * spacing_mhz, high_mhz - 1.5 * spacing_mhz);
  return {centre_mhz - spacing_mhz, spacing_mhz, kRoundFrequencies};
}

// The part of the bracket where it still crosses, from what a round found inside it.
void Keep(Bracket& bracket, const std::vector<SweepPoint>& inside, const Measure& measure) {
  std::vector<SweepPoint> points{bracket.low};
  points.insert(points.end(), inside.begin(), inside.end());
  points.push_back(bracket.high);
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (measure.Side(points[i]) == measure.Side(points[i + 1])) continue;
    const double middle_mhz = (points[i].frequency_mhz + points[i + 1].frequency_mhz) / 2;
    const double distance = std::abs(middle_mhz - bracket.toward_mhz);
    if (distance < nearest) {
      nearest = distance;
      bracket.low = points[i];
      bracket.high = points[i + 1];
    }
  }
}

// Where the level crosses 0 between the bracket's ends, as a fraction of the way from the low
// end: at the end within the limit when the other's reflection is not finite.
double Fraction(const Bracket& bracket, const Measure& measure) {
  const double low = measure.Level(bracket.low);
  const double high = measure.Level(bracket.high);
  if (!std::isfinite(low)) return 1;
  if (!std::isfinite(high)) return 0;
  return std::clamp(low / (low - high), 0.0, 1.0);
}

// The bracket of the sweep that holds `frequency_mhz` and crosses there, or none.
std::optional<Bracket> BracketAt(std::span<const SweepPoint> sweep, double frequency_mhz,
                                 const Measure& measure, double toward_mhz) {
  for (std::size_t i = 0; i + 1 < sweep.size(); ++i) {
    const SweepPoint& low = sweep[i];
    const SweepPoint& high = sweep[i + 1];
    if (frequency_mhz < low.frequency_mhz || frequency_mhz > high.frequency_mhz) continue;
    const bool crosses = measure.kind == Kind::kResonance
                             ? (low.reactance_ohm < 0) != (high.reactance_ohm < 0) &&
                                   low.reactance_ohm != 0 && high.reactance_ohm != 0
                             : measure.Side(low) != measure.Side(high);
    if (crosses) return Bracket{measure.kind, low, high, toward_mhz};
  }
  return std::nullopt;
}

// The brackets of the sweep that hold the resonance and the band's edges that are not open.
std::vector<Bracket> Brackets(std::span<const SweepPoint> sweep, const Crossings& crossings,
                              double design_mhz, double reference_ohm, double limit) {
  std::vector<Bracket> brackets;
  const auto add = [&](double frequency_mhz, Kind kind, double toward_mhz) {
    const std::optional<Bracket> bracket =
        BracketAt(sweep, frequency_mhz, Measure{kind, reference_ohm, limit}, toward_mhz);
    if (bracket) brackets.push_back(*bracket);
  };
  if (crossings.resonance) add(crossings.resonance->frequency_mhz, Kind::kResonance, design_mhz);
  if (crossings.swr_band) {
    const SwrBand& band = *crossings.swr_band;
    if (!band.low_open) add(band.low_mhz, Kind::kLowEdge, band.high_mhz);
    if (!band.high_open) add(band.high_mhz, Kind::kHighEdge, band.low_mhz);
  }
  return brackets;
}

// Adds what a round found to what is known, in order of frequency and each frequency once.
void Learn(Known& known, const std::vector<SweepPoint>& found) {
  known.insert(known.end(), found.begin(), found.end());
  const auto lower = [](const SweepPoint& a, const SweepPoint& b) {
    return a.frequency_mhz < b.frequency_mhz;
  };
  std::stable_sort(known.begin(), known.end(), lower);
  known.erase(std::unique(known.begin(), known.end(),
                          [](const SweepPoint& a, const SweepPoint& b) {
                            return a.frequency_mhz == b.frequency_mhz;
                          }),
              known.end());
}

// The crossing each narrow bracket gives, in place of the sweep's.
void Interpolate(const std::vector<Bracket>& brackets, double reference_ohm, double limit,
                 Crossings& crossings) {
  for (const Bracket& bracket : brackets) {
    const double t = Fraction(bracket, Measure{bracket.kind, reference_ohm, limit});
    const double frequency_mhz =
        bracket.low.frequency_mhz + t * (bracket.high.frequency_mhz - bracket.low.frequency_mhz);
    switch (bracket.kind) {
      case Kind::kResonance:
        crossings.resonance = Resonance{
            frequency_mhz, bracket.low.resistance_ohm +
                               t * (bracket.high.resistance_ohm - bracket.low.resistance_ohm)};
        break;
      case Kind::kLowEdge:
        crossings.swr_band->low_mhz = frequency_mhz;
        break;
      case Kind::kHighEdge:
        crossings.swr_band->high_mhz = frequency_mhz;
        break;
    }
  }
}

}  // namespace

std::optional<Crossings> RefineCrossings(std::span<const SweepPoint> sweep, double design_mhz,
                                         double reference_ohm, double limit,
                                         const SweepRuns& runs) {
  Crossings crossings{NearestResonance(sweep, design_mhz),
                      SwrWithin(sweep, reference_ohm, limit, design_mhz)};
  std::vector<Bracket> brackets = Brackets(sweep, crossings, design_mhz, reference_ohm, limit);
  Known known;
  Learn(known, std::vector<SweepPoint>(sweep.begin(), sweep.end()));
  for (int round = 0; round < kMostRounds; ++round) {
    std::vector<std::size_t> open;
    std::vector<nec::Sweep> sweeps;
    for (std::size_t i = 0; i < brackets.size(); ++i) {
      if (Narrow(brackets[i])) continue;
      open.push_back(i);
      sweeps.push_back(
          RoundSweep(brackets[i], known, Measure{brackets[i].kind, reference_ohm, limit}));
    }
    if (sweeps.empty()) break;
    const std::optional<std::vector<std::vector<SweepPoint>>> found = runs(sweeps);
    if (!found || found->size() != sweeps.size()) return std::nullopt;
    for (std::size_t k = 0; k < open.size(); ++k) {
      Bracket& bracket = brackets[open[k]];
      Keep(bracket, (*found)[k], Measure{bracket.kind, reference_ohm, limit});
      Learn(known, (*found)[k]);
    }
  }
  Interpolate(brackets, reference_ohm, limit, crossings);
  return crossings;
}

}  // namespace figures
