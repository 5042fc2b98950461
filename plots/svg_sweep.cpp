#include "plots/svg_sweep.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/amateur_bands.h"
#include "plots/label_layout.h"
#include "plots/svg_chart.h"
#include "plots/svg_parts.h"

namespace plots {

namespace {

using chart::Fixed;
using chart::kAfterCutColour;
using chart::kGridStyle;
using chart::kLimitColour;
using chart::kLimitDashes;
using chart::kMeasuredColour;
using chart::kMeasuredDashes;
using chart::kModelColour;
using chart::kPointRoom;
using chart::kRadioColour;
using chart::kSmallText;
using chart::MeasuredWithin;
using chart::Polyline;
using chart::ReflectionMagnitude;

// A step of 1, 2 or 5 times a power of ten, for about five ticks over `span`.
double TickStep(double span) {
  const double raw = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (raw <= factor * power) return factor * power;
  }
  return 10 * power;
}

// The frequency and SWR scales of the chart's plot.
struct ChartScale {
  double left, right, top, bottom;
  double first_mhz, last_mhz;

  double X(double frequency_mhz) const {
    return left + (frequency_mhz - first_mhz) / (last_mhz - first_mhz) * (right - left);
  }
  double Y(double reflection) const { return bottom - reflection * (bottom - top); }
};

std::string SwrGrid(const ChartScale& scale) {
  constexpr double kSwrLines[] = {1, 1.5, 2, 3, 5, 10};
  std::string svg;
  for (const double swr : kSwrLines) {
    const double y = scale.Y((swr - 1) / (swr + 1));
    svg += SvgLine(scale.left, y, scale.right, y, kGridStyle);
    svg += SvgText(scale.left - 5, y + 4, "end", kSmallText,
                   Fixed(swr, swr == std::round(swr) ? 0 : 1));
  }
  svg += SvgText(scale.left - 5, scale.top + 4, "end", kSmallText, "∞");
  const double step = TickStep(scale.last_mhz - scale.first_mhz);
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  // Ticks at whole multiples of the step, counted so that no rounding adds up.
  const auto first = static_cast<long>(std::ceil(scale.first_mhz / step - 1e-9));
  const auto last = static_cast<long>(std::floor(scale.last_mhz / step + 1e-9));
  for (long multiple = first; multiple <= last; ++multiple) {
    const double tick = static_cast<double>(multiple) * step;
    const double x = scale.X(tick);
    svg += SvgLine(x, scale.top, x, scale.bottom, kGridStyle);
    svg += SvgText(x, scale.bottom + 14, "middle", kSmallText, Fixed(tick, decimals));
  }
  return svg;
}

// The band's name at the top of its shade: beside the design frequency's line where that line
// would run through it, else in the middle.
// Its box joins `layout`.
std::string BandName(const figures::Summary& summary, const ChartScale& scale, double from,
                     double to, std::string_view name, LabelLayout& layout) {
  const double middle = (from + to) / 2;
  const double design = scale.X(summary.design_mhz);
  LabelSpot spot{middle, scale.top + 13, "middle"};
  if (std::abs(design - middle) <= 16) {
    const bool room_right = design + 40 < scale.right;
    spot = {room_right ? design + 4 : design - 4, scale.top + 13, room_right ? "start" : "end"};
  }
  layout.Reserve(TextBox(spot.x, spot.y, spot.anchor, kSmallText, name));
  return SvgText(spot.x, spot.y, spot.anchor, kSmallText, name);
}

// Every amateur band the sweep reaches, shaded and named; a band that runs on past the chart's
// edge says how far ("20 m to 14.350").
std::string BandShade(const figures::Summary& summary, const ChartScale& scale,
                      LabelLayout& layout) {
  std::string svg;
  for (const figures::AmateurBand& band : figures::AmateurBands()) {
    if (band.high_mhz < scale.first_mhz || band.low_mhz > scale.last_mhz) continue;
    const double from = scale.X(std::max(band.low_mhz, scale.first_mhz));
    const double to = scale.X(std::min(band.high_mhz, scale.last_mhz));
    std::string name(band.name);
    if (band.low_mhz < scale.first_mhz) name += " from " + Fixed(band.low_mhz, 3);
    if (band.high_mhz > scale.last_mhz) name += " to " + Fixed(band.high_mhz, 3);
    svg += "<rect class=\"band\" x=\"" + SvgNumber(from) + "\" y=\"" + SvgNumber(scale.top) +
           "\" width=\"" + SvgNumber(to - from) + "\" height=\"" +
           SvgNumber(scale.bottom - scale.top) + "\" fill=\"#e3efd5\"/>\n" +
           BandName(summary, scale, from, to, name, layout);
  }
  return svg;
}

std::vector<SvgPoint> SwrCurve(std::span<const figures::SweepPoint> points, double reference_ohm,
                               const ChartScale& scale) {
  std::vector<SvgPoint> curve;
  for (const figures::SweepPoint& point : points) {
    curve.push_back(
        {scale.X(point.frequency_mhz), scale.Y(ReflectionMagnitude(point, reference_ohm))});
  }
  return curve;
}

std::string Key(double x, double y, std::string_view colour, bool dashed, std::string_view what,
                std::string_view dashes = kMeasuredDashes) {
  std::string style = "stroke=\"" + std::string(colour) + "\" stroke-width=\"1.6\"";
  if (dashed) style += " stroke-dasharray=\"" + std::string(dashes) + "\"";
  return SvgLine(x, y - 4, x + 22, y - 4, style) + SvgText(x + 27, y, "start", kSmallText, what);
}

// The marks of the model's curve: the resonance (X = 0), the lowest SWR of the sweep, the
// edges of SWR 2 where they lie inside the sweep, each labelled in `layout`, clear of the curves,
// the marks and the labels before; and on a sweep coarse enough to show them, its points.
std::string SwrMarks(const figures::Summary& summary, const ChartScale& scale,
                     LabelLayout& layout) {
  const double ohm = summary.reference_ohm;
  std::string svg;
  const double spacing = (scale.right - scale.left) / static_cast<double>(summary.sweep.size() - 1);
  if (spacing >= 8) {
    for (const figures::SweepPoint& point : summary.sweep) {
      svg += "<circle class=\"sample\" cx=\"" + SvgNumber(scale.X(point.frequency_mhz)) +
             "\" cy=\"" + SvgNumber(scale.Y(ReflectionMagnitude(point, ohm))) +
             "\" r=\"1.8\" fill=\"" + std::string(kModelColour) + "\"/>\n";
    }
  }
  struct Mark {
    std::string_view kind;
    SvgPoint at;
    std::string label;
  };
  std::vector<Mark> marks;
  const auto mark = [&](std::string_view kind, double frequency_mhz, double reflection,
                        const std::string& label) {
    marks.push_back({kind, {scale.X(frequency_mhz), scale.Y(reflection)}, label});
  };
  if (summary.resonance) {
    const figures::SweepPoint at{summary.resonance->frequency_mhz,
                                 summary.resonance->resistance_ohm, 0};
    mark("resonance", at.frequency_mhz, ReflectionMagnitude(at, ohm),
         "X = 0 at " + Fixed(at.frequency_mhz, 3));
  }
  const auto lowest =
      std::min_element(summary.sweep.begin(), summary.sweep.end(),
                       [ohm](const figures::SweepPoint& a, const figures::SweepPoint& b) {
                         return ReflectionMagnitude(a, ohm) < ReflectionMagnitude(b, ohm);
                       });
  const double lowest_reflection = ReflectionMagnitude(*lowest, ohm);
  if (lowest_reflection < 1) {
    mark("lowest", lowest->frequency_mhz, lowest_reflection,
         "lowest SWR " + Fixed((1 + lowest_reflection) / (1 - lowest_reflection), 2));
  }
  if (summary.swr_band) {
    const figures::SwrBand& band = *summary.swr_band;
    if (!band.low_open) mark("edge", band.low_mhz, 1.0 / 3, Fixed(band.low_mhz, 3));
    if (!band.high_open) mark("edge", band.high_mhz, 1.0 / 3, Fixed(band.high_mhz, 3));
  }
  // Every mark is drawn before any label is placed, so that no label lies on a later mark.
  for (const Mark& m : marks) {
    svg += "<circle class=\"" + std::string(m.kind) + "\" cx=\"" + SvgNumber(m.at.x) + "\" cy=\"" +
           SvgNumber(m.at.y) + "\" r=\"3.5\" fill=\"white\" stroke=\"" + std::string(kModelColour) +
           "\" stroke-width=\"1.4\"/>\n";
    layout.AddMark(m.at, 3.5);
  }
  for (const Mark& m : marks) {
    svg +=
        LabelBeside(layout, m.at, m.at.x + 90 < scale.right, true, kSmallText, m.label, kPointRoom);
  }
  return svg;
}

}  // namespace

std::string SwrChartSvg(const figures::Summary& summary,
                        std::span<const figures::SweepPoint> measured, const SvgBox& box,
                        std::span<const figures::SweepPoint> radio,
                        std::span<const figures::SweepPoint> after_cut) {
  const double ohm = summary.reference_ohm;
  std::string svg = "<g id=\"swr-chart\">\n";
  svg += SvgText(box.left + box.width / 2, box.top + 14, "middle", 13,
                 "SWR against frequency on " + Fixed(ohm, ohm == std::round(ohm) ? 0 : 1) + " ohm");
  if (summary.sweep.size() < 2) return svg + "</g>\n";
  const ChartScale scale{box.left + 40,
                         box.left + box.width - 10,
                         box.top + 28,
                         box.top + box.height - 48,
                         summary.sweep.front().frequency_mhz,
                         summary.sweep.back().frequency_mhz};
  LabelLayout layout({scale.left, scale.top, scale.right, scale.bottom});
  svg += BandShade(summary, scale, layout) + SwrGrid(scale);
  svg += "<rect x=\"" + SvgNumber(scale.left) + "\" y=\"" + SvgNumber(scale.top) + "\" width=\"" +
         SvgNumber(scale.right - scale.left) + "\" height=\"" +
         SvgNumber(scale.bottom - scale.top) + "\" fill=\"none\" stroke=\"#999999\"/>\n";
  const std::string limit = "stroke=\"" + std::string(kLimitColour) +
                            "\" stroke-width=\"1.2\" stroke-dasharray=\"" +
                            std::string(kLimitDashes) + "\"";
  const double two = scale.Y(1.0 / 3);
  svg += SvgLine(scale.left, two, scale.right, two, limit);
  if (summary.design_mhz >= scale.first_mhz && summary.design_mhz <= scale.last_mhz) {
    const double x = scale.X(summary.design_mhz);
    svg += SvgLine(x, scale.top, x, scale.bottom, "stroke=\"#555555\" stroke-dasharray=\"2,3\"");
  }
  const std::vector<SvgPoint> model_curve = SwrCurve(summary.sweep, ohm, scale);
  svg += Polyline(model_curve, kModelColour, false);
  layout.AddCurve(model_curve);
  const std::vector<figures::SweepPoint> within = MeasuredWithin(summary, measured);
  const std::vector<figures::SweepPoint> radio_within = MeasuredWithin(summary, radio);
  const std::vector<figures::SweepPoint> cut_within = MeasuredWithin(summary, after_cut);
  // The further curves are drawn over the marks, as they were, but the marks' labels keep off
  // them too.
  std::string further;
  const auto add = [&](const std::vector<figures::SweepPoint>& points, std::string_view colour,
                       bool dashed) {
    if (points.empty()) return;
    const std::vector<SvgPoint> curve = SwrCurve(points, ohm, scale);
    further += Polyline(curve, colour, dashed);
    layout.AddCurve(curve);
  };
  add(within, kMeasuredColour, true);
  add(radio_within, kRadioColour, false);
  add(cut_within, kAfterCutColour, true);
  svg += SwrMarks(summary, scale, layout) + further;
  svg += SvgText(scale.right, scale.bottom + 28, "end", kSmallText, "MHz");
  const double key_y = box.top + box.height - 10;
  svg += Key(box.left + 40, key_y, kModelColour, false, "the model");
  if (!within.empty()) svg += Key(box.left + 130, key_y, kMeasuredColour, true, "measured");
  svg += Key(box.left + 215, key_y, kLimitColour, true, "SWR 2", kLimitDashes);
  svg += SvgLine(box.left + 285, key_y - 4, box.left + 307, key_y - 4,
                 "stroke=\"#555555\" stroke-dasharray=\"2,3\"") +
         SvgText(box.left + 312, key_y, "start", kSmallText, Fixed(summary.design_mhz, 3) + " MHz");
  double further_x = box.left + 40;
  if (!radio_within.empty()) {
    svg += Key(further_x, key_y + 15, kRadioColour, false, "the model at the radio");
    further_x += 165;
  }
  if (!cut_within.empty()) {
    svg += Key(further_x, key_y + 15, kAfterCutColour, true, "measured after the cut");
  }
  return svg + "</g>\n";
}

}  // namespace plots
