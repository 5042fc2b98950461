#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "nec/model.h"

namespace figures {

// The model with what a builder cuts scaled by a factor (1.02 makes it 2 % longer), or nullopt
// where the model cannot be built at that factor.
using TrimModel = std::function<std::optional<nec::Model>(double factor)>;

// How near the design frequency the trimmed model resonates, as a share of it: the reactance
// changes sign between kTrimCheck below and kTrimCheck above it, well inside the kTrimTolerance
// it promises.
inline constexpr double kTrimTolerance = 0.0005;
inline constexpr double kTrimCheck = 0.0004;

// Which resonance a design is cut for: a series one, where the reactance rises through 0 with
// frequency and the resistance is low (a dipole's, a loop's), or a parallel one, where it falls
// through 0 at a peak of resistance (the bobtail's high-impedance feed).
enum class ResonanceKind { kSeries, kParallel };

// What the search for the factor found. kDone: with `factor` the reactance changes sign, as the
// resonance of the kind asked for, between kTrimCheck below and above the design frequency;
// `resonance_within` is how far off it is by the slope between them (a share of the design
// frequency). kNoEngine, kFailed (with the engine's `message`) and kInterrupted (with the
// signal's number) as a run of the engine ends; kNoResonance when no factor from kLeastFactor to
// kMostFactor resonates there (`message` says so).
struct TrimResult {
  enum class Kind { kDone, kNoEngine, kFailed, kInterrupted, kNoResonance };
  Kind kind = Kind::kFailed;
  double factor = 1;
  double resonance_within = 0;
  int steps = 0;
  int runs = 0;  // of the engine, all told
  std::string message;
  int signal_number = 0;
};
inline constexpr double kLeastFactor = 0.5;
inline constexpr double kMostFactor = 2;
inline constexpr int kMostSteps = 8;

// The stage a trim's step shows in the progress line: "trim: step 3 of at most 8, factor
// 0.9951", and once a step has ended ", at most about 1 min left" for the steps that may follow
// at the time each has taken so far.
std::string TrimStage(int step, double factor, std::optional<double> seconds_left);

// Finds the factor on what a builder cuts that makes the model resonate (X = 0) at `design_mhz`,
// as a resonance of `kind`. Each step runs the engine three times at once, at one frequency
// each: a factor at kTrimCheck below and above the design frequency (between which the
// reactance is to change sign, and whose slope says how far off resonance the factor is), and
// a slightly longer cut at the design frequency (the slope in the factor). The next factor is a
// Newton step, kept within any sign change of the phase seen so far; where the slope points to
// a resonance of the other kind (a bobtail cut toward the series resonance below its own), a
// fixed step the other way. What is brought to 0 is the phase of the feed impedance, atan(X /
// R), rather than X: it goes through 0 as smoothly at a high-impedance resonance, where X swings
// through a peak of thousands of ohms first, as at a low one. From the formula's lengths, a
// handful of steps.
TrimResult Trim(const TrimModel& model, double design_mhz, ResonanceKind kind,
                const engine::EngineSettings& settings);

}  // namespace figures
