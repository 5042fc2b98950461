#include "figures/impedance.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <vector>

namespace figures {

namespace {

// Sweep frequencies are worked out from the sweep's first frequency and step, so a band edge
// meets its sweep point to within rounding.
constexpr double kSameFrequencyMhz = 1e-6;

// The frequency where the SWR crosses `limit` between a point outside the limit and one within
// it; at the first point within when the other's SWR is infinite.
double Crossing(const SweepPoint& outside, double outside_swr, const SweepPoint& inside,
                double inside_swr, double limit) {
  if (!std::isfinite(outside_swr)) return inside.frequency_mhz;
  const double t = (limit - outside_swr) / (inside_swr - outside_swr);
  return outside.frequency_mhz + t * (inside.frequency_mhz - outside.frequency_mhz);
}

double DistanceTo(const SwrBand& band, double design_mhz) {
  if (design_mhz < band.low_mhz) return band.low_mhz - design_mhz;
  if (design_mhz > band.high_mhz) return design_mhz - band.high_mhz;
  return 0;
}

void Widen(Range& range, double value, bool first) {
  range.lowest = first ? value : std::min(range.lowest, value);
  range.highest = first ? value : std::max(range.highest, value);
}

}  // namespace

double StandingWaveRatio(double resistance_ohm, double reactance_ohm, double reference_ohm) {
  const std::complex<double> z(resistance_ohm, reactance_ohm);
  const double reflection = std::abs(z - reference_ohm) / std::abs(z + reference_ohm);
  if (!(reflection < 1)) return std::numeric_limits<double>::infinity();
  return (1 + reflection) / (1 - reflection);
}

std::optional<Resonance> NearestResonance(std::span<const SweepPoint> sweep, double design_mhz) {
  std::optional<Resonance> nearest;
  const auto consider = [&](double frequency_mhz, double resistance_ohm) {
    if (!nearest ||
        std::abs(frequency_mhz - design_mhz) < std::abs(nearest->frequency_mhz - design_mhz)) {
      nearest = Resonance{frequency_mhz, resistance_ohm};
    }
  };
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    const SweepPoint& here = sweep[i];
    if (here.reactance_ohm == 0) consider(here.frequency_mhz, here.resistance_ohm);
    if (i + 1 == sweep.size()) break;
    const SweepPoint& next = sweep[i + 1];
    if ((here.reactance_ohm < 0 && next.reactance_ohm > 0) ||
        (here.reactance_ohm > 0 && next.reactance_ohm < 0)) {
      const double t = here.reactance_ohm / (here.reactance_ohm - next.reactance_ohm);
      consider(here.frequency_mhz + t * (next.frequency_mhz - here.frequency_mhz),
               here.resistance_ohm + t * (next.resistance_ohm - here.resistance_ohm));
    }
  }
  return nearest;
}

std::optional<SwrBand> SwrWithin(std::span<const SweepPoint> sweep, double reference_ohm,
                                 double limit, double design_mhz) {
  std::vector<double> swr;
  for (const SweepPoint& point : sweep) {
    swr.push_back(StandingWaveRatio(point.resistance_ohm, point.reactance_ohm, reference_ohm));
  }
  std::optional<SwrBand> best;
  const std::size_t n = sweep.size();
  for (std::size_t first = 0; first < n; ++first) {
    if (!(swr[first] <= limit)) continue;
    std::size_t last = first;
    while (last + 1 < n && swr[last + 1] <= limit) ++last;
    SwrBand band;
    band.low_open = first == 0;
    band.high_open = last + 1 == n;
    band.low_mhz =
        band.low_open ? sweep[first].frequency_mhz
                      : Crossing(sweep[first - 1], swr[first - 1], sweep[first], swr[first], limit);
    band.high_mhz = band.high_open
                        ? sweep[last].frequency_mhz
                        : Crossing(sweep[last + 1], swr[last + 1], sweep[last], swr[last], limit);
    if (!best || DistanceTo(band, design_mhz) < DistanceTo(*best, design_mhz)) best = band;
    first = last;
  }
  return best;
}

std::optional<BandFigures> AcrossBand(std::span<const SweepPoint> sweep, double reference_ohm,
                                      double low_mhz, double high_mhz) {
  std::optional<BandFigures> figures;
  for (const SweepPoint& point : sweep) {
    if (point.frequency_mhz < low_mhz - kSameFrequencyMhz ||
        point.frequency_mhz > high_mhz + kSameFrequencyMhz) {
      continue;
    }
    const bool first = !figures;
    if (first) figures.emplace();
    Widen(figures->swr, StandingWaveRatio(point.resistance_ohm, point.reactance_ohm, reference_ohm),
          first);
    Widen(figures->resistance_ohm, point.resistance_ohm, first);
    Widen(figures->reactance_ohm, point.reactance_ohm, first);
  }
  return figures;
}

}  // namespace figures
