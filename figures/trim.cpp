#include "figures/trim.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "console/number_output.h"
#include "engine/cost.h"
#include "nec/deck.h"

namespace figures {

namespace {

// The spacing of the first step's factors, and the least spacing of any step's.
constexpr double kFirstFactorStep = 0.01;
constexpr double kLeastFactorStep = 0.0001;
// No Newton step of the factor larger than this, so that a poor slope cannot throw it far; and
// the step away from a resonance of the other kind.
constexpr double kLargestStep = 0.2;
constexpr double kStepAway = 0.1;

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
  const int frequencies = static_cast<int>(decks.size());
  // What the whole trim may cost is said once, before its first step.
  if (settings.show_cost && result.runs == 0) {
    engine::SayCost(decks, frequencies, settings, "trim", kMostSteps);
  }
  engine::EngineSettings quiet = settings;
  quiet.show_cost = false;
  const engine::EngineRun run = engine::RunDecks(decks, frequencies, quiet);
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

// The feed's phase at the design frequency for one factor.
struct Sample {
  double factor;
  double phase;
};

// Two samples next to each other in the factor between which the phase crosses 0 as a resonance
// of the kind wanted does (rising with the factor for a series one, falling for a parallel one),
// the pair nearest `factor`; nullopt where there is none.
std::optional<std::pair<Sample, Sample>> Bracket(std::vector<Sample> samples, double factor,
                                                 double rising) {
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.factor < b.factor; });
  std::optional<std::pair<Sample, Sample>> nearest;
  double nearest_distance = 0;
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    if (!(samples[i].phase * rising < 0 && samples[i + 1].phase * rising >= 0)) continue;
    const double distance = std::abs((samples[i].factor + samples[i + 1].factor) / 2 - factor);
    if (!nearest || distance < nearest_distance) {
      nearest = std::pair{samples[i], samples[i + 1]};
      nearest_distance = distance;
    }
  }
  return nearest;
}

// Where a straight line between the bracket's two samples crosses 0.
double Crossing(const std::pair<Sample, Sample>& bracket) {
  const auto& [low, high] = bracket;
  return low.factor - low.phase * (high.factor - low.factor) / (high.phase - low.phase);
}

// The next step's factor and the spacing of its longer cut: a Newton step from `at` by its slope
// `per_factor` (a share of the factor), a quarter of the step apart; where the slope has the
// sign of a resonance of the other kind, kStepAway toward one of this kind (`rising` is +1 for a
// series resonance, -1 for a parallel one); and where the phase has crossed 0 the right way
// between two factors tried and the step would leave them, the straight line's crossing between
// them, a tenth of their distance apart.
struct Next {
  double factor;
  double spacing;
};
Next NextStep(const std::vector<Sample>& samples, const Sample& at, double per_factor,
              double rising) {
  double step = -at.phase / per_factor;
  if (!(per_factor * rising > 0) || !std::isfinite(step)) {
    step = at.phase * rising > 0 ? -kStepAway : kStepAway;
  }
  step = std::clamp(step, -kLargestStep, kLargestStep);
  const Next newton = {at.factor * (1 + step), std::max(std::abs(step) / 4, kLeastFactorStep)};
  const auto bracket = Bracket(samples, at.factor, rising);
  if (!bracket) return newton;
  // Newton's step stands within the bracket only where it is the better guess: the bracket no
  // narrower than the step, as with three probes a step it mostly is not.
  const double width = bracket->second.factor - bracket->first.factor;
  if (newton.factor > bracket->first.factor && newton.factor < bracket->second.factor &&
      width > std::abs(newton.factor - at.factor)) {
    return newton;
  }
  const double crossing = Crossing(*bracket);
  return {crossing, std::max(width / crossing / 10, kLeastFactorStep)};
}

TrimResult NoResonance(TrimResult result, double design_mhz) {
  result.kind = TrimResult::Kind::kNoResonance;
  result.message = "no cut from " + console::FormatFixed(kLeastFactor, 1, 1) + " to " +
                   console::FormatFixed(kMostFactor, 1, 1) + " times the formula's resonates at " +
                   console::FormatFixed(design_mhz, 1, 3) + " MHz";
  return result;
}

}  // namespace

std::string TrimStage(int step, double factor, std::optional<double> seconds_left) {
  std::string text = "trim: step " + std::to_string(step) + " of at most " +
                     std::to_string(kMostSteps) + ", factor " + console::FormatFixed(factor, 1, 4);
  if (seconds_left) text += ", at most about " + engine::DurationText(*seconds_left) + " left";
  return text;
}

TrimResult Trim(const TrimModel& model, double design_mhz, ResonanceKind kind,
                const engine::EngineSettings& settings) {
  const double rising = kind == ResonanceKind::kSeries ? 1 : -1;
  const auto start = std::chrono::steady_clock::now();
  TrimResult result;
  Next next{1, kFirstFactorStep};
  std::vector<Sample> samples;
  for (result.steps = 1; result.steps <= kMostSteps; ++result.steps) {
    const double factor = next.factor;
    const double longer = factor * (1 + next.spacing);
    // The same three probes on every machine, however many processors it has, so that the
    // factor found is the same digits everywhere (trying more factors at once where processors
    // are spare was measured to save no step).
    const std::vector<Probe> probes = {{factor, design_mhz * (1 - kTrimCheck)},
                                       {factor, design_mhz * (1 + kTrimCheck)},
                                       {longer, design_mhz}};
    // The steps so far say how long each of those that may follow takes.
    std::optional<double> seconds_left;
    if (result.steps > 1) {
      const double elapsed =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      seconds_left = elapsed / (result.steps - 1) * (kMostSteps - result.steps + 1);
    }
    engine::EngineSettings step = settings;
    step.stage = TrimStage(result.steps, factor, seconds_left);
    const Probed probed = RunProbes(model, probes, step, result);
    if (probed.ended) return *probed.ended;
    const double below = probed.phase_radians[0];
    const double above = probed.phase_radians[1];
    // At the design frequency, between the two; its slope there, in a share of the frequency.
    const double phase = (below + above) / 2;
    const double per_frequency = (above - below) / (2 * kTrimCheck);
    result.factor = factor;
    result.resonance_within = std::abs(phase / per_frequency);
    if (below * rising <= 0 && above * rising >= 0) {
      result.kind = TrimResult::Kind::kDone;
      return result;
    }
    samples.push_back({factor, phase});
    samples.push_back({longer, probed.phase_radians[2]});
    next = NextStep(samples, samples[samples.size() - 2],
                    (probed.phase_radians[2] - phase) / next.spacing, rising);
    // A step beyond the bounds stops at them; one from there beyond them ends the search.
    if (!(next.factor >= kLeastFactor && next.factor <= kMostFactor)) {
      if (factor == kLeastFactor || factor == kMostFactor || !std::isfinite(next.factor)) break;
      next.factor = std::clamp(next.factor, kLeastFactor, kMostFactor);
    }
  }
  return NoResonance(result, design_mhz);
}

}  // namespace figures
