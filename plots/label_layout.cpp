#include "plots/label_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plots {

namespace {

// A curve is looked at every this many units along it, so that none of it passes between two
// of its looked-at points unseen by more than half of it.
constexpr double kCurveStep = 1.5;

double DistanceTo(const LabelBox& box, SvgPoint point) {
  const double dx = std::max({box.left - point.x, 0.0, point.x - box.right});
  const double dy = std::max({box.top - point.y, 0.0, point.y - box.bottom});
  return std::hypot(dx, dy);
}

double Gap(const LabelBox& a, const LabelBox& b) {
  const double dx = std::max({a.left - b.right, 0.0, b.left - a.right});
  const double dy = std::max({a.top - b.bottom, 0.0, b.top - a.bottom});
  return std::hypot(dx, dy);
}

}  // namespace

LabelBox TextBox(double x, double y, std::string_view anchor, int size, std::string_view text) {
  // Counted in characters, not bytes: a UTF-8 sequence's continuation bytes take no room.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  const double width = 0.62 * size * static_cast<double>(characters);
  const double left = anchor == "end" ? x - width : anchor == "middle" ? x - width / 2 : x;
  return {left, y - size, left + width, y + 2};
}

bool Overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void LabelLayout::AddCurve(std::span<const SvgPoint> points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    curve_points_.push_back(points[i]);
    if (i + 1 == points.size()) break;
    const SvgPoint& a = points[i];
    const SvgPoint& b = points[i + 1];
    const int steps = static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kCurveStep));
    for (int step = 1; step < steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      curve_points_.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
}

void LabelLayout::AddMark(SvgPoint centre, double radius) { marks_.push_back({centre, radius}); }

double LabelLayout::Clearance(const LabelBox& box) const {
  if (box.left < canvas_.left || box.right > canvas_.right || box.top < canvas_.top ||
      box.bottom > canvas_.bottom) {
    return kOffCanvas;
  }
  double clearance = std::numeric_limits<double>::infinity();
  double crossed = 0;
  for (const SvgPoint& point : curve_points_) {
    const double distance = DistanceTo(box, point);
    clearance = std::min(clearance, distance);
    if (distance == 0) ++crossed;
  }
  for (const Mark& mark : marks_) {
    const double distance = DistanceTo(box, mark.centre) - mark.radius;
    clearance = std::min(clearance, distance);
    if (distance <= 0) crossed += 10;
  }
  double labels_hit = 0;
  for (const LabelBox& other : boxes_) {
    clearance = std::min(clearance, Gap(box, other));
    if (Overlap(box, other)) ++labels_hit;
  }
  // Where it touches something, the less it covers the better: a label under another worst, a
  // mark next, then each point of a curve.
  if (clearance > 0) return clearance;
  return -crossed - kOnLabel * labels_hit;
}

std::size_t LabelLayout::Place(std::span<const LabelSpot> spots, int size, std::string_view text,
                               double room) {
  std::size_t best = 0;
  double best_clearance = -std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const LabelSpot& spot = spots[i];
    const double clearance = Clearance(TextBox(spot.x, spot.y, spot.anchor, size, text));
    if (clearance >= room) {
      best = i;
      break;
    }
    if (clearance > best_clearance) {
      best = i;
      best_clearance = clearance;
    }
  }
  boxes_.push_back(TextBox(spots[best].x, spots[best].y, spots[best].anchor, size, text));
  return best;
}

std::string LabelBeside(LabelLayout& layout, SvgPoint point, bool rightward, bool above, int size,
                        std::string_view text, double room) {
  constexpr int kLines = 4;
  constexpr std::size_t kSpotsALine = 8;
  const double in = rightward ? 1 : -1;
  const std::string_view in_anchor = rightward ? "start" : "end";
  const std::string_view out_anchor = rightward ? "end" : "start";
  std::vector<LabelSpot> spots;
  for (int line = 0; line < kLines; ++line) {
    const double further = (size + 2.0) * line;
    const double across = 7 + further / 2;
    const double below = point.y + size + 3 + further;
    const double over = point.y - 6 - further;
    spots.push_back({point.x + in * across, above ? over : below, in_anchor});
    spots.push_back({point.x + in * across, above ? below : over, in_anchor});
    spots.push_back({point.x + in * (9 + further), point.y + size / 2.0 - 1.5, in_anchor});
    spots.push_back({point.x, point.y - 9 - further, "middle"});
    spots.push_back({point.x, point.y + size + 7 + further, "middle"});
    spots.push_back({point.x - in * across, below, out_anchor});
    spots.push_back({point.x - in * across, over, out_anchor});
    spots.push_back({point.x - in * (9 + further), point.y + size / 2.0 - 1.5, out_anchor});
  }
  const std::size_t chosen = layout.Place(spots, size, text, room);
  const LabelSpot& spot = spots[chosen];
  std::string svg;
  if (chosen >= kSpotsALine) {
    const LabelBox& box = layout.Boxes().back();
    svg += SvgLine(point.x, point.y, std::clamp(point.x, box.left, box.right),
                   std::clamp(point.y, box.top, box.bottom),
                   "class=\"leader\" stroke=\"#555555\" stroke-width=\"0.7\"");
  }
  return svg + SvgHaloText(spot.x, spot.y, spot.anchor, size, text);
}

}  // namespace plots
