#include "plots/svg.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "console/number_output.h"
#include "plots/polar_plot.h"
#include "plots/report.h"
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

// The rings of the absolute scale below its outer ring, in dB: every 5 dB for 20 dB, then 30.
constexpr double kRingsBelowDb[] = {0, -5, -10, -15, -20, -30};

std::string N(double value) { return SvgNumber(value); }

std::string Text(double x, double y, std::string_view anchor, int size, std::string_view text) {
  return SvgText(x, y, anchor, size, text);
}

// One polar panel: where its centre is, how a cut's angle is turned onto the page, whether it
// is the upper half only, and how its spokes are labelled.
struct Panel {
  double centre_x;
  double centre_y;
  double turn_degrees;
  bool upper_half;
  double (*label)(double angle_degrees);
};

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
    if (panel.upper_half) {
      svg += "<path d=\"M " + N(panel.centre_x - r) + " " + N(panel.centre_y) + " A " + N(r) + " " +
             N(r) + " 0 0 1 " + N(panel.centre_x + r) + " " + N(panel.centre_y) + "\"/>\n";
    } else {
      svg += "<circle cx=\"" + N(panel.centre_x) + "\" cy=\"" + N(panel.centre_y) + "\" r=\"" +
             N(r) + "\"/>\n";
    }
  }
  const int last = panel.upper_half ? 180 : 330;
  for (int angle = 0; angle <= last; angle += 30) {
    const double page = (angle + panel.turn_degrees) * kRadians;
    svg += "<line x1=\"" + N(panel.centre_x) + "\" y1=\"" + N(panel.centre_y) + "\" x2=\"" +
           N(panel.centre_x + kRadius * std::cos(page)) + "\" y2=\"" +
           N(panel.centre_y - kRadius * std::sin(page)) + "\"/>\n";
  }
  svg += "</g>\n";
  for (int angle = 0; angle <= last; angle += 30) {
    const double page = (angle + panel.turn_degrees) * kRadians;
    svg += Text(panel.centre_x + (kRadius + 16) * std::cos(page),
                panel.centre_y - (kRadius + 16) * std::sin(page) + 4, "middle", 11,
                Degrees(panel.label(angle)));
  }
  // The rings' values between two spokes toward the back, where a beam's lobe seldom is.
  const double page = (panel.upper_half ? 165 : 195 + panel.turn_degrees) * kRadians;
  for (const double ring_db : kRingsBelowDb) {
    const double r = kRadius * PlotRadius(ring_db);
    svg += Text(panel.centre_x + r * std::cos(page) + 2, panel.centre_y - r * std::sin(page) - 2,
                "start", 9, Degrees(top_dbi + ring_db) + (ring_db == 0 ? " dBi" : ""));
  }
  return svg;
}

// The cut's curve, and its strongest point marked with its gain written beside it.
std::string Curve(const Panel& panel, const figures::Cut& cut, double top_dbi) {
  std::string points;
  for (const PlotPoint& point : CurvePoints(cut, top_dbi, panel.turn_degrees, 1.0)) {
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
  if (cut.points.empty()) return svg;
  const figures::CutPoint peak =
      *std::max_element(cut.points.begin(), cut.points.end(),
                        [](const figures::CutPoint& a, const figures::CutPoint& b) {
                          return a.gain_dbi < b.gain_dbi;
                        });
  const double angle = (peak.angle_degrees + panel.turn_degrees) * kRadians;
  const double r = kRadius * PlotRadius(std::max(peak.gain_dbi - top_dbi, -40.0));
  const double x = panel.centre_x + r * std::cos(angle);
  const double y = panel.centre_y - r * std::sin(angle);
  svg += "<circle class=\"maximum\" cx=\"" + N(x) + "\" cy=\"" + N(y) +
         "\" r=\"3.5\" fill=\"#c0392b\"/>\n";
  const double across = std::cos(angle);
  const std::string_view anchor = across > 0.3 ? "start" : across < -0.3 ? "end" : "middle";
  svg += Text(x + 10 * across, y - 10 * std::sin(angle) + 4, anchor, 12,
              console::FormatFixed(peak.gain_dbi, 1, 2) + " dBi");
  return svg;
}

std::string PanelSvg(const Panel& panel, const figures::Cut& cut, double top_dbi,
                     const std::string& caption) {
  return Grid(panel, top_dbi) + Curve(panel, cut, top_dbi) +
         Text(panel.centre_x,
              panel.upper_half ? panel.centre_y + 30 : panel.centre_y + kRadius + 36, "middle", 12,
              caption);
}

}  // namespace

double OuterRingDbi(double maximum_dbi) { return std::max(20.0, 10 * std::ceil(maximum_dbi / 10)); }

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
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      N(kWidth) + "\" height=\"" + N(kHeight + below) + "\" viewBox=\"0 0 " + N(kWidth) + " " +
      N(kHeight + below) +
      "\" font-family=\"sans-serif\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" +
      title;
  if (below > 0) svg += "<g transform=\"translate(0 " + N(below) + ")\">\n";
  const Panel azimuth{215, 300, 90, false, AzimuthLabel};
  svg += "<g id=\"azimuth\">\n" +
         PanelSvg(azimuth, summary.azimuth, top_dbi,
                  "Azimuth at " + Degrees(maximum.direction.elevation_degrees) +
                      " deg elevation, forward (0) up") +
         "</g>\n";
  const Panel elevation{645, summary.over_ground ? 420.0 : 300.0, 0, summary.over_ground,
                        ElevationLabel};
  const std::string back = Degrees(std::fmod(maximum.direction.azimuth_degrees + 180, 360));
  svg += "<g id=\"elevation\">\n" +
         PanelSvg(elevation, summary.elevation, top_dbi,
                  "Elevation toward azimuth " + Degrees(maximum.direction.azimuth_degrees) +
                      " (right) and " + back + " (left)") +
         "</g>\n";
  svg += Text(kWidth / 2, 546, "middle", 12,
              "Maximum " + console::FormatFixed(maximum.gain_dbi, 1, 2) + " dBi at azimuth " +
                  Degrees(maximum.direction.azimuth_degrees) + ", elevation " +
                  Degrees(maximum.direction.elevation_degrees) + " deg; rings every 5 dB from " +
                  Degrees(top_dbi) + " dBi, the same on every drawing");
  svg += SwrChartSvg(summary, measured, {20, 575, 410, 400}, radio, after_cut);
  svg += SmithChartSvg(summary, measured, {450, 575, 390, 430});
  if (below > 0) svg += "</g>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace plots
