#include "figures/trim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "console/number_output.h"
#include "nec/deck.h"

namespace figures {

namespace {

// The frequency step that gives the reactance's slope: a fifth of a per cent, where the
// reactance is still straight in frequency.
constexpr double kFrequencyStep = 0.002;
// The first change of the factor that gives the reactance's slope in it, and the least one later.
constexpr double kFirstFactorStep = 0.01;
constexpr double kLeastFactorStep = 0.0005;
// No step of the factor larger than this, so that a poor slope cannot throw it far.
constexpr double kLargestStep = 0.1;
constexpr int kMostSteps = 8;

struct Probe {
  double factor;
  double frequency_mhz;
};

// The model at `factor` with its run cut to the feed at one frequency.
std::optional<std::string> ProbeDeck(const TrimModel& model, const Probe& probe) {
  std::optional<nec::Model> built = model(probe.factor);
  if (!built) return std::nullopt;
  built->pattern.reset();
  built->sweep = nec::Sweep{.first_mhz = probe.frequency_mhz, .step_mhz = 0, .count = 1};
  return nec::Deck(*built);
}

// The feed impedance's phase at each probe, with the reactance, or the way the run ended.
struct Probed {
  std::vector<double> phase_radians;
  std::vector<double> reactance_ohm;
  std::optional<TrimResult> ended;
};

// The probes that ended the search, the way `kind` says.
Probed Ended(TrimResult result, TrimResult::Kind kind, std::string message = "") {
  result.kind = kind;
  result.message = std::move(message);
  return {{}, {}, std::move(result)};
}

Probed RunProbes(const TrimModel& model, const std::vector<Probe>& probes,
                 const engine::EngineSettings& settings, TrimResult& result) {
  std::vector<std::string> decks;
  for (const Probe& probe : probes) {
    std::optional<std::string> deck = ProbeDeck(model, probe);
    if (!deck) {
      return Ended(result, TrimResult::Kind::kNoResonance,
                   "the model cannot be built with its cut lengths times " +
                       console::FormatFixed(probe.factor, 1, 4));
    }
    decks.push_back(std::move(*deck));
  }
  const engine::EngineRun run = engine::RunDecks(decks, static_cast<int>(decks.size()), settings);
  result.runs += static_cast<int>(decks.size());
  switch (run.kind) {
    case engine::EngineRun::Kind::kNoEngine:
      return Ended(result, TrimResult::Kind::kNoEngine);
    case engine::EngineRun::Kind::kFailed:
      return Ended(result, TrimResult::Kind::kFailed, run.message);
    case engine::EngineRun::Kind::kInterrupted:
      result.signal_number = run.signal_number;
      return Ended(result, TrimResult::Kind::kInterrupted);
    case engine::EngineRun::Kind::kDone:
      break;
  }
  Probed probed;
  for (const nec::Output& output : run.outputs) {
    if (output.feeds.size() != 1) {
      return Ended(result, TrimResult::Kind::kFailed,
                   std::string(engine::kEngineProgram) + ": no feed impedance reported");
    }
    const nec::FeedPoint& feed = output.feeds.front();
    probed.phase_radians.push_back(std::atan2(feed.reactance_ohm, feed.resistance_ohm));
    probed.reactance_ohm.push_back(feed.reactance_ohm);
  }
  return probed;
}

}  // namespace

TrimResult Trim(const TrimModel& model, double design_mhz, const engine::EngineSettings& settings) {
  TrimResult result;
  double factor = 1;
  double factor_step = kFirstFactorStep;
  for (result.steps = 1; result.steps <= kMostSteps; ++result.steps) {
    const Probed probed = RunProbes(model,
                                    {{factor, design_mhz},
                                     {factor, design_mhz * (1 + kFrequencyStep)},
                                     {factor * (1 + factor_step), design_mhz}},
                                    settings, result);
    if (probed.ended) return *probed.ended;
    const double phase = probed.phase_radians[0];
    const double per_frequency = (probed.phase_radians[1] - phase) / kFrequencyStep;
    const double per_factor = (probed.phase_radians[2] - phase) / factor_step;
    result.factor = factor;
    result.reactance_ohm = probed.reactance_ohm[0];
    result.resonance_offset = -phase / per_frequency;
    if (std::abs(result.resonance_offset) <= kTrimAim) {
      result.kind = TrimResult::Kind::kDone;
      return result;
    }
    const double step = -phase / per_factor;
    if (!std::isfinite(step)) break;
    factor *= 1 + std::clamp(step, -kLargestStep, kLargestStep);
    if (factor < kLeastFactor || factor > kMostFactor) break;
    factor_step = std::max(std::abs(step) / 4, kLeastFactorStep);
  }
  return *Ended(result, TrimResult::Kind::kNoResonance,
                "no cut from " + console::FormatFixed(kLeastFactor, 1, 1) + " to " +
                    console::FormatFixed(kMostFactor, 1, 1) + " times the formula's resonates at " +
                    console::FormatFixed(design_mhz, 1, 3) + " MHz")
              .ended;
}

}  // namespace figures
