#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "figures/impedance.h"
#include "figures/summary.h"

namespace figures {

// The points from `first_mhz` to `last_mhz`, both included (to within rounding): what of a
// measurement lies within the model's sweep.
std::vector<SweepPoint> WithinSpan(std::span<const SweepPoint> points, double first_mhz,
                                   double last_mhz);

// The SWR at `frequency_mhz` between the two points either side, interpolated linearly in the
// magnitude of the reflection coefficient (so that an infinite SWR on one side is no gap);
// nullopt outside the points' span. Points 14 and 15 MHz at SWR 1 and 3 (|G| 0 and 0.5) give
// 1.667 (|G| 0.25) at 14.5 MHz.
std::optional<double> SwrAt(std::span<const SweepPoint> points, double frequency_mhz,
                            double reference_ohm);

// A resonance with the way the reactance crosses 0 as the frequency rises: from capacitive to
// inductive at a series resonance (the kind a dipole has at its half wave), the other way at a
// parallel one.
struct Crossing {
  Resonance resonance;
  bool rising = false;
};

// Every resonance of the points with a finite resistance, rising in frequency: at a point whose
// reactance is 0, or between two neighbours where it changes sign, interpolated linearly in the
// reactance as NearestResonance does.
std::vector<Crossing> Crossings(std::span<const SweepPoint> points);

// What a measurement says beside the model's summary, from its points within the sweep (there
// must be at least one): the resonance of the model's kind nearest the model's (or, where the
// model has none, of any kind nearest the design frequency), the lowest SWR and where it is, the
// stretch of SWR at most 2 nearest the design frequency, and the factor on the length that
// would move the measured resonance to the model's: the measured over the model's resonance
// frequency (1.017 for an antenna that resonates 1.7 % above the model, which is that much short).
struct MeasuredFigures {
  std::size_t points = 0;
  double first_mhz = 0;
  double last_mhz = 0;
  std::optional<Resonance> resonance;
  double lowest_swr = 0;
  double lowest_swr_mhz = 0;
  std::optional<SwrBand> swr_band;
  std::optional<double> length_factor;
};
MeasuredFigures CompareMeasured(std::span<const SweepPoint> measured, const Summary& summary);

}  // namespace figures
