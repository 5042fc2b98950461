#include "plots/svg.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "console/number_output.h"
#include "plots/label_layout.h"
#include "plots/polar_plot.h"
#include "plots/report.h"
#include "plots/svg_band.h"
#include "plots/svg_parts.h"
#include "plots/svg_sweep.h"

namespace plots {

namespace {

constexpr double kWidth = 860;
constexpr double kHeight = 1010;
// The title lines above the drawing end by here; further ones move the drawing down.
constexpr double kTitleRoom = 22 + 6 * 18;
constexpr double kRadius = 170;
constexpr double kRadians = std::numbers::pi / 180.0;

// The rings of the scale below its outer ring, in dB: every 5 dB for 20 dB, then 30 and the
// floor; those every 10 dB are labelled.
constexpr double kRingsBelowDb[] = {0, -5, -10, -15, -20, -30, kFloorDb};

std::string N(double value) { return SvgNumber(value); }

std::string Text(double x, double y, std::string_view anchor, int size, std::string_view text) {
  return SvgText(x, y, anchor, size, text);
}

// One polar panel: where its centre is, how a cut's angle is turned onto the page (clockwise
// for compass bearings), whether it is the upper half only, and how its spokes are labelled.
struct Panel {
  double centre_x;
  double centre_y;
  double turn_degrees;
  bool upper_half;
  double (*label)(double angle_degrees);
  bool clockwise = false;
};

// Where a cut's angle points on the page, in radians counterclockwise from the right.
double PageAngle(const Panel& panel, double angle_degrees) {
  return (panel.turn_degrees + (panel.clockwise ? -angle_degrees : angle_degrees)) * kRadians;
}

// The label of ring `ring_db` below the outer one: along the downward spoke of a full circle,
// right of it, but the floor's left of it, for the floor lies too close to the ring above it for
// the two to stand in one column; below the ground line of a half one, left of the centre, in
// two rows by turns, so that the close inner rings' labels stay apart.
std::string RingLabel(const Panel& panel, double ring_db, double top_dbi, int index) {
  const double r = kRadius * PlotRadius(ring_db);
  const std::string label = Degrees(top_dbi + ring_db) + (ring_db == 0 ? " dBi" : "") +
                            (ring_db == kFloorDb ? " floor" : "");
  if (panel.upper_half) {
    // The floor's, the longest, right of the centre, where the others do not reach.
    if (ring_db == kFloorDb)
      return Text(panel.centre_x + 4, panel.centre_y + 14, "start", 11, label);
    const double row = index % 2 == 0 ? 14 : 27;
    return Text(panel.centre_x - r, panel.centre_y + row, "middle", 11, label);
  }
  if (ring_db == kFloorDb)
    return Text(panel.centre_x - 3, panel.centre_y + r - 2, "end", 11, label);
  return Text(panel.centre_x + 3, panel.centre_y + r - 2, "start", 11, label);
}

double AzimuthLabel(double angle_degrees) { return angle_degrees; }

// An elevation-cut angle as the elevation it is, toward the front or toward the back.
double ElevationLabel(double angle_degrees) {
  if (angle_degrees <= 90) return angle_degrees;
  return angle_degrees < 270 ? 180 - angle_degrees : angle_degrees - 360;
}

std::string Grid(const Panel& panel, double top_dbi) {
  std::string svg = "<g fill=\"none\" stroke=\"#999999\" stroke-width=\"0.8\">\n";
  for (const double ring_db : kRingsBelowDb) {
    const double r = kRadius * PlotRadius(ring_db);
    // The floor is marked apart: a pattern below it is drawn inside it, toward the centre.
    const std::string floor =
        ring_db == kFloorDb ? " class=\"floor\" stroke=\"#555555\" stroke-dasharray=\"3 2\"" : "";
    if (panel.upper_half) {
      svg += "<path d=\"M " + N(panel.centre_x - r) + " " + N(panel.centre_y) + " A " + N(r) + " " +
             N(r) + " 0 0 1 " + N(panel.centre_x + r) + " " + N(panel.centre_y) + "\"" + floor +
             "/>\n";
    } else {
      svg += "<circle cx=\"" + N(panel.centre_x) + "\" cy=\"" + N(panel.centre_y) + "\" r=\"" +
             N(r) + "\"" + floor + "/>\n";
    }
  }
  const int last = panel.upper_half ? 180 : 330;
  for (int angle = 0; angle <= last; angle += 30) {
    const double page = PageAngle(panel, angle);
    svg += "<line x1=\"" + N(panel.centre_x) + "\" y1=\"" + N(panel.centre_y) + "\" x2=\"" +
           N(panel.centre_x + kRadius * std::cos(page)) + "\" y2=\"" +
           N(panel.centre_y - kRadius * std::sin(page)) + "\"/>\n";
  }
  svg += "</g>\n";
  for (int angle = 0; angle <= last; angle += 30) {
    const double page = PageAngle(panel, angle);
    svg += Text(panel.centre_x + (kRadius + 16) * std::cos(page),
                panel.centre_y - (kRadius + 16) * std::sin(page) + 4, "middle", 11,
                Degrees(panel.label(angle)));
  }
  int index = 0;
  for (const double ring_db : kRingsBelowDb) {
    if (std::fmod(ring_db, 10) != 0) continue;
    // A full circle's floor label is placed with its curve, by FloorLabel.
    if (ring_db == kFloorDb && !panel.upper_half) continue;
    svg += RingLabel(panel, ring_db, top_dbi, index++);
  }
  return svg;
}

// The curve of the cut on the page.
std::vector<SvgPoint> PagePoints(const Panel& panel, const figures::Cut& cut, double top_dbi) {
  std::vector<SvgPoint> page;
  const figures::Cut drawn = panel.clockwise ? Clockwise(cut) : cut;
  for (const PlotPoint& point : CurvePoints(drawn, top_dbi, panel.turn_degrees, 1.0)) {
    page.push_back({panel.centre_x + kRadius * point.x, panel.centre_y - kRadius * point.y});
  }
  return page;
}

// A full circle's floor label: left of the downward spoke inside the floor where that is clear
// of the curve and the other rings' labels; else beside the floor ring, all round it, then
// further out, at the first place clear of them (else the one that covers least), so that it
// never lies on a lobe's curve where there is room off it.
std::string FloorLabel(const Panel& panel, const std::vector<SvgPoint>& curve, double top_dbi) {
  LabelLayout layout({panel.centre_x - kRadius - 30, panel.centre_y - kRadius - 30,
                      panel.centre_x + kRadius + 30, panel.centre_y + kRadius + 30});
  layout.AddCurve(curve);
  for (const double ring_db : kRingsBelowDb) {
    if (std::fmod(ring_db, 10) != 0 || ring_db == kFloorDb) continue;
    const std::string label = Degrees(top_dbi + ring_db) + (ring_db == 0 ? " dBi" : "");
    layout.Reserve(TextBox(panel.centre_x + 3, panel.centre_y + kRadius * PlotRadius(ring_db) - 2,
                           "start", 11, label));
  }
  const double r = kRadius * PlotRadius(kFloorDb);
  std::vector<LabelSpot> spots{{panel.centre_x - 3, panel.centre_y + r - 2, "end"}};
  for (const double out : {3.0, 20.0, 40.0, 60.0}) {
    for (int step = 0; step < 8; ++step) {
      const double angle = (270 - 45 * step) * kRadians;
      const double x = panel.centre_x + (r + out) * std::cos(angle);
      const double y = panel.centre_y - (r + out) * std::sin(angle);
      const double across = std::cos(angle), up = std::sin(angle);
      spots.push_back({x,
                       up > 0.3    ? y - 2
                       : up < -0.3 ? y + 11
                                   : y + 4,
                       across > 0.3    ? "start"
                       : across < -0.3 ? "end"
                                       : "middle"});
    }
  }
  const std::string label = Degrees(top_dbi + kFloorDb) + " floor";
  const std::size_t chosen = layout.Place(spots, 11, label, 3);
  const LabelSpot& spot = spots[chosen];
  std::string svg;
  // Off the floor ring by more than a few units, it is tied to the ring by a thin line.
  if (chosen > 8) {
    const double angle = (270 - 45 * static_cast<double>((chosen - 1) % 8)) * kRadians;
    const double x = panel.centre_x + r * std::cos(angle);
    const double y = panel.centre_y - r * std::sin(angle);
    const LabelBox& box = layout.Boxes().back();
    svg += SvgLine(x, y, std::clamp(x, box.left, box.right), std::clamp(y, box.top, box.bottom),
                   "class=\"leader\" stroke=\"#555555\" stroke-width=\"0.7\"");
  }
  return svg + "<text class=\"floor-label\"" +
         SvgHaloText(spot.x, spot.y, spot.anchor, 11, label).substr(5);
}

// The cut's curve, and `peak` (the maximum where the cut holds it, else the cut's strongest
// point) marked with its gain written beside it.
std::string Curve(const Panel& panel, const figures::Cut& cut, double top_dbi,
                  const std::optional<figures::CutPoint>& peak) {
  std::string points;
  const figures::Cut drawn = panel.clockwise ? Clockwise(cut) : cut;
  for (const PlotPoint& point : CurvePoints(drawn, top_dbi, panel.turn_degrees, 1.0)) {
    points +=
        N(panel.centre_x + kRadius * point.x) + "," + N(panel.centre_y - kRadius * point.y) + " ";
  }
  std::string svg =
      "<polyline fill=\"#3366cc\" fill-opacity=\"0.15\" stroke=\"#1a3d8f\" "
      "stroke-width=\"1.6\" points=\"" +
      points + "\"/>\n";
  if (panel.upper_half) {
    svg += "<line x1=\"" + N(panel.centre_x - kRadius - 8) + "\" y1=\"" + N(panel.centre_y) +
           "\" x2=\"" + N(panel.centre_x + kRadius + 8) + "\" y2=\"" + N(panel.centre_y) +
           "\" stroke=\"#6b4f2a\" stroke-width=\"2\"/>\n";
  }
  if (!peak) return svg;
  const double angle = PageAngle(panel, peak->angle_degrees);
  const double r = kRadius * CurveRadius(peak->gain_dbi - top_dbi);
  const double x = panel.centre_x + r * std::cos(angle);
  const double y = panel.centre_y - r * std::sin(angle);
  svg += "<circle class=\"maximum\" cx=\"" + N(x) + "\" cy=\"" + N(y) +
         "\" r=\"3.5\" fill=\"#c0392b\"/>\n";
  // Written inside the ring, toward the centre, clear of the spokes' angles outside it.
  const double across = std::cos(angle);
  const std::string_view anchor = across > 0.3 ? "end" : across < -0.3 ? "start" : "middle";
  svg += Text(x - 10 * across, y + 14 * std::sin(angle) + 4, anchor, 12,
              console::FormatFixed(peak->gain_dbi, 1, 2) + " dBi");
  return svg;
}

// The cut's strongest point, or nullopt for an empty cut.
std::optional<figures::CutPoint> Strongest(const figures::Cut& cut) {
  if (cut.points.empty()) return std::nullopt;
  return *std::max_element(cut.points.begin(), cut.points.end(),
                           [](const figures::CutPoint& a, const figures::CutPoint& b) {
                             return a.gain_dbi < b.gain_dbi;
                           });
}

std::string PanelSvg(const Panel& panel, const figures::Cut& cut, double top_dbi,
                     const std::optional<figures::CutPoint>& peak, const std::string& caption) {
  const std::string floor =
      panel.upper_half ? "" : FloorLabel(panel, PagePoints(panel, cut, top_dbi), top_dbi);
  return Grid(panel, top_dbi) + Curve(panel, cut, top_dbi, peak) + floor +
         Text(panel.centre_x,
              panel.upper_half ? panel.centre_y + 46 : panel.centre_y + kRadius + 36, "middle", 12,
              caption);
}

}  // namespace

// Adding 0 turns the -0 of a maximum just below 0 into 0, which is written without a sign.
double OuterRingDbi(double maximum_dbi) { return 10 * std::ceil(maximum_dbi / 10) + 0.0; }

std::string ModelSvg(const figures::Summary& summary, const std::vector<std::string>& title_lines,
                     std::span<const figures::SweepPoint> measured,
                     std::span<const figures::SweepPoint> radio,
                     std::span<const figures::SweepPoint> after_cut) {
  const figures::Maximum& maximum = summary.maximum;
  const double top_dbi = OuterRingDbi(maximum.gain_dbi);
  std::string title;
  double y = 22;
  for (const std::string& line : title_lines) {
    title += Text(kWidth / 2, y, "middle", y < 25 ? 15 : 12, line);
    y += 18;
  }
  // Six lines of title fit above the patterns' labels; the drawing moves down for each further
  // one (a ground system's notes, the health check's).
  const double below = std::max(0.0, y - kTitleRoom);
  const double band_height = summary.band_points.empty() ? 0 : kBandChartHeight;
  const double height = kHeight + below + band_height;
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      N(kWidth) + "\" height=\"" + N(height) + "\" viewBox=\"0 0 " + N(kWidth) + " " + N(height) +
      "\" font-family=\"sans-serif\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" +
      title;
  if (below > 0) svg += "<g transform=\"translate(0 " + N(below) + ")\">\n";
  const double cut_elevation = figures::AzimuthCutElevation(maximum, summary.over_ground);
  const bool forward = summary.front_to_back_db.has_value();
  const Panel azimuth{215, 300, 90, false, AzimuthLabel, true};
  // The maximum is on the azimuth cut where the cut is taken at its elevation.
  const std::optional<figures::CutPoint> azimuth_peak =
      cut_elevation == maximum.direction.elevation_degrees
          ? std::optional<figures::CutPoint>(
                figures::CutPoint{maximum.direction.azimuth_degrees, maximum.gain_dbi})
          : Strongest(summary.azimuth);
  svg += "<g id=\"azimuth\">\n" +
         PanelSvg(azimuth, summary.azimuth, top_dbi, azimuth_peak,
                  "Azimuth at " + Degrees(cut_elevation) + " deg elevation, bearings clockwise" +
                      (forward ? ", forward (0) up" : "")) +
         "</g>\n";
  const Panel elevation{645, summary.over_ground ? 420.0 : 300.0, 0, summary.over_ground,
                        ElevationLabel};
  const std::string back = Degrees(std::fmod(maximum.direction.azimuth_degrees + 180, 360));
  // The maximum is marked where the summary puts it, toward its azimuth at its elevation.
  const figures::CutPoint elevation_peak{std::fmod(maximum.direction.elevation_degrees + 360, 360),
                                         maximum.gain_dbi};
  svg += "<g id=\"elevation\">\n" +
         PanelSvg(elevation, summary.elevation, top_dbi,
                  summary.elevation.points.empty() ? std::nullopt : std::optional(elevation_peak),
                  "Elevation toward azimuth " + Degrees(maximum.direction.azimuth_degrees) +
                      " (right) and " + back + " (left)") +
         "</g>\n";
  svg +=
      Text(kWidth / 2, 546, "middle", 12,
           "Maximum " + console::FormatFixed(maximum.gain_dbi, 1, 2) + " dBi at azimuth " +
               Degrees(maximum.direction.azimuth_degrees) + ", elevation " +
               Degrees(maximum.direction.elevation_degrees) + " deg; rings every 5 dB from " +
               Degrees(top_dbi) + " to " + Degrees(top_dbi - 20) + " dBi, then " +
               Degrees(top_dbi - 30) + " and the floor, " + Degrees(top_dbi + kFloorDb) + " dBi");
  svg += SwrChartSvg(summary, measured, {20, 575, 410, 400}, radio, after_cut);
  svg += SmithChartSvg(summary, measured, {450, 575, 390, 430});
  // On the SWR chart's frequency axis, under it.
  if (band_height > 0) svg += BandChartSvg(summary, {20, kHeight - 10, 410, band_height});
  if (below > 0) svg += "</g>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace plots
