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

// The feed's phase at the design frequency for one factor.
struct Sample {
  double factor;
  double phase;
};

// The next factor to try: the Newton step from `factor` (its size at most kLargestStep), unless
// the samples so far hold a sign change of the phase that the step would leave; then the point
// where a straight line between the two samples either side of it crosses 0, or their middle
// where that would hardly shrink the bracket. So a phase that is not straight in the factor
// cannot throw the search back and forth across its root.
double NextFactor(double factor, double newton_step, std::vector<Sample> samples) {
  const double newton = factor * (1 + std::clamp(newton_step, -kLargestStep, kLargestStep));
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.factor < b.factor; });
  const Sample* low = nullptr;
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    const bool changes = (samples[i].phase < 0) != (samples[i + 1].phase < 0);
    const bool nearer =
        !low || std::abs(samples[i].factor - factor) < std::abs(low->factor - factor);
    if (changes && nearer) low = &samples[i];
  }
  if (!low) return std::isfinite(newton_step) ? newton : std::nan("");
  const Sample& high = *(low + 1);
  if (std::isfinite(newton_step) && newton > low->factor && newton < high.factor) return newton;
  const double width = high.factor - low->factor;
  const double crossing = low->factor - low->phase * width / (high.phase - low->phase);
  const bool shrinks = crossing > low->factor + width / 10 && crossing < high.factor - width / 10;
  return shrinks ? crossing : low->factor + width / 2;
}

}  // namespace

TrimResult Trim(const TrimModel& model, double design_mhz, const engine::EngineSettings& settings) {
  TrimResult result;
  double factor = 1;
  double factor_step = kFirstFactorStep;
  std::vector<Sample> samples;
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
    samples.push_back({factor, phase});
    samples.push_back({factor * (1 + factor_step), probed.phase_radians[2]});
    const double next = NextFactor(factor, -phase / per_factor, samples);
    if (!(next >= kLeastFactor && next <= kMostFactor)) break;
    factor_step = std::max(std::abs(next / factor - 1) / 4, kLeastFactorStep);
    factor = next;
  }
  return *Ended(result, TrimResult::Kind::kNoResonance,
                "no cut from " + console::FormatFixed(kLeastFactor, 1, 1) + " to " +
                    console::FormatFixed(kMostFactor, 1, 1) + " times the formula's resonates at " +
                    console::FormatFixed(design_mhz, 1, 3) + " MHz")
              .ended;
}

}  // namespace figures
