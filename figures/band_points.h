#pragma once

#include <optional>
#include <vector>

#include "nec/model.h"
#include "nec/output.h"

namespace figures {

// What a beam does at one frequency of its band: the SWR of its feed on the reference line, its
// strongest gain and its front-to-back ratio there (for a design that has a back).
struct BandPoint {
  double frequency_mhz = 0;
  double swr = 0;
  double gain_dbi = 0;
  std::optional<double> front_to_back_db;
};

// The band is judged at this many frequencies, evenly spaced from its lowest to its highest.
inline constexpr int kBandPoints = 9;

// The frequencies of the band's points: kBandPoints from `low_mhz` to `high_mhz`, both
// included, the i-th at low + i (high - low) / 8; only `low_mhz` when the two are equal. From 14
// to 21.45 MHz: 14, 14.93125, 15.8625, ... 21.45.
std::vector<double> BandFrequencies(double low_mhz, double high_mhz);

// The pattern run at each band point: every 2 degrees from the zenith (to the horizon over a
// ground, to the nadir in free space) as the whole pattern is, but every 30 degrees around. The
// beams are alike on either side of their axis, so their lobes lie at azimuth 0 or 180, which
// it holds; from 0.8 to 1.2 times the design frequency it gives the strongest gain of each beam
// within 0.07 dB of a pattern sampled every degree, at a sixth of the whole pattern's cost.
nec::Pattern BandPattern(double frequency_mhz, nec::GroundKind ground);

// The band point of a run of BandPattern at `frequency_mhz` (its one feed and its gains): the
// SWR on `reference_ohm`, the maximum gain as FindMaximum finds it and, when `directional`, the
// front-to-back ratio as FrontToBack takes it. The output must have a feed and gains.
BandPoint BandPointOf(const nec::Output& output, double frequency_mhz, double reference_ohm,
                      bool directional);

}  // namespace figures
