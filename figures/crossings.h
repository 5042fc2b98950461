#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "figures/impedance.h"
#include "nec/model.h"

namespace figures {

// Runs the model over each of `sweeps` and gives the feed at every frequency of each, in order,
// the i-th at first_mhz + i * step_mhz; nullopt when the runs came to nothing (whoever ran them
// keeps why).
using SweepRuns = std::function<std::optional<std::vector<std::vector<SweepPoint>>>(
    const std::vector<nec::Sweep>& sweeps)>;

// A crossing is narrowed until the frequencies either side of it are at most this fraction of
// the frequency apart, 0.15 %: interpolated linearly between them, the resonances and band edges
// of the designs come within 0.01 % of where a sweep 100 times finer puts them, and the
// resistance at a resonance within 0.4 %.
inline constexpr double kCrossingWidth = 1.5e-3;
// Each round runs three frequencies inside the bracket of each crossing: its likeliest place (a
// cubic through the points known about it) and this fraction of the frequency, 0.1 %, either
// side, which holds the designs' crossings three times over after the sweep's steps of 1 %, so
// that one round mostly does; a round that misses leaves a bracket the next estimate is sure of.
inline constexpr int kRoundFrequencies = 3;
inline constexpr double kRoundSpacing = 1e-3;

struct Crossings {
  std::optional<Resonance> resonance;
  std::optional<SwrBand> swr_band;
};

// The resonance nearest `design_mhz` and the band of SWR at most `limit` on `reference_ohm` that
// NearestResonance and SwrWithin find in `sweep`, each crossing narrowed down by further runs of
// the model. Every round runs kRoundFrequencies frequencies inside the bracket of each crossing
// not yet kCrossingWidth narrow (about its likeliest place, or evenly in a narrow bracket), all
// of them in one call of `runs`, and keeps the part of the bracket where it still crosses (of
// several, the one nearest the design frequency for the resonance, nearest the band's inside for
// an edge); a narrow bracket is interpolated linearly between its ends: the reactance for the
// resonance (its resistance with it), the magnitude of the reflection coefficient for a band
// edge. An open edge of the band stays at the sweep's end. Which frequencies are run depends on
// the sweep and on what the runs give alone, never on how they are run. nullopt when `runs`
// gives nullopt.
std::optional<Crossings> RefineCrossings(std::span<const SweepPoint> sweep, double design_mhz,
                                         double reference_ohm, double limit, const SweepRuns& runs);

}  // namespace figures
