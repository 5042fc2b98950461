#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/further_runs.h"
#include "nec/deck.h"
#include "tests/support/design_model.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec_engine.h"

namespace {

// `model` with every segment cut in three, as an engineer checking convergence would: each
// wire's count tripled, a taper's ratio the cube root of its own, the feed on the middle third
// of its segment.
nec::Model Tripled(nec::Model model) {
  for (nec::Wire& wire : model.wires) {
    wire.segments *= 3;
    for (nec::Taper* taper : {&wire.from_taper, &wire.to_taper}) {
      taper->segments *= 3;
      taper->ratio = std::cbrt(taper->ratio);
    }
  }
  model.feed.segment = 3 * (model.feed.segment - 1) + 2;
  for (nec::Line& line : model.lines) {
    line.segment1 = 3 * (line.segment1 - 1) + 2;
    line.segment2 = 3 * (line.segment2 - 1) + 2;
  }
  for (nec::Load& load : model.loads) load.segment = 3 * (load.segment - 1) + 2;
  return model;
}

// The feed's uncertainty is what tripling the segments moves it by, within a factor of 4 either
// way (the engine converges about in step with the segments' length, so tripling moves it by
// about two thirds of it), at frequencies and grounds no other test takes.
TEST(Uncertainty, IsAboutWhatTriplingTheSegmentsMovesTheFeedBy) {
  SKIP_WITHOUT_ENGINE();
  const std::vector<std::vector<std::string>> kDesigns = {
      {"10", "21.3", "--ground", "perfect"},
      {"8", "24.93"},
      {"1", "10.12"},
  };
  engine::EngineSettings settings;
  settings.program = testing_support::OwnEngine();
  settings.processes = 4;
  for (const std::vector<std::string>& arguments : kDesigns) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const antennas::DesignModel design = testing_support::BuiltDesign(arguments);
    figures::SummaryRequest request;
    request.reference_ohm = design.reference_ohm;
    request.directional = design.directional;
    const figures::ModelFigures figures =
        figures::RunModelFigures(design.model, request, {}, settings);
    ASSERT_TRUE(figures.summary.summary) << figures.run.message << figures.summary.error;
    const figures::Summary& summary = *figures.summary.summary;
    ASSERT_TRUE(summary.uncertainty);
    nec::Model tripled = Tripled(design.model);
    tripled.sweep = nec::Sweep{summary.design_mhz, 0, 1};
    tripled.pattern.reset();
    const std::vector<nec::ReadResult> read = testing_support::RunEngine({nec::Deck(tripled)});
    ASSERT_TRUE(read[0].output) << read[0].error;
    const nec::FeedPoint& feed = read[0].output->feeds.front();
    const double moved_r = std::abs(feed.resistance_ohm - summary.feed.resistance_ohm);
    const double moved_x = std::abs(feed.reactance_ohm - summary.feed.reactance_ohm);
    EXPECT_LE(moved_r, 4 * summary.uncertainty->resistance_ohm + 0.05);
    EXPECT_GE(moved_r, summary.uncertainty->resistance_ohm / 4 - 0.05);
    EXPECT_LE(moved_x, 4 * summary.uncertainty->reactance_ohm + 0.05);
    EXPECT_GE(moved_x, summary.uncertainty->reactance_ohm / 4 - 0.05);
  }
}

}  // namespace
