#pragma once

#include <cstddef>
#include <span>

#include "figures/impedance.h"

namespace figures {

// The part of a sweep a chart shows by default, where it matters to a builder: the amateur band
// that holds the design frequency, the design frequency itself and the dip about the lowest SWR
// where the SWR stays below kViewSwr, with a quarter of that span (and at least 1 % of the design
// frequency) either side, as points `first` to `last` of the sweep, the points just outside
// included so that the curve reaches the chart's edges. The whole sweep where that leaves out
// little: `whole`.
inline constexpr double kViewSwr = 3;
struct ChartView {
  std::size_t first = 0;
  std::size_t last = 0;
  bool whole = true;
};
ChartView ViewOf(std::span<const SweepPoint> sweep, double reference_ohm, double design_mhz);

}  // namespace figures
