#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "plots/label_layout.h"
#include "plots/svg_chart.h"
#include "plots/svg_parts.h"
#include "plots/svg_sweep.h"

namespace plots {

namespace {

using chart::Fixed;
using chart::kGridStyle;
using chart::kLimitColour;
using chart::kLimitDashes;
using chart::kMeasuredColour;
using chart::kModelColour;
using chart::kPointRoom;
using chart::kSmallText;
using chart::MeasuredWithin;
using chart::Polyline;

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

// How far an SWR circle's label keeps from the curves and the other labels where it can: it
// may go anywhere round its circle.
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
