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

// The strongest direction within kFineSpanDegrees of the coarse maximum, when it is stronger
// than that; of equal ones the nearest the coarse maximum, so that a flat top the coarse pattern
// has already found stays where it was.
Maximum Finer(const Maximum& coarse, const std::vector<nec::GainPoint>& finer) {
  Maximum best = coarse;
  double best_apart = 0;
  for (const nec::GainPoint& gain : finer) {
    const Direction direction{std::fmod(gain.phi_degrees + 360.0, 360.0),
                              90.0 - gain.theta_degrees};
    const double azimuth = Apart(direction.azimuth_degrees, coarse.direction.azimuth_degrees);
    const double elevation = direction.elevation_degrees - coarse.direction.elevation_degrees;
    if (azimuth > kFineSpanDegrees + 1e-6 || std::abs(elevation) > kFineSpanDegrees + 1e-6) {
      continue;
    }
    const double apart = std::hypot(azimuth, elevation);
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

std::vector<nec::Pattern> FinePatterns(const nec::Pattern& whole, const Maximum& maximum,
                                       bool over_ground, bool directional) {
  std::vector<nec::Pattern> patches{FinePatch(whole, maximum, over_ground, false)};
  if (directional) patches.push_back(FinePatch(whole, maximum, over_ground, true));
  return patches;
}

void AddFinePattern(Summary& summary, const std::vector<nec::GainPoint>& gains) {
  summary.maximum = Finer(summary.maximum, gains);
  summary.azimuth =
      Merged(summary.azimuth,
             AzimuthCutAt(gains, AzimuthCutElevation(summary.maximum, summary.over_ground)));
  summary.elevation = Merged(summary.elevation, ElevationCut(gains, summary.maximum));
  summary.azimuth_beam = HalfPowerBeam(summary.azimuth);
  summary.elevation_beam = HalfPowerBeam(summary.elevation);
  if (summary.front_to_back_db) {
    if (const std::optional<double> ratio = FrontToBack(gains, summary.maximum)) {
      summary.front_to_back_db = ratio;
    }
  }
}

}  // namespace figures
