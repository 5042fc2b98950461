#include "figures/trim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "console/number_output.h"
#include "nec/deck.h"

namespace figures {

namespace {

// The frequency step that gives the phase's slope: a fifth of a per cent, where the phase is
// still straight in frequency.
constexpr double kFrequencyStep = 0.002;
// The spacing of the first step's factors, and the least spacing of any step's.
constexpr double kFirstFactorStep = 0.01;
constexpr double kLeastFactorStep = 0.0001;
// No Newton step of the factor larger than this, so that a poor slope cannot throw it far.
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

// The feed impedance's phase at each probe, or the way the run ended.
struct Probed {
  std::vector<double> phase_radians;
  std::optional<TrimResult> ended;
};

// The probes that ended the search, the way `kind` says.
Probed Ended(TrimResult result, TrimResult::Kind kind, std::string message = "") {
  result.kind = kind;
  result.message = std::move(message);
  return {{}, std::move(result)};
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
  }
  return probed;
}

// The feed's phase at the design frequency for one factor, and how far off its resonance is as
// a share of the design frequency: minus the phase over its slope in frequency.
struct Sample {
  double factor;
  double phase;
  double offset;
};

// Two samples next to each other in the factor between which the phase changes sign, the pair
// nearest `factor`; nullopt where there is none.
std::optional<std::pair<Sample, Sample>> Bracket(std::vector<Sample> samples, double factor) {
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.factor < b.factor; });
  std::optional<std::pair<Sample, Sample>> nearest;
  double nearest_distance = 0;
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    if ((samples[i].phase < 0) == (samples[i + 1].phase < 0)) continue;
    const double distance = std::abs((samples[i].factor + samples[i + 1].factor) / 2 - factor);
    if (!nearest || distance < nearest_distance) {
      nearest = std::pair{samples[i], samples[i + 1]};
      nearest_distance = distance;
    }
  }
  return nearest;
}

// Where a straight line between the bracket's two samples crosses 0, or their middle where that
// would hardly shrink the bracket.
double Crossing(const std::pair<Sample, Sample>& bracket) {
  const auto& [low, high] = bracket;
  const double width = high.factor - low.factor;
  const double crossing = low.factor - low.phase * width / (high.phase - low.phase);
  const bool shrinks = crossing > low.factor + width / 10 && crossing < high.factor - width / 10;
  return shrinks ? crossing : low.factor + width / 2;
}

// The next step's factor and spacing: a Newton step from the sample nearest resonance, by the
// slope between it and its neighbour of this step, with factors a quarter of the step apart; but
// where the phase has changed sign between two factors tried and the step would leave them, the
// crossing of the straight line between them, with factors a tenth of their distance apart.
struct Next {
  double factor;
  double spacing;
};
Next NextStep(const std::vector<Sample>& samples, const Sample& best, const Sample& neighbour) {
  const double per_factor = (neighbour.phase - best.phase) / (neighbour.factor / best.factor - 1);
  const double step = std::clamp(-best.phase / per_factor, -kLargestStep, kLargestStep);
  const Next newton = {best.factor * (1 + step), std::max(std::abs(step) / 4, kLeastFactorStep)};
  const auto bracket = Bracket(samples, best.factor);
  if (!bracket) return newton;
  if (std::isfinite(step) && newton.factor > bracket->first.factor &&
      newton.factor < bracket->second.factor) {
    return newton;
  }
  const double crossing = Crossing(*bracket);
  const double width = (bracket->second.factor - bracket->first.factor) / crossing;
  return {crossing, std::max(width / 10, kLeastFactorStep)};
}

TrimResult NoResonance(TrimResult result, double design_mhz) {
  result.kind = TrimResult::Kind::kNoResonance;
  result.message = "no cut from " + console::FormatFixed(kLeastFactor, 1, 1) + " to " +
                   console::FormatFixed(kMostFactor, 1, 1) + " times the formula's resonates at " +
                   console::FormatFixed(design_mhz, 1, 3) + " MHz";
  return result;
}

}  // namespace

TrimResult Trim(const TrimModel& model, double design_mhz, const engine::EngineSettings& settings) {
  TrimResult result;
  Next next{1, kFirstFactorStep};
  std::vector<Sample> samples;
  for (result.steps = 1; result.steps <= kMostSteps; ++result.steps) {
    const std::vector<double> factors = {next.factor, next.factor * (1 + next.spacing)};
    std::vector<Probe> probes = {{next.factor, design_mhz * (1 + kFrequencyStep)}};
    for (const double factor : factors) probes.push_back({factor, design_mhz});
    const Probed probed = RunProbes(model, probes, settings, result);
    if (probed.ended) return *probed.ended;
    const double per_frequency =
        (probed.phase_radians[0] - probed.phase_radians[1]) / kFrequencyStep;
    const std::size_t first = samples.size();
    for (std::size_t i = 0; i < factors.size(); ++i) {
      const double phase = probed.phase_radians[i + 1];
      samples.push_back({factors[i], phase, -phase / per_frequency});
    }
    // The better of this step's two, and the other.
    const std::size_t best =
        std::abs(samples[first].offset) <= std::abs(samples[first + 1].offset) ? first : first + 1;
    const std::size_t other = best == first ? first + 1 : first;
    result.factor = samples[best].factor;
    result.resonance_within = std::abs(samples[best].offset);
    if (result.resonance_within <= kTrimAim) {
      result.kind = TrimResult::Kind::kDone;
      return result;
    }
    if (const auto bracket = Bracket(samples, samples[best].factor);
        bracket && std::max(std::abs(bracket->first.offset), std::abs(bracket->second.offset)) <=
                       kTrimTolerance / 2) {
      // Both sides of the root are so near it that the straight line between them puts it
      // within a small part of the tolerance: the line's crossing is the answer.
      result.factor = Crossing(*bracket);
      result.resonance_within =
          std::max(std::abs(bracket->first.offset), std::abs(bracket->second.offset));
      result.kind = TrimResult::Kind::kDone;
      return result;
    }
    next = NextStep(samples, samples[best], samples[other]);
    if (!(next.factor >= kLeastFactor && next.factor <= kMostFactor)) break;
  }
  return NoResonance(result, design_mhz);
}

}  // namespace figures
