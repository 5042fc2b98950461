#include "figures/chart_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "figures/amateur_bands.h"

namespace figures {

namespace {

// A view this much of the sweep's span or more shows the whole sweep.
constexpr double kMostOfTheSweep = 0.8;
constexpr double kMarginShare = 0.25;
constexpr double kLeastMarginShare = 0.01;

}  // namespace

ChartView ViewOf(std::span<const SweepPoint> sweep, double reference_ohm, double design_mhz) {
  ChartView view{0, sweep.empty() ? 0 : sweep.size() - 1, true};
  if (sweep.size() < 3) return view;
  double low_mhz = design_mhz;
  double high_mhz = design_mhz;
  if (const std::optional<AmateurBand> band = BandHolding(design_mhz)) {
    low_mhz = std::min(low_mhz, band->low_mhz);
    high_mhz = std::max(high_mhz, band->high_mhz);
  }
  const auto swr = [&](const SweepPoint& point) {
    return StandingWaveRatio(point.resistance_ohm, point.reactance_ohm, reference_ohm);
  };
  const auto lowest = std::min_element(
      sweep.begin(), sweep.end(),
      [&swr](const SweepPoint& a, const SweepPoint& b) { return swr(a) < swr(b); });
  if (swr(*lowest) < kViewSwr) {
    auto from = lowest;
    auto to = lowest;
    while (from != sweep.begin() && swr(*(from - 1)) < kViewSwr) --from;
    while (to + 1 != sweep.end() && swr(*(to + 1)) < kViewSwr) ++to;
    low_mhz = std::min(low_mhz, from->frequency_mhz);
    high_mhz = std::max(high_mhz, to->frequency_mhz);
  }
  const double margin_mhz =
      std::max(kMarginShare * (high_mhz - low_mhz), kLeastMarginShare * design_mhz);
  low_mhz -= margin_mhz;
  high_mhz += margin_mhz;
  std::size_t first = 0;
  while (first + 1 < sweep.size() && sweep[first + 1].frequency_mhz <= low_mhz) ++first;
  std::size_t last = sweep.size() - 1;
  while (last > 0 && sweep[last - 1].frequency_mhz >= high_mhz) --last;
  if (last < first + 2) return view;
  const double span_mhz = sweep.back().frequency_mhz - sweep.front().frequency_mhz;
  if (sweep[last].frequency_mhz - sweep[first].frequency_mhz >= kMostOfTheSweep * span_mhz) {
    return view;
  }
  return {first, last, false};
}

}  // namespace figures
