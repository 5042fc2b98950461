#include "plots/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "console/number_output.h"
#include "figures/measured.h"

namespace plots::chart {

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

double ReflectionMagnitude(const figures::SweepPoint& point, double reference_ohm) {
  if (!std::isfinite(point.resistance_ohm)) return 1;
  const std::complex<double> z(point.resistance_ohm, point.reactance_ohm);
  return std::min(1.0, std::abs(z - reference_ohm) / std::abs(z + reference_ohm));
}

std::string Polyline(const std::vector<SvgPoint>& points, std::string_view colour, bool dashed) {
  std::string list;
  for (const SvgPoint& point : points) {
    list += SvgNumber(point.x) + "," + SvgNumber(point.y) + " ";
  }
  std::string svg = "<polyline fill=\"none\" stroke=\"" + std::string(colour) +
                    "\" stroke-width=\"" + (dashed ? "2.2" : "1.6") + "\"";
  if (dashed) svg += " stroke-dasharray=\"" + std::string(kMeasuredDashes) + "\"";
  return svg + " points=\"" + list + "\"/>\n";
}

std::vector<figures::SweepPoint> MeasuredWithin(const figures::Summary& summary,
                                                std::span<const figures::SweepPoint> measured) {
  if (summary.sweep.empty()) return {};
  return figures::WithinSpan(measured, summary.sweep.front().frequency_mhz,
                             summary.sweep.back().frequency_mhz);
}

}  // namespace plots::chart
