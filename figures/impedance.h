#pragma once

#include <optional>
#include <span>

namespace figures {

// The feed at one frequency of a sweep.
struct SweepPoint {
  double frequency_mhz = 0;
  double resistance_ohm = 0;
  double reactance_ohm = 0;
};

// The standing-wave ratio of the feed on a line of `reference_ohm`: (1 + |G|) / (1 - |G|) with
// the reflection coefficient G = (Z - Z0) / (Z + Z0). 25 + j0 on 50 ohm is 2; 50 + j50 on 50 ohm
// is 2.618 (|G| = 1 / sqrt 5). Infinite where |G| is 1 or more (no resistance, or a negative one).
double StandingWaveRatio(double resistance_ohm, double reactance_ohm, double reference_ohm);

// Where the reactance is 0: at a sweep point, or between two neighbours where it changes sign,
// the frequency and resistance interpolated linearly in the reactance. Of several, the nearest to
// `design_mhz` (the lower of two as near).
struct Resonance {
  double frequency_mhz = 0;
  double resistance_ohm = 0;
};
std::optional<Resonance> NearestResonance(std::span<const SweepPoint> sweep, double design_mhz);

// A stretch of the sweep where the SWR is at most a limit, each edge interpolated linearly in the
// SWR between the points either side; an edge `open` when the SWR is still within the limit at
// that end of the sweep.
struct SwrBand {
  double low_mhz = 0;
  double high_mhz = 0;
  bool low_open = false;
  bool high_open = false;
};

// The stretch of SWR at most `limit` that holds `design_mhz`, or failing that the nearest one.
std::optional<SwrBand> SwrWithin(std::span<const SweepPoint> sweep, double reference_ohm,
                                 double limit, double design_mhz);

// The lowest and highest of the SWR, resistance and reactance over the sweep points from
// `low_mhz` to `high_mhz`, both included.
struct Range {
  double lowest = 0;
  double highest = 0;
};
struct BandFigures {
  Range swr;
  Range resistance_ohm;
  Range reactance_ohm;
};
std::optional<BandFigures> AcrossBand(std::span<const SweepPoint> sweep, double reference_ohm,
                                      double low_mhz, double high_mhz);

}  // namespace figures
