#include "figures/pattern.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace figures {

namespace {

// Angles read from the engine's table repeat exactly; this only absorbs the arithmetic of
// turning them into azimuths and elevations.
constexpr double kSameAngle = 1e-6;

double Wrap360(double degrees) {
  const double wrapped = std::fmod(degrees, 360.0);
  const double positive = wrapped < 0 ? wrapped + 360.0 : wrapped;
  return positive >= 360.0 - kSameAngle ? 0.0 : positive;
}

bool SameAngle(double a, double b) {
  const double difference = Wrap360(a - b);
  return difference < kSameAngle || difference > 360.0 - kSameAngle;
}

Direction DirectionOf(const nec::GainPoint& gain) {
  return {Wrap360(gain.phi_degrees), 90.0 - gain.theta_degrees};
}

// Sorts the points, keeps the first of each angle, and tells a full circle from an arc: a circle
// has no gap at its wrap wider than the widest gap between its points.
Cut Finish(std::vector<CutPoint> points) {
  std::stable_sort(points.begin(), points.end(), [](const CutPoint& a, const CutPoint& b) {
    return a.angle_degrees < b.angle_degrees;
  });
  Cut cut;
  for (const CutPoint& point : points) {
    if (cut.points.empty() ||
        std::abs(point.angle_degrees - cut.points.back().angle_degrees) > kSameAngle) {
      cut.points.push_back(point);
    }
  }
  const std::size_t n = cut.points.size();
  if (n < 3) return cut;
  double widest = 0;
  for (std::size_t i = 1; i < n; ++i) {
    widest = std::max(widest, cut.points[i].angle_degrees - cut.points[i - 1].angle_degrees);
  }
  const double wrap = 360.0 - cut.points.back().angle_degrees + cut.points.front().angle_degrees;
  cut.closed = wrap <= widest + kSameAngle;
  return cut;
}

// How far the lobe at `peak` stays within 3 dB of it, walking one way (`step` +1 or -1): the
// angle where it drops below, or the end of an arc; nullopt when a closed cut never drops.
std::optional<double> BeamEdge(const Cut& cut, std::size_t peak, int step) {
  const std::vector<CutPoint>& points = cut.points;
  const auto n = static_cast<std::ptrdiff_t>(points.size());
  const double level = points[peak].gain_dbi - 3.0;
  std::ptrdiff_t i = static_cast<std::ptrdiff_t>(peak);
  for (std::ptrdiff_t walked = 1; walked < n; ++walked) {
    std::ptrdiff_t next = i + step;
    if (!cut.closed && (next < 0 || next >= n))
      return points[static_cast<std::size_t>(i)].angle_degrees;
    next = (next + n) % n;
    const CutPoint& from = points[static_cast<std::size_t>(i)];
    const CutPoint& to = points[static_cast<std::size_t>(next)];
    if (to.gain_dbi < level) {
      const double span = step > 0 ? Wrap360(to.angle_degrees - from.angle_degrees)
                                   : -Wrap360(from.angle_degrees - to.angle_degrees);
      const double t = (level - from.gain_dbi) / (to.gain_dbi - from.gain_dbi);
      const double angle = from.angle_degrees + t * span;
      return cut.closed ? Wrap360(angle) : angle;
    }
    i = next;
  }
  if (!cut.closed) return points[static_cast<std::size_t>(i)].angle_degrees;
  return std::nullopt;
}

}  // namespace

Maximum FindMaximum(const std::vector<nec::GainPoint>& gains) {
  Maximum best{DirectionOf(gains.front()), gains.front().total_dbi};
  for (const nec::GainPoint& gain : gains) {
    const Direction direction = DirectionOf(gain);
    const double off_azimuth = std::min(direction.azimuth_degrees, 360 - direction.azimuth_degrees);
    const double best_off_azimuth =
        std::min(best.direction.azimuth_degrees, 360 - best.direction.azimuth_degrees);
    const double height = std::abs(direction.elevation_degrees);
    const double best_height = std::abs(best.direction.elevation_degrees);
    if (gain.total_dbi > best.gain_dbi ||
        (gain.total_dbi == best.gain_dbi &&
         (height < best_height || (height == best_height && off_azimuth < best_off_azimuth)))) {
      best = {direction, gain.total_dbi};
    }
  }
  return best;
}

Cut AzimuthCut(const std::vector<nec::GainPoint>& gains, const Maximum& maximum) {
  return AzimuthCutAt(gains, maximum.direction.elevation_degrees);
}

Cut AzimuthCutAt(const std::vector<nec::GainPoint>& gains, double elevation_degrees) {
  std::vector<CutPoint> points;
  for (const nec::GainPoint& gain : gains) {
    const Direction direction = DirectionOf(gain);
    if (std::abs(direction.elevation_degrees - elevation_degrees) < kSameAngle) {
      points.push_back({direction.azimuth_degrees, gain.total_dbi});
    }
  }
  return Finish(std::move(points));
}

double AzimuthCutElevation(const Maximum& maximum, bool over_ground) {
  return over_ground ? maximum.direction.elevation_degrees : 0;
}

Cut ElevationCut(const std::vector<nec::GainPoint>& gains, const Maximum& maximum) {
  const double forward = maximum.direction.azimuth_degrees;
  std::vector<CutPoint> points;
  for (const nec::GainPoint& gain : gains) {
    const Direction direction = DirectionOf(gain);
    const double elevation = direction.elevation_degrees;
    if (SameAngle(direction.azimuth_degrees, forward)) {
      points.push_back({Wrap360(elevation), gain.total_dbi});
    } else if (SameAngle(direction.azimuth_degrees, forward + 180.0)) {
      points.push_back({Wrap360(180.0 - elevation), gain.total_dbi});
    }
  }
  return Finish(std::move(points));
}

std::optional<Beam> HalfPowerBeam(const Cut& cut) {
  if (cut.points.empty()) return std::nullopt;
  const auto peak =
      static_cast<std::size_t>(std::max_element(cut.points.begin(), cut.points.end(),
                                                [](const CutPoint& a, const CutPoint& b) {
                                                  return a.gain_dbi < b.gain_dbi;
                                                }) -
                               cut.points.begin());
  const std::optional<double> high = BeamEdge(cut, peak, +1);
  const std::optional<double> low = BeamEdge(cut, peak, -1);
  if (!high || !low) return std::nullopt;
  const double width = cut.closed ? Wrap360(*high - *low) : *high - *low;
  return Beam{*low, *high, width};
}

std::optional<double> FrontToBack(const std::vector<nec::GainPoint>& gains,
                                  const Maximum& maximum) {
  std::optional<double> forward_dbi;
  std::optional<double> backward_dbi;
  for (const nec::GainPoint& gain : gains) {
    const Direction direction = DirectionOf(gain);
    if (std::abs(direction.elevation_degrees - maximum.direction.elevation_degrees) >= kSameAngle) {
      continue;
    }
    if (SameAngle(direction.azimuth_degrees, 0.0)) forward_dbi = gain.total_dbi;
    if (SameAngle(direction.azimuth_degrees, 180.0)) backward_dbi = gain.total_dbi;
  }
  if (!forward_dbi || !backward_dbi) return std::nullopt;
  return *forward_dbi - *backward_dbi;
}

}  // namespace figures
