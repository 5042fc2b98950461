#include "figures/fine_pattern.h"

#include <algorithm>
#include <cmath>

namespace figures {

namespace {

// Half a step of the finer pattern: a coarse point this near a finer one gives way to it.
constexpr double kGiveWayDegrees = 0.5 + 1e-6;

double Apart(double a_degrees, double b_degrees) {
  const double difference = std::fmod(std::abs(a_degrees - b_degrees), 360.0);
  return std::min(difference, 360.0 - difference);
}

// The finer points, and the coarse ones that lie beyond them, in order of angle; the coarse cut
// says whether it goes all the way round.
Cut Merged(const Cut& coarse, const Cut& fine) {
  Cut merged{fine.points, coarse.closed};
  for (const CutPoint& point : coarse.points) {
    const bool covered =
        std::any_of(fine.points.begin(), fine.points.end(), [&point](const CutPoint& finer) {
          return Apart(point.angle_degrees, finer.angle_degrees) <= kGiveWayDegrees;
        });
    if (!covered) merged.points.push_back(point);
  }
  std::sort(merged.points.begin(), merged.points.end(),
            [](const CutPoint& a, const CutPoint& b) { return a.angle_degrees < b.angle_degrees; });
  return merged;
}

// The strongest direction of the patch, when it is stronger than the coarse maximum; of equal
// ones the nearest the coarse maximum, so that a flat top the coarse pattern has already found
// stays where it was.
Maximum Finer(const Maximum& coarse, const std::vector<nec::GainPoint>& ahead) {
  Maximum best = coarse;
  double best_apart = 0;
  for (const nec::GainPoint& gain : ahead) {
    const Direction direction{std::fmod(gain.phi_degrees + 360.0, 360.0),
                              90.0 - gain.theta_degrees};
    const double apart =
        std::hypot(Apart(direction.azimuth_degrees, coarse.direction.azimuth_degrees),
                   direction.elevation_degrees - coarse.direction.elevation_degrees);
    if (gain.total_dbi > best.gain_dbi || (gain.total_dbi == best.gain_dbi && apart < best_apart)) {
      best = {direction, gain.total_dbi};
      best_apart = apart;
    }
  }
  return best;
}

}  // namespace

nec::Pattern FinePatch(const nec::Pattern& whole, const Maximum& maximum, bool over_ground,
                       bool behind) {
  const double theta_degrees = 90 - maximum.direction.elevation_degrees;
  const double first = std::max(0.0, theta_degrees - kFineSpanDegrees);
  const double last = std::min(over_ground ? 90.0 : 180.0, theta_degrees + kFineSpanDegrees);
  return {.frequency_mhz = whole.frequency_mhz,
          .theta_count = static_cast<int>(std::lround(last - first)) + 1,
          .phi_count = 2 * kFineSpanDegrees + 1,
          .theta_first_degrees = first,
          .phi_first_degrees =
              maximum.direction.azimuth_degrees - kFineSpanDegrees + (behind ? 180 : 0),
          .theta_step_degrees = 1,
          .phi_step_degrees = 1};
}

void AddFinePattern(Summary& summary, const std::vector<nec::GainPoint>& ahead,
                    const std::vector<nec::GainPoint>& behind) {
  summary.maximum = Finer(summary.maximum, ahead);
  std::vector<nec::GainPoint> gains = ahead;
  gains.insert(gains.end(), behind.begin(), behind.end());
  summary.azimuth = Merged(summary.azimuth, AzimuthCut(gains, summary.maximum));
  summary.elevation = Merged(summary.elevation, ElevationCut(gains, summary.maximum));
  summary.azimuth_beam = HalfPowerBeam(summary.azimuth);
  summary.elevation_beam = HalfPowerBeam(summary.elevation);
  if (summary.front_to_back_db && !behind.empty()) {
    if (const std::optional<double> ratio = FrontToBack(gains, summary.maximum)) {
      summary.front_to_back_db = ratio;
    }
  }
}

}  // namespace figures
