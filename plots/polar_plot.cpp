#include "plots/polar_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace plots {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
// Where the curve reaches the centre; deeper gains are drawn there too.
constexpr double kDeepestDb = kFloorDb - kBelowFloorDb;

PlotPoint OnPlot(double angle_degrees, double relative_db, double turn_degrees) {
  const double radius = CurveRadius(relative_db);
  const double angle = (angle_degrees + turn_degrees) * kRadians;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

// A grid of characters: the plot's centre is at the middle of the full plot's rows and columns.
class Grid {
 public:
  explicit Grid(bool upper_half)
      : rows_(upper_half ? kPlotRows / 2 + 1 : kPlotRows,
              std::string(static_cast<std::size_t>(kPlotColumns), ' ')) {}

  // Puts `mark` where `point` falls, over the blank or over anything when `over_all`.
  void Put(PlotPoint point, char mark, bool over_all) {
    const long column = std::lround(kCentreColumn + point.x * kCentreColumn);
    const long row = std::lround(kCentreRow - point.y * kCentreRow);
    if (column < 0 || column >= kPlotColumns || row < 0) return;
    if (row >= static_cast<long>(rows_.size())) return;
    char& cell = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (over_all || cell == ' ') cell = mark;
  }

  std::vector<std::string> Rows() const { return rows_; }

 private:
  static constexpr double kCentreColumn = (kPlotColumns - 1) / 2.0;
  static constexpr double kCentreRow = (kPlotRows - 1) / 2.0;
  std::vector<std::string> rows_;
};

}  // namespace

double PlotRadius(double relative_db) { return std::pow(0.89, -relative_db / 2.0); }

double CurveRadius(double relative_db) {
  if (relative_db >= kFloorDb) return PlotRadius(relative_db);
  return PlotRadius(kFloorDb) * std::max(0.0, (relative_db - kDeepestDb) / kBelowFloorDb);
}

figures::Cut Clockwise(const figures::Cut& cut) {
  figures::Cut turned{{}, cut.closed};
  for (const figures::CutPoint& point : cut.points) {
    turned.points.push_back(
        {point.angle_degrees == 0 ? 0 : 360 - point.angle_degrees, point.gain_dbi});
  }
  std::sort(turned.points.begin(), turned.points.end(),
            [](const figures::CutPoint& a, const figures::CutPoint& b) {
              return a.angle_degrees < b.angle_degrees;
            });
  return turned;
}

std::vector<PlotPoint> CurvePoints(const figures::Cut& cut, double maximum_dbi, double turn_degrees,
                                   double step_degrees) {
  std::vector<PlotPoint> curve;
  const std::vector<figures::CutPoint>& points = cut.points;
  const std::size_t n = points.size();
  const std::size_t spans = cut.closed ? n : (n == 0 ? 0 : n - 1);
  for (std::size_t i = 0; i < spans; ++i) {
    const figures::CutPoint& from = points[i];
    const figures::CutPoint& to = points[(i + 1) % n];
    double span = to.angle_degrees - from.angle_degrees;
    if (span <= 0) span += 360.0;
    const int steps = std::max(1, static_cast<int>(std::ceil(span / step_degrees)));
    for (int step = 0; step < steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      const double from_db = std::max(from.gain_dbi - maximum_dbi, kDeepestDb);
      const double to_db = std::max(to.gain_dbi - maximum_dbi, kDeepestDb);
      curve.push_back(
          OnPlot(from.angle_degrees + t * span, from_db + t * (to_db - from_db), turn_degrees));
    }
  }
  if (n > 0) {
    const figures::CutPoint& end = cut.closed ? points.front() : points.back();
    curve.push_back(
        OnPlot(end.angle_degrees, std::max(end.gain_dbi - maximum_dbi, kDeepestDb), turn_degrees));
  }
  return curve;
}

std::vector<std::string> DrawCut(const figures::Cut& cut, double maximum_dbi, double turn_degrees,
                                 bool upper_half) {
  Grid grid(upper_half);
  // A ring is dotted, a dot about every other column round it, so the curve stands out.
  for (const double ring_db : kRingsDb) {
    const int dots = static_cast<int>(std::lround(60 * PlotRadius(ring_db)));
    for (int dot = 0; dot < dots; ++dot) {
      grid.Put(OnPlot(360.0 * dot / dots, ring_db, 0), '.', false);
    }
  }
  grid.Put({0, 0}, '+', true);
  for (const PlotPoint& point : CurvePoints(cut, maximum_dbi, turn_degrees, 0.25)) {
    grid.Put(point, '*', true);
  }
  if (!cut.points.empty()) {
    const figures::CutPoint peak =
        *std::max_element(cut.points.begin(), cut.points.end(),
                          [](const figures::CutPoint& a, const figures::CutPoint& b) {
                            return a.gain_dbi < b.gain_dbi;
                          });
    grid.Put(OnPlot(peak.angle_degrees, peak.gain_dbi - maximum_dbi, turn_degrees), '#', true);
  }
  return grid.Rows();
}

}  // namespace plots
