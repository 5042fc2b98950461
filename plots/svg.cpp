#include "plots/svg.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "console/number_output.h"
#include "plots/polar_plot.h"
#include "plots/report.h"

namespace plots {

namespace {

constexpr double kWidth = 860;
constexpr double kHeight = 560;
constexpr double kRadius = 170;
constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kGridDb[] = {0, -3, -10, -20, -30};

std::string N(double value) { return console::FormatFixed(value, 1, 1); }

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Text(double x, double y, std::string_view anchor, int size, std::string_view text) {
  return "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\" text-anchor=\"" + std::string(anchor) +
         "\" font-size=\"" + std::to_string(size) + "\">" + Escaped(text) + "</text>\n";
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

std::string Grid(const Panel& panel) {
  std::string svg = "<g fill=\"none\" stroke=\"#999999\" stroke-width=\"0.8\">\n";
  for (const double ring_db : kGridDb) {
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
  // The rings' values along the spoke 15 degrees right of the first one.
  const double page = (15 + panel.turn_degrees - (panel.upper_half ? 0 : 30)) * kRadians;
  for (const double ring_db : kGridDb) {
    const double r = kRadius * PlotRadius(ring_db);
    svg += Text(panel.centre_x + r * std::cos(page) + 2, panel.centre_y - r * std::sin(page) - 2,
                "start", 9, Degrees(ring_db) + " dB");
  }
  return svg;
}

std::string Curve(const Panel& panel, const figures::Cut& cut, double maximum_dbi) {
  std::string points;
  for (const PlotPoint& point : CurvePoints(cut, maximum_dbi, panel.turn_degrees, 1.0)) {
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
  return svg;
}

std::string PanelSvg(const Panel& panel, const figures::Cut& cut, double maximum_dbi,
                     const std::string& caption) {
  return Grid(panel) + Curve(panel, cut, maximum_dbi) +
         Text(panel.centre_x,
              panel.upper_half ? panel.centre_y + 30 : panel.centre_y + kRadius + 36, "middle", 12,
              caption);
}

}  // namespace

std::string PatternSvg(const figures::Summary& summary,
                       const std::vector<std::string>& title_lines) {
  const figures::Maximum& maximum = summary.maximum;
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      N(kWidth) + "\" height=\"" + N(kHeight) + "\" viewBox=\"0 0 " + N(kWidth) + " " + N(kHeight) +
      "\" font-family=\"sans-serif\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  double y = 22;
  for (const std::string& line : title_lines) {
    svg += Text(kWidth / 2, y, "middle", y < 25 ? 15 : 12, line);
    y += 18;
  }
  const Panel azimuth{215, 300, 90, false, AzimuthLabel};
  svg += PanelSvg(azimuth, summary.azimuth, maximum.gain_dbi,
                  "Azimuth at " + Degrees(maximum.direction.elevation_degrees) +
                      " deg elevation, forward (0) up");
  const Panel elevation{645, summary.over_ground ? 420.0 : 300.0, 0, summary.over_ground,
                        ElevationLabel};
  const std::string back = Degrees(std::fmod(maximum.direction.azimuth_degrees + 180, 360));
  svg += PanelSvg(elevation, summary.elevation, maximum.gain_dbi,
                  "Elevation toward azimuth " + Degrees(maximum.direction.azimuth_degrees) +
                      " (right) and " + back + " (left)");
  svg += Text(kWidth / 2, kHeight - 12, "middle", 12,
              "Maximum " + console::FormatFixed(maximum.gain_dbi, 1, 2) + " dBi at azimuth " +
                  Degrees(maximum.direction.azimuth_degrees) + ", elevation " +
                  Degrees(maximum.direction.elevation_degrees) +
                  " deg; rings at 0, -3, -10, -20 and -30 dB from it");
  svg += "</svg>\n";
  return svg;
}

}  // namespace plots
