#include "figures/further_runs.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/model_run.h"
#include "figures/band_points.h"
#include "figures/crossings.h"
#include "figures/fine_pattern.h"
#include "figures/sweep_turns.h"
#include "figures/uncertainty.h"
#include "nec/resegment.h"

namespace figures {

namespace {

// The feed at each frequency of a run of a sweep alone.
std::vector<SweepPoint> SweepPoints(const nec::Sweep& sweep, const nec::Output& output) {
  std::vector<SweepPoint> points;
  for (int i = 0; i < sweep.count; ++i) {
    const nec::FeedPoint& feed = output.feeds[static_cast<std::size_t>(i)];
    points.push_back(
        {sweep.first_mhz + i * sweep.step_mhz, feed.resistance_ohm, feed.reactance_ohm});
  }
  return points;
}

// `model` with its pattern alone, as `pattern`.
nec::Model PatternOnly(const nec::Model& model, const nec::Pattern& pattern) {
  nec::Model run = model;
  run.sweep.reset();
  run.pattern = pattern;
  return run;
}

// The part of a run's output that its pattern gave: the pattern's feed, the last, and its gains.
nec::Output PatternPart(const nec::Output& output) {
  nec::Output part;
  part.wires = output.wires;
  part.ground_mended = output.ground_mended;
  part.feeds.push_back(output.feeds.back());
  part.pattern_frequency_mhz = output.pattern_frequency_mhz;
  part.gains = output.gains;
  return part;
}

// Runs the crossings' rounds for RefineCrossings. The first run takes along the riders, patterns
// that need no round of their own (the finer patches, the band's points): each crossing's sweep
// carries one as its own pattern, in the same runs of the engine, and the rest run beside them,
// so that they cost little time of their own and no turn of their own where processes are few.
class Rounds {
 public:
  Rounds(const nec::Model& model, const engine::EngineSettings& settings,
         std::vector<nec::Model> riders, std::vector<nec::Model> sweeps_alone)
      : bare_(model),
        settings_(settings),
        riders_(std::move(riders)),
        sweeps_alone_(std::move(sweeps_alone)) {
    bare_.sweep.reset();
    bare_.pattern.reset();
    run_.kind = engine::EngineRun::Kind::kDone;
  }

  std::optional<std::vector<std::vector<SweepPoint>>> operator()(
      const std::vector<nec::Sweep>& sweeps) {
    std::vector<nec::Model> models;
    for (const nec::Sweep& sweep : sweeps) {
      models.push_back(bare_);
      models.back().sweep = sweep;
    }
    if (!Run(std::move(models))) return std::nullopt;
    std::vector<std::vector<SweepPoint>> found;
    for (std::size_t i = 0; i < sweeps.size(); ++i) {
      found.push_back(SweepPoints(sweeps[i], run_.outputs[i]));
    }
    return found;
  }

  // Runs the riders, unless a round took them along; false when the engine did not finish.
  bool Finish() { return ridden_ || Run({}); }

  // The last run of the engine: what stopped it, when something did.
  const engine::EngineRun& Last() const { return run_; }
  // What each rider's run gave, in order.
  const std::vector<nec::Output>& Riders() const { return riders_output_; }
  // What each of the models run for their sweep alone gave, in order.
  const std::vector<std::vector<SweepPoint>>& SweepsAlone() const { return sweeps_alone_output_; }

 private:
  // Runs the sweeps (and the riders, the first time), each sweep's output first in order.
  bool Run(std::vector<nec::Model> models) {
    const bool riding = !ridden_;
    const std::size_t sweeps = models.size();
    const std::size_t carried = riding ? std::min(sweeps, riders_.size()) : 0;
    for (std::size_t i = 0; i < carried; ++i) models[i].pattern = riders_[i].pattern;
    if (riding) {
      models.insert(models.end(), riders_.begin() + static_cast<std::ptrdiff_t>(carried),
                    riders_.end());
      models.insert(models.end(), sweeps_alone_.begin(), sweeps_alone_.end());
    }
    engine::EngineSettings round = settings_;
    round.stage = "further runs, round " + std::to_string(++rounds_);
    run_ = engine::RunModels(models, round);
    if (run_.kind != engine::EngineRun::Kind::kDone) return false;
    if (!riding) return true;
    ridden_ = true;
    const std::size_t alone_from = models.size() - sweeps_alone_.size();
    for (std::size_t i = 0; i < sweeps_alone_.size(); ++i) {
      sweeps_alone_output_.push_back(
          SweepPoints(*sweeps_alone_[i].sweep, run_.outputs[alone_from + i]));
    }
    run_.outputs.resize(alone_from);
    for (std::size_t i = 0; i < carried; ++i)
      riders_output_.push_back(PatternPart(run_.outputs[i]));
    riders_output_.insert(riders_output_.end(),
                          run_.outputs.begin() + static_cast<std::ptrdiff_t>(sweeps),
                          run_.outputs.end());
    return true;
  }

  nec::Model bare_;
  engine::EngineSettings settings_;
  std::vector<nec::Model> riders_;
  std::vector<nec::Output> riders_output_;
  std::vector<nec::Model> sweeps_alone_;
  std::vector<std::vector<SweepPoint>> sweeps_alone_output_;
  bool ridden_ = false;
  int rounds_ = 0;
  engine::EngineRun run_;
};

// Narrows the summary's crossings and samples its pattern every degree about its maximum; the
// finer patches and the band's runs ride with the crossings' first round, and what the band's
// gave is put into `band_outputs`. The engine's last run when it did not finish; the summary then
// stands as it was.
std::optional<engine::EngineRun> Refine(const nec::Model& model, bool directional,
                                        const std::vector<nec::Model>& band_runs,
                                        const std::vector<nec::Model>& scaled,
                                        const engine::EngineSettings& settings, Summary& summary,
                                        std::vector<nec::Output>& band_outputs,
                                        std::vector<std::vector<SweepPoint>>& scaled_sweeps) {
  std::vector<nec::Model> riders;
  for (const nec::Pattern& pattern :
       FinePatterns(*model.pattern, summary.maximum, summary.over_ground, directional)) {
    riders.push_back(PatternOnly(model, pattern));
  }
  const std::size_t patches = riders.size();
  riders.insert(riders.end(), band_runs.begin(), band_runs.end());
  Rounds rounds(model, settings, std::move(riders), scaled);
  const std::optional<Crossings> crossings =
      RefineCrossings(summary.sweep, summary.design_mhz, summary.reference_ohm, 2.0,
                      [&rounds](const std::vector<nec::Sweep>& sweeps) { return rounds(sweeps); });
  if (!crossings || !rounds.Finish()) return rounds.Last();
  summary.resonance = crossings->resonance;
  summary.swr_band = crossings->swr_band;
  const std::vector<nec::Output>& ridden = rounds.Riders();
  std::vector<nec::GainPoint> finer;
  for (std::size_t i = 0; i < patches; ++i) {
    finer.insert(finer.end(), ridden[i].gains.begin(), ridden[i].gains.end());
  }
  AddFinePattern(summary, finer);
  band_outputs.assign(ridden.begin() + static_cast<std::ptrdiff_t>(patches), ridden.end());
  scaled_sweeps = rounds.SweepsAlone();
  return std::nullopt;
}

// The tripled model's runs beside the model's, and what they gave (see TripledRun).
struct TripledCheck {
  nec::Model tripled;  // the model with every segment cut in three (TripledModel)
  TripledRun run = TripledRun::kAfterSweep;
  nec::Pattern checked;  // the directions the tripled model's pattern is taken in
  nec::Output at_design_output;
  CrossingFrequencies crossings;  // where both models' feeds are compared
  CrossingSpots spots;
  std::vector<nec::Model> later;  // the spots that go with the crossings' first round
  Summary first;                  // the summary before any refinement
};

// Both models' feeds at each of `crossings`, in turn.
std::vector<nec::Model> Spots(const nec::Model& model, const nec::Model& tripled,
                              const CrossingFrequencies& crossings) {
  std::vector<nec::Model> spots;
  for (const std::optional<double>& mhz :
       {crossings.resonance_mhz, crossings.swr_low_mhz, crossings.swr_high_mhz}) {
    if (!mhz) continue;
    spots.push_back(FeedSpot(model, *mhz, true));
    spots.push_back(FeedSpot(tripled, *mhz));
  }
  return spots;
}

// Takes the spots' feeds at `crossings`, in the order Spots gave their runs, from `runs` (each
// run's points) into `spots`.
void TakeSpots(const std::vector<std::vector<SweepPoint>>& runs,
               const CrossingFrequencies& crossings, CrossingSpots& spots) {
  std::size_t next = 0;
  for (auto [mhz, spot] : {std::pair{crossings.resonance_mhz, &spots.resonance},
                           std::pair{crossings.swr_low_mhz, &spots.swr_low},
                           std::pair{crossings.swr_high_mhz, &spots.swr_high}}) {
    if (!mhz) continue;
    if (next + 2 > runs.size()) break;
    const std::vector<SweepPoint>& own = runs[next++];
    const std::vector<SweepPoint>& tripled = runs[next++];
    if (own.size() != 2 || tripled.empty()) continue;
    *spot = SpotPair{own.front(), tripled.front(), own.back()};
  }
}

// The crossings of `summary` whose spot in `spots` is missing or more than a step of its sweep
// from it: the first turn, on a sweep four times as coarse, missed or misplaced them.
CrossingFrequencies Misplaced(const Summary& summary, const CrossingSpots& spots) {
  CrossingFrequencies crossings = CrossingsOf(summary);
  const double step = summary.sweep.size() > 1
                          ? summary.sweep[1].frequency_mhz - summary.sweep[0].frequency_mhz
                          : 0;
  for (auto [mhz, spot] : {std::pair{&crossings.resonance_mhz, &spots.resonance},
                           std::pair{&crossings.swr_low_mhz, &spots.swr_low},
                           std::pair{&crossings.swr_high_mhz, &spots.swr_high}}) {
    if (*mhz && *spot && std::abs((*spot)->model.frequency_mhz - **mhz) <= step) mhz->reset();
  }
  return crossings;
}

// Runs a model small enough to check tripled (TripledModel) as `check.run` says, up to the
// crossings' rounds: sets `figures.run` and `figures.summary`, and `check` with what the tripled
// runs gave so far. False when the engine did not finish or the runs made no summary.
bool RunTripled(const nec::Model& model, const SummaryRequest& request,
                const engine::EngineSettings& main, ModelFigures& figures, TripledCheck& check) {
  if (check.run != TripledRun::kInTurns) {
    check.checked = CheckGrid(*model.pattern);
    figures.run = engine::RunModels({model, TripledAtDesign(check.tripled, check.checked)}, main);
    if (figures.run.kind != engine::EngineRun::Kind::kDone) return false;
    check.at_design_output = std::move(figures.run.outputs.back());
    figures.run.outputs.resize(1);
    figures.summary = Summarize(model, figures.run.outputs.front(), request);
    if (!figures.summary.summary) return false;
    check.first = *figures.summary.summary;
    check.crossings =
        check.run == TripledRun::kAfterSweep ? CrossingsOf(check.first) : FarCrossings(check.first);
    check.later = Spots(model, check.tripled, check.crossings);
    return true;
  }
  const SweepTurns turns = SplitTurns(model);
  figures.run = engine::RunModels({turns.first}, main);
  if (figures.run.kind != engine::EngineRun::Kind::kDone) return false;
  const nec::Output first = std::move(figures.run.outputs.front());
  const SummaryResult rough = Summarize(turns.first, first, request);
  if (!rough.summary) {
    figures.summary = rough;
    return false;
  }
  check.checked = CheckCut(*model.pattern, rough.summary->maximum);
  check.crossings = RoughCrossings(*rough.summary, kFirstTurnStep);
  std::vector<nec::Model> runs = turns.rest;
  runs.push_back(TripledAtDesign(check.tripled, check.checked));
  const std::vector<nec::Model> spots = Spots(model, check.tripled, check.crossings);
  runs.insert(runs.end(), spots.begin(), spots.end());
  figures.run = engine::RunModels(runs, main);
  if (figures.run.kind != engine::EngineRun::Kind::kDone) return false;
  std::vector<nec::Output>& outputs = figures.run.outputs;
  const auto rest_end = outputs.begin() + static_cast<std::ptrdiff_t>(turns.rest.size());
  std::optional<nec::Output> whole =
      JoinTurns(model, turns, first, std::vector<nec::Output>(outputs.begin(), rest_end));
  if (!whole) {
    figures.summary = {std::nullopt, "the engine did not report every frequency of the sweep"};
    return false;
  }
  check.at_design_output = std::move(*rest_end);
  std::vector<std::vector<SweepPoint>> spot_points;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    spot_points.push_back(
        SweepPoints(*spots[i].sweep, rest_end[static_cast<std::ptrdiff_t>(i) + 1]));
  }
  TakeSpots(spot_points, check.crossings, check.spots);
  outputs.clear();
  outputs.push_back(std::move(*whole));
  figures.summary = Summarize(model, outputs.front(), request);
  if (!figures.summary.summary) return false;
  check.first = *figures.summary.summary;
  // Those the first turn missed or misplaced get their spots with the crossings' first round.
  check.crossings = Misplaced(check.first, check.spots);
  check.later = Spots(model, check.tripled, check.crossings);
  return true;
}

}  // namespace

ModelFigures RunModelFigures(const nec::Model& model, const SummaryRequest& request,
                             const FurtherRuns& further, const engine::EngineSettings& settings) {
  ModelFigures figures;
  engine::EngineSettings main = settings;
  main.stage = "main sweep";
  std::optional<TripledCheck> check;
  // A deck read from elsewhere is segmented by its own cards, which a coarser cut of its
  // drawn-out wires does not change: one too large to triple, or whose cards cannot be cut in
  // three, has no second solution to weigh its figures by.
  const bool second_solution = !model.deck;
  if (std::optional<nec::Model> tripled = TripledModel(model)) {
    check.emplace();
    check->tripled = std::move(*tripled);
    check->run = TripledRunOf(model);
    if (!RunTripled(model, request, main, figures, *check)) return figures;
  } else {
    const nec::Model thinned = ThinnedRun(model);
    const nec::Model coarse = nec::Resegmented(thinned, kSecondSegmentation);
    figures.run = engine::RunModels(
        second_solution ? std::vector<nec::Model>{model, coarse} : std::vector<nec::Model>{model},
        main);
    if (figures.run.kind != engine::EngineRun::Kind::kDone) return figures;
    figures.summary = Summarize(model, figures.run.outputs.front(), request);
    if (!figures.summary.summary) return figures;
    // The two are compared on the same thinned sweep and pattern, so that their sampling is
    // alike.
    if (second_solution) {
      const SummaryResult first =
          Summarize(thinned, ThinnedOutput(model, figures.run.outputs.front()), request);
      const SummaryResult second = Summarize(coarse, figures.run.outputs.back(), request);
      if (first.summary && second.summary) {
        figures.summary.summary->uncertainty = UncertaintyOf(*first.summary, *second.summary);
      }
    }
  }
  Summary& summary = *figures.summary.summary;
  std::vector<double> band;
  if (further.band_low_mhz && further.band_high_mhz) {
    band = BandFrequencies(*further.band_low_mhz, *further.band_high_mhz);
  }
  std::vector<nec::Model> band_runs;
  band_runs.reserve(band.size());
  for (const double frequency_mhz : band) {
    band_runs.push_back(PatternOnly(model, BandPattern(frequency_mhz, model.ground.kind)));
  }
  std::vector<nec::Model> sweeps_alone = further.scaled;
  if (check) sweeps_alone.insert(sweeps_alone.end(), check->later.begin(), check->later.end());
  std::vector<nec::Output> band_outputs;
  if (std::optional<engine::EngineRun> stopped =
          Refine(model, request.directional, band_runs, sweeps_alone, settings, summary,
                 band_outputs, figures.scaled_sweeps)) {
    figures.run = std::move(*stopped);
    return figures;
  }
  if (check) {
    if (!check->later.empty()) {
      TakeSpots({figures.scaled_sweeps.begin() + static_cast<std::ptrdiff_t>(further.scaled.size()),
                 figures.scaled_sweeps.end()},
                check->crossings, check->spots);
    }
    figures.scaled_sweeps.resize(further.scaled.size());
    summary.uncertainty =
        UncertaintyFromTripled(check->first, figures.run.outputs.front().gains, check->checked,
                               check->at_design_output, check->spots);
  }
  for (std::size_t i = 0; i < band.size(); ++i) {
    summary.band_points.push_back(
        BandPointOf(band_outputs[i], band[i], request.reference_ohm, request.directional));
  }
  return figures;
}

}  // namespace figures
