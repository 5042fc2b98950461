#include "plots/svg_band.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "console/number_output.h"
#include "plots/svg_parts.h"

namespace plots {

namespace {

constexpr std::string_view kGainColour = "#1a3d8f";
constexpr std::string_view kBackColour = "#cc79a7";
constexpr int kText = 11;
// A front-to-back ratio past this is the engine's "no radiation" to the back.
constexpr double kNoBackDb = 900;

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

// A scale from `low` to `high` in whole steps of `step` that holds every value.
struct Range {
  double low, high;
};
Range Around(const std::vector<double>& values, double step) {
  const auto [least, most] = std::minmax_element(values.begin(), values.end());
  Range range{std::floor(*least / step) * step, std::ceil(*most / step) * step};
  if (range.high <= range.low) range.high = range.low + step;
  return range;
}

std::string Curve(const std::vector<SvgPoint>& points, std::string_view colour, bool dashed) {
  std::string list;
  for (const SvgPoint& point : points) list += SvgNumber(point.x) + "," + SvgNumber(point.y) + " ";
  std::string svg = "<polyline fill=\"none\" stroke=\"" + std::string(colour) +
                    "\" stroke-width=\"1.8\"" + (dashed ? " stroke-dasharray=\"6,3\"" : "") +
                    " points=\"" + list + "\"/>\n";
  for (const SvgPoint& point : points) {
    svg += dashed ? "<rect x=\"" + SvgNumber(point.x - 3) + "\" y=\"" + SvgNumber(point.y - 3) +
                        "\" width=\"6\" height=\"6\" fill=\"" + std::string(colour) + "\"/>\n"
                  : "<circle cx=\"" + SvgNumber(point.x) + "\" cy=\"" + SvgNumber(point.y) +
                        "\" r=\"3\" fill=\"" + std::string(colour) + "\"/>\n";
  }
  return svg;
}

}  // namespace

std::string BandChartSvg(const figures::Summary& summary, const SvgBox& box) {
  const std::vector<figures::BandPoint>& points = summary.band_points;
  if (points.empty() || summary.sweep.size() < 2) return "";
  const double left = box.left + 40;
  const double right = box.left + box.width - 10;
  const double top = box.top + 28;
  const double bottom = box.top + box.height - 48;
  const double first_mhz = summary.sweep.front().frequency_mhz;
  const double last_mhz = summary.sweep.back().frequency_mhz;
  const auto x_of = [&](double mhz) {
    return left + (mhz - first_mhz) / (last_mhz - first_mhz) * (right - left);
  };
  std::vector<double> gains, backs;
  for (const figures::BandPoint& point : points) {
    gains.push_back(point.gain_dbi);
    if (point.front_to_back_db && *point.front_to_back_db < kNoBackDb) {
      backs.push_back(*point.front_to_back_db);
    }
  }
  const Range gain = Around(gains, 5);
  const Range back = backs.empty() ? Range{0, 10} : Around(backs, 10);
  const auto y_of = [&](double value, const Range& range) {
    return bottom - (value - range.low) / (range.high - range.low) * (bottom - top);
  };
  const bool band = summary.band_high_mhz > 0;
  std::string svg = "<g id=\"band-chart\">\n";
  svg += SvgText(box.left + box.width / 2, box.top + 14, "middle", 13,
                 std::string("Gain and front-to-back across the ") + (band ? "band" : "sweep"));
  svg += "<rect x=\"" + SvgNumber(left) + "\" y=\"" + SvgNumber(top) + "\" width=\"" +
         SvgNumber(right - left) + "\" height=\"" + SvgNumber(bottom - top) +
         "\" fill=\"none\" stroke=\"#999999\"/>\n";
  // Five divisions, labelled on each side in its own scale.
  for (int i = 0; i <= 5; ++i) {
    const double y = bottom - i * (bottom - top) / 5;
    svg += SvgLine(left, y, right, y, "stroke=\"#cccccc\" stroke-width=\"0.7\"");
    svg +=
        SvgText(left - 5, y + 4, "end", kText, Fixed(gain.low + i * (gain.high - gain.low) / 5, 0));
    svg += SvgText(right + 4, y + 4, "start", kText,
                   Fixed(back.low + i * (back.high - back.low) / 5, 0));
  }
  std::vector<SvgPoint> gain_points, back_points;
  for (const figures::BandPoint& point : points) {
    const double x = x_of(point.frequency_mhz);
    gain_points.push_back({x, y_of(point.gain_dbi, gain)});
    if (point.front_to_back_db && *point.front_to_back_db < kNoBackDb) {
      back_points.push_back({x, y_of(*point.front_to_back_db, back)});
    }
  }
  svg += Curve(gain_points, kGainColour, false) + Curve(back_points, kBackColour, true);
  svg += SvgText(x_of(points.front().frequency_mhz), bottom + 14, "middle", kText,
                 Fixed(points.front().frequency_mhz, 3));
  svg += SvgText(x_of(points.back().frequency_mhz), bottom + 14, "middle", kText,
                 Fixed(points.back().frequency_mhz, 3));
  svg += SvgText(right, bottom + 28, "end", kText, "MHz");
  const double key_y = box.top + box.height - 10;
  svg += SvgLine(left, key_y - 4, left + 22, key_y - 4,
                 "stroke=\"" + std::string(kGainColour) + "\" stroke-width=\"1.8\"") +
         SvgText(left + 27, key_y, "start", kText, "gain, dBi (left)");
  svg += SvgLine(left + 150, key_y - 4, left + 172, key_y - 4,
                 "stroke=\"" + std::string(kBackColour) +
                     "\" stroke-width=\"1.8\" stroke-dasharray=\"6,3\"") +
         SvgText(left + 177, key_y, "start", kText, "front-to-back, dB (right)");
  return svg + "</g>\n";
}

}  // namespace plots
