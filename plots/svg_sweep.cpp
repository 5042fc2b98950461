#include "plots/svg_sweep.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <vector>

#include "console/number_output.h"
#include "figures/amateur_bands.h"
#include "figures/measured.h"
#include "plots/label_layout.h"
#include "plots/svg_parts.h"

namespace plots {

namespace {

// Told apart by a colour-blind reader and in grey as well as in colour: by lightness (the model
// dark blue, the limits a middle bluish green, the measurement a light orange) and by line (the
// model solid, the measurement in long dashes, the limits dot-dashed).
constexpr std::string_view kModelColour = "#1a3d8f";
constexpr std::string_view kMeasuredColour = "#e69f00";
constexpr std::string_view kLimitColour = "#009e73";
constexpr std::string_view kMeasuredDashes = "9,4";
constexpr std::string_view kLimitDashes = "7,3,1.5,3";
// The smallest text of the charts.
constexpr int kSmallText = 11;
// The model at the radio's end, sky blue, lighter than the model; the measurement after the
// cut, reddish purple, dashed.
constexpr std::string_view kRadioColour = "#56b4e9";
constexpr std::string_view kAfterCutColour = "#cc79a7";
constexpr std::string_view kGridStyle = "stroke=\"#cccccc\" stroke-width=\"0.7\"";

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

// |G| on the reference line, at most 1 (a negative resistance is drawn on the rim).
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

std::vector<figures::SweepPoint> MeasuredWithin(const figures::Summary& summary,
                                                std::span<const figures::SweepPoint> measured) {
  if (summary.sweep.empty()) return {};
  return figures::WithinSpan(measured, summary.sweep.front().frequency_mhz,
                             summary.sweep.back().frequency_mhz);
}

// Where a Smith chart is on the page, and of which line.
struct SmithScale {
  double cx;
  double cy;
  double radius;
  double reference_ohm;

  SvgPoint At(double resistance_ohm, double reactance_ohm) const {
    return SmithPoint(resistance_ohm, reactance_ohm, reference_ohm, cx, cy, radius);
  }
  // A point of the grid, its resistance and reactance in multiples of the reference.
  SvgPoint Normalized(double r, double x) const { return SmithPoint(r, x, 1, cx, cy, radius); }
};

// The rim, the real axis, the circles of resistance and the arcs of reactance, labelled; the
// labels are kept in `layout`.
std::string SmithGrid(const SmithScale& scale, LabelLayout& layout) {
  const double cx = scale.cx, cy = scale.cy, radius = scale.radius;
  std::string svg = "<circle cx=\"" + SvgNumber(cx) + "\" cy=\"" + SvgNumber(cy) + "\" r=\"" +
                    SvgNumber(radius) + "\" fill=\"none\" stroke=\"#999999\"/>\n";
  svg += SvgLine(cx - radius, cy, cx + radius, cy, kGridStyle);
  const auto label = [&svg, &layout](double x, double y, std::string_view anchor,
                                     const std::string& text) {
    svg += SvgText(x, y, anchor, kSmallText, text);
    layout.Reserve(TextBox(x, y, anchor, kSmallText, text));
  };
  constexpr double kGrid[] = {0.2, 0.5, 1, 2, 5};
  for (const double r : kGrid) {
    // Resistance r: the circle about r / (1 + r) of radius 1 / (1 + r).
    svg += "<circle cx=\"" + SvgNumber(cx + radius * r / (1 + r)) + "\" cy=\"" + SvgNumber(cy) +
           "\" r=\"" + SvgNumber(radius / (1 + r)) + "\" fill=\"none\" " + std::string(kGridStyle) +
           "/>\n";
    label(scale.Normalized(r, 0).x - 2, cy - 3, "end", Fixed(r, r < 1 ? 1 : 0));
    // Reactance +-x: from the open circuit along the circle about (1, 1/x) to the rim, the
    // shorter way, which is the way inside the chart.
    for (const double x : {r, -r}) {
      const SvgPoint rim = scale.Normalized(0, x);
      svg += "<path d=\"M " + SvgNumber(cx + radius) + " " + SvgNumber(cy) + " A " +
             SvgNumber(radius / r) + " " + SvgNumber(radius / r) + " 0 0 " + (x > 0 ? "1" : "0") +
             " " + SvgNumber(rim.x) + " " + SvgNumber(rim.y) + "\" fill=\"none\" " +
             std::string(kGridStyle) + "/>\n";
      label(rim.x + (rim.x - cx) * 0.07, rim.y + (rim.y - cy) * 0.07 + 4, "middle",
            (x > 0 ? "+j" : "-j") + Fixed(r, r < 1 ? 1 : 0));
    }
  }
  return svg;
}

// The circles of SWR 1.5, 2 and 3 (|G| 0.2, 1/3 and 0.5).
constexpr double kSwrCircles[] = {1.5, 2.0, 3.0};

// The SWR circles, dashed, about the centre.
std::string SwrCircles(const SmithScale& scale) {
  std::string svg;
  for (const double swr : kSwrCircles) {
    const double r = scale.radius * (swr - 1) / (swr + 1);
    svg += "<circle cx=\"" + SvgNumber(scale.cx) + "\" cy=\"" + SvgNumber(scale.cy) + "\" r=\"" +
           SvgNumber(r) + "\" fill=\"none\" stroke=\"" + std::string(kLimitColour) +
           "\" stroke-width=\"1\" stroke-dasharray=\"" + std::string(kLimitDashes) + "\"/>\n";
  }
  return svg;
}

// How far a label keeps from the curves and the other labels where it can: a point's label is
// close to the curve its point is on, a circle's may go anywhere round it.
constexpr double kPointRoom = 2;
constexpr double kCircleRoom = 6;

// Each SWR circle's label written across the circle, at the first of its angles (the lower left
// first, then along the lower half and the upper) that keeps clear of the curves and the labels
// of `layout`; where none does, beside the circle, just outside it or just inside, tied to it
// by a short line; else at the place that covers least. Only angles of 40 degrees or more off
// the real axis are tried, where a label of the innermost circle stays clear of the next.
std::string SwrCircleLabels(const SmithScale& scale, LabelLayout& layout) {
  constexpr double kAngles[] = {225, 235, 245, 255, 265, 275, 285, 295, 305, 315, 135, 125,
                                115, 105, 95,  85,  75,  65,  55,  45,  320, 220, 140, 40};
  // Beside the circle, the label's middle this far off it.
  constexpr double kBeside = 9;
  std::string svg;
  for (const double swr : kSwrCircles) {
    const double r = scale.radius * (swr - 1) / (swr + 1);
    std::vector<LabelSpot> spots;
    for (const double off : {0.0, kBeside, -kBeside}) {
      for (const double angle : kAngles) {
        const double radians = angle * std::numbers::pi / 180;
        // The baseline 4.5 below the point puts the text's middle on it.
        spots.push_back({scale.cx + (r + off) * std::cos(radians),
                         scale.cy - (r + off) * std::sin(radians) + 4.5, "middle"});
      }
    }
    const std::string text = "SWR " + Fixed(swr, swr == std::round(swr) ? 0 : 1);
    const std::size_t chosen = layout.Place(spots, kSmallText, text, kCircleRoom);
    const LabelSpot& spot = spots[chosen];
    // Beside the circle: a line from the label's middle, under its halo, to the circle.
    if (chosen >= std::size(kAngles)) {
      const double radians = kAngles[chosen % std::size(kAngles)] * std::numbers::pi / 180;
      svg += SvgLine(spot.x, spot.y - 4.5, scale.cx + r * std::cos(radians),
                     scale.cy - r * std::sin(radians),
                     "class=\"leader\" stroke=\"#555555\" stroke-width=\"0.7\"");
    }
    svg += "<text class=\"swr-circle\"" +
           SvgHaloText(spot.x, spot.y, spot.anchor, kSmallText, text).substr(5);
  }
  return svg;
}

// `text` beside `point`, first toward the chart's middle (so that it never leaves the canvas
// at the rim), placed as LabelBeside places it.
std::string Beside(const SmithScale& scale, LabelLayout& layout, SvgPoint point, bool above,
                   const std::string& text) {
  return LabelBeside(layout, point, point.x <= scale.cx, above, kSmallText, text, kPointRoom);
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

std::vector<SvgPoint> SmithLocus(std::span<const figures::SweepPoint> points,
                                 const SmithScale& scale);

// The measured point nearest the design frequency; `within` must not be empty.
std::size_t NearestDesign(const figures::Summary& summary,
                          const std::vector<figures::SweepPoint>& within) {
  const auto nearest =
      std::min_element(within.begin(), within.end(),
                       [&summary](const figures::SweepPoint& a, const figures::SweepPoint& b) {
                         return std::abs(a.frequency_mhz - summary.design_mhz) <
                                std::abs(b.frequency_mhz - summary.design_mhz);
                       });
  return static_cast<std::size_t>(nearest - within.begin());
}

// The measured locus's ends named, and its point nearest the design frequency (marked before)
// named, each label placed in `layout`.
std::string MeasuredLabels(const figures::Summary& summary,
                           const std::vector<figures::SweepPoint>& within, const SmithScale& scale,
                           LabelLayout& layout) {
  if (within.empty()) return "";
  const std::vector<SvgPoint> locus = SmithLocus(within, scale);
  std::string svg = Beside(scale, layout, locus.front(), true,
                           Fixed(within.front().frequency_mhz, 3) + " measured");
  svg += Beside(scale, layout, locus.back(), false,
                Fixed(within.back().frequency_mhz, 3) + " measured");
  const std::size_t nearest = NearestDesign(summary, within);
  svg += Beside(scale, layout, locus[nearest], false,
                Fixed(within[nearest].frequency_mhz, 3) + " MHz measured");
  return svg;
}

std::vector<SvgPoint> SmithLocus(std::span<const figures::SweepPoint> points,
                                 const SmithScale& scale) {
  std::vector<SvgPoint> locus;
  for (const figures::SweepPoint& point : points) {
    locus.push_back(scale.At(point.resistance_ohm, point.reactance_ohm));
  }
  return locus;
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

SvgPoint SmithPoint(double resistance_ohm, double reactance_ohm, double reference_ohm,
                    double centre_x, double centre_y, double radius) {
  std::complex<double> reflection(1, 0);
  if (std::isfinite(resistance_ohm)) {
    const std::complex<double> z(resistance_ohm, reactance_ohm);
    reflection = (z - reference_ohm) / (z + reference_ohm);
  }
  // Off the chart only for a negative resistance: drawn on its rim.
  if (std::abs(reflection) > 1) reflection /= std::abs(reflection);
  return {centre_x + radius * reflection.real(), centre_y - radius * reflection.imag()};
}

std::string SmithChartSvg(const figures::Summary& summary,
                          std::span<const figures::SweepPoint> measured, const SvgBox& box) {
  const double radius = std::min(box.width, box.height - 70) / 2;
  const SmithScale scale{box.left + box.width / 2, box.top + 38 + radius, radius,
                         summary.reference_ohm};
  const double ohm = summary.reference_ohm;
  std::string svg = "<g id=\"smith-chart\">\n";
  const std::string title = "Smith chart on " + Fixed(ohm, ohm == std::round(ohm) ? 0 : 1) + " ohm";
  svg += SvgText(scale.cx, box.top + 14, "middle", 13, title);
  LabelLayout layout({box.left, box.top, box.left + box.width, box.top + box.height});
  layout.Reserve(TextBox(scale.cx, box.top + 14, "middle", 13, title));
  svg += SmithGrid(scale, layout) + SwrCircles(scale);
  const std::vector<SvgPoint> locus = SmithLocus(summary.sweep, scale);
  svg += Polyline(locus, kModelColour, false);
  layout.AddCurve(locus);
  const std::vector<figures::SweepPoint> within = MeasuredWithin(summary, measured);
  const std::vector<SvgPoint> measured_locus = SmithLocus(within, scale);
  if (!measured_locus.empty()) svg += Polyline(measured_locus, kMeasuredColour, true);
  layout.AddCurve(measured_locus);
  const SvgPoint design = scale.At(summary.feed.resistance_ohm, summary.feed.reactance_ohm);
  svg += "<circle id=\"design-point\" cx=\"" + SvgNumber(design.x) + "\" cy=\"" +
         SvgNumber(design.y) + "\" r=\"4\" fill=\"" + std::string(kModelColour) + "\"/>\n";
  layout.AddMark(design, 4);
  if (!within.empty()) {
    const SvgPoint at = measured_locus[NearestDesign(summary, within)];
    svg += "<circle id=\"measured-design-point\" cx=\"" + SvgNumber(at.x) + "\" cy=\"" +
           SvgNumber(at.y) + "\" r=\"4\" fill=\"white\" stroke=\"" + std::string(kMeasuredColour) +
           "\" stroke-width=\"2\"/>\n";
    layout.AddMark(at, 4);
  }
  // The labels of points first, the design point's before the sweep's ends (the first above
  // its end, the last below its own) and the measurement's, then the SWR circles', which may go
  // anywhere round their circles; each clear of those before it.
  svg += Beside(scale, layout, design, false, Fixed(summary.design_mhz, 3) + " MHz");
  if (!summary.sweep.empty()) {
    svg +=
        Beside(scale, layout, locus.front(), true, Fixed(summary.sweep.front().frequency_mhz, 3));
    svg += Beside(scale, layout, locus.back(), false, Fixed(summary.sweep.back().frequency_mhz, 3));
  }
  svg += MeasuredLabels(summary, within, scale, layout);
  svg += SwrCircleLabels(scale, layout);
  return svg + "</g>\n";
}

}  // namespace plots
