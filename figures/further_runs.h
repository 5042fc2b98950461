#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "figures/summary.h"
#include "nec/model.h"

namespace figures {

// What the runs of a model are to give beyond its own run: the band whose points
// (BandFrequencies) get a pattern run each, when there is one; and models of the design with a
// part scaled, whose sweeps (each must have one) show how the part moves the feed.
struct FurtherRuns {
  std::optional<double> band_low_mhz;
  std::optional<double> band_high_mhz;
  std::vector<nec::Model> scaled = {};
};

// What came of a model's runs: `run` is kDone, or says what stopped them; once they are done,
// `summary` holds the summary or why the engine's output makes none.
struct ModelFigures {
  engine::EngineRun run;
  SummaryResult summary;
  std::vector<std::vector<SweepPoint>> scaled_sweeps;  // in the order of FurtherRuns::scaled
};

// Runs `model`, and beside it the model cut at kSecondSegmentation, summarises its run as
// Summarize does with `request`, with the figures' uncertainty from the two (UncertaintyOf), then
// runs it again for what
// that run gives only roughly: the resonance and the edges of the SWR-2 band narrowed by
// RefineCrossings, and the pattern every degree about its maximum (FinePatterns, behind it too
// for a design the request calls directional) taken in by AddFinePattern; beside the crossings'
// first round, a BandPattern run at each of the band's points, which go into the summary's
// band_points with their SWR on the request's line; the scaled models' sweeps run in the same
// round.
ModelFigures RunModelFigures(const nec::Model& model, const SummaryRequest& request,
                             const FurtherRuns& further, const engine::EngineSettings& settings);

}  // namespace figures
