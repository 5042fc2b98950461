#include "figures/band_points.h"

#include "figures/impedance.h"
#include "figures/pattern.h"

namespace figures {

std::vector<double> BandFrequencies(double low_mhz, double high_mhz) {
  if (!(high_mhz > low_mhz)) return {low_mhz};
  std::vector<double> frequencies;
  frequencies.reserve(kBandPoints);
  const double step_mhz = (high_mhz - low_mhz) / (kBandPoints - 1);
  for (int i = 0; i < kBandPoints; ++i) frequencies.push_back(low_mhz + i * step_mhz);
  frequencies.back() = high_mhz;
  return frequencies;
}

nec::Pattern BandPattern(double frequency_mhz, nec::GroundKind ground) {
  return {.frequency_mhz = frequency_mhz,
          .theta_count = ground == nec::GroundKind::kFree ? 91 : 46,
          .phi_count = 12,
          .theta_first_degrees = 0,
          .phi_first_degrees = 0,
          .theta_step_degrees = 2,
          .phi_step_degrees = 30};
}

BandPoint BandPointOf(const nec::Output& output, double frequency_mhz, double reference_ohm,
                      bool directional) {
  const nec::FeedPoint& feed = output.feeds.back();
  const Maximum maximum = FindMaximum(output.gains);
  BandPoint point;
  point.frequency_mhz = frequency_mhz;
  point.swr = StandingWaveRatio(feed.resistance_ohm, feed.reactance_ohm, reference_ohm);
  point.gain_dbi = maximum.gain_dbi;
  if (directional) point.front_to_back_db = FrontToBack(output.gains, maximum);
  return point;
}

}  // namespace figures
