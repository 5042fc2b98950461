#include "figures/band_range.h"

#include <algorithm>

namespace figures {

namespace {

// Band points a rounding off the band's ends are in it.
constexpr double kSameFrequencyMhz = 1e-6;

}  // namespace

std::optional<BandFigures> BandRange(const Summary& summary) {
  std::optional<BandFigures> band = summary.band;
  if (!band) return band;
  for (const BandPoint& point : summary.band_points) {
    if (point.frequency_mhz < summary.band_low_mhz - kSameFrequencyMhz ||
        point.frequency_mhz > summary.band_high_mhz + kSameFrequencyMhz) {
      continue;
    }
    band->swr.lowest = std::min(band->swr.lowest, point.swr);
    band->swr.highest = std::max(band->swr.highest, point.swr);
  }
  return band;
}

}  // namespace figures
