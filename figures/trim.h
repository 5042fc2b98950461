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

// How near the design frequency the trimmed model resonates, as a fraction of it: the search
// stops within kTrimAim, well inside the kTrimTolerance it promises.
inline constexpr double kTrimTolerance = 0.0005;
inline constexpr double kTrimAim = 0.0002;

// What the search for the factor found. kDone: `factor` puts X = 0 within `resonance_within` of
// the design frequency (a share of it, at most kTrimAim for a factor the search tried; at most
// kTrimTolerance / 2 for one it put between two it tried either side). kNoEngine, kFailed (with
// the engine's `message`) and kInterrupted (with the signal's number) as a run of the engine
// ends; kNoResonance when no factor from kLeastFactor to kMostFactor resonates there (`message`
// says so).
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
inline constexpr double kLeastFactor = 0.7;
inline constexpr double kMostFactor = 1.3;

// Finds the factor on what a builder cuts that makes the model resonate (X = 0) at `design_mhz`.
// Each step runs the engine three times at once, at one frequency each: a factor at the design
// frequency and a fifth of a per cent above it (the slope in frequency, which says how far off
// resonance it is), and a slightly longer cut (the slope in the factor). The next step's factor
// is a Newton step from the better of the two, kept within any sign change of the phase seen so
// far; once factors either side of the root are within half the tolerance of it, the straight
// line between them gives the answer. What is brought to 0 is the phase of the feed impedance,
// atan(X / R), rather than X: it goes through 0 as smoothly at a high-impedance resonance, where
// X swings through a peak of thousands of ohms first, as at a low one. From the formula's
// lengths, a handful of steps.
TrimResult Trim(const TrimModel& model, double design_mhz, const engine::EngineSettings& settings);

}  // namespace figures
