#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "figures/further_runs.h"
#include "figures/impedance.h"
#include "figures/pattern.h"
#include "figures/uncertainty.h"
#include "nec/deck.h"
#include "nec/resegment.h"
#include "tests/support/design_model.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec_engine.h"

namespace {

// Checks that `moved`, how far tripling the segments moved a figure, is within a factor of 4
// either way of `stated`, the figure's uncertainty, give or take `digit`, the last printed one.
void ExpectHonest(const char* figure, double moved, double stated, double digit) {
  SCOPED_TRACE(figure);
  EXPECT_LE(moved, 4 * stated + digit) << "stated " << stated;
  EXPECT_GE(moved, stated / 4 - digit) << "stated " << stated;
}

// Where `value` (a figure of the feed, less its value at the crossing) changes sign along
// `feeds`, by the straight line between the two points about it.
std::optional<double> Crossing(const std::vector<nec::FeedPoint>& feeds,
                               const std::function<double(const nec::FeedPoint&)>& value) {
  for (std::size_t i = 0; i + 1 < feeds.size(); ++i) {
    const double a = value(feeds[i]);
    const double b = value(feeds[i + 1]);
    if ((a <= 0) != (b <= 0)) {
      return feeds[i].frequency_mhz +
             a / (a - b) * (feeds[i + 1].frequency_mhz - feeds[i].frequency_mhz);
    }
  }
  return std::nullopt;
}

// Every figure's uncertainty is about what tripling the segments moves it by (within a factor
// of 4 either way: the engine converges about in step with the segments' length, so tripling
// moves a figure by about two thirds of how far it is from a converged one), on designs,
// frequencies and grounds no other test takes: the loaded vertical whose one-segment hairpin no
// coarser cut can show, the bobtail over city ground, a design fed far from its resonance (a
// parallel one, whose reactance turns sharply), the collinear, the Yagi's SWR-2 band and
// front-to-back. The tripled model's crossing is found on 7 frequencies about the model's,
// spanning 4 times its uncertainty each way: one outside them is too far.
TEST(Uncertainty, IsAboutWhatTriplingTheSegmentsMovesEachFigureBy) {
  SKIP_WITHOUT_ENGINE();
  const std::vector<std::vector<std::string>> kDesigns = {
      {"13", "5.3", "--ground", "medium-dry", "--radials", "4"},
      {"4", "10.13", "--ground", "city", "--radials", "4"},
      {"2", "10.11"},
      {"1", "10.12"},
      {"10", "21.3", "--ground", "perfect"},
      // A deck written elsewhere, its cards cut in three: its sharp parallel resonance near 14.83
      // MHz lies between two of its own sweep's points, half a megahertz apart.
      {ZEFNA_NEC_FIXTURES "/xnec2c/10-80m_Inverted-L.nec"},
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
    const figures::Uncertainty& u = *summary.uncertainty;
    const double z0 = summary.reference_ohm;
    struct Check {
      const char* name;
      double mhz;
      double stated;
      std::function<double(const nec::FeedPoint&)> value;
    };
    std::vector<Check> crossings;
    if (summary.resonance && u.resonance_mhz) {
      crossings.push_back({"resonance", summary.resonance->frequency_mhz, *u.resonance_mhz,
                           [](const nec::FeedPoint& f) { return f.reactance_ohm; }});
    }
    const auto swr_less_2 = [z0](const nec::FeedPoint& f) {
      return figures::StandingWaveRatio(f.resistance_ohm, f.reactance_ohm, z0) - 2;
    };
    if (summary.swr_band && u.swr_low_mhz) {
      crossings.push_back({"SWR 2 low", summary.swr_band->low_mhz, *u.swr_low_mhz, swr_less_2});
    }
    if (summary.swr_band && u.swr_high_mhz) {
      crossings.push_back({"SWR 2 high", summary.swr_band->high_mhz, *u.swr_high_mhz, swr_less_2});
    }
    // The decks: the model and the tripled one on the model's pattern at the design frequency,
    // then the tripled one about each crossing.
    // Every segment cut in three (its geometry, and a deck's cards, are checked where they are
    // made).
    const std::optional<nec::Model> cut_in_three = figures::TripledModel(design.model);
    ASSERT_TRUE(cut_in_three);
    const nec::Model& tripled = *cut_in_three;
    std::vector<std::string> decks;
    for (const nec::Model& model : {design.model, tripled}) {
      nec::Model at_design = model;
      at_design.sweep.reset();
      decks.push_back(nec::Deck(at_design));
    }
    for (const Check& check : crossings) {
      nec::Model about = tripled;
      const double step = std::max(check.stated, 0.0005 * check.mhz / 100) * 4 / 3;
      about.sweep = nec::Sweep{check.mhz - 3 * step, step, 7};
      about.pattern.reset();
      decks.push_back(nec::Deck(about));
    }
    const std::vector<nec::ReadResult> read = testing_support::RunEngine(decks);
    for (const nec::ReadResult& result : read) ASSERT_TRUE(result.output) << result.error;
    const nec::Output& own = *read[0].output;
    const nec::Output& cut = *read[1].output;
    ExpectHonest("R", std::abs(cut.feeds.back().resistance_ohm - summary.feed.resistance_ohm),
                 u.resistance_ohm, 0.05);
    ExpectHonest("X", std::abs(cut.feeds.back().reactance_ohm - summary.feed.reactance_ohm),
                 u.reactance_ohm, 0.05);
    const figures::Maximum own_maximum = figures::FindMaximum(own.gains);
    const figures::Maximum cut_maximum = figures::FindMaximum(cut.gains);
    ExpectHonest("gain", std::abs(cut_maximum.gain_dbi - own_maximum.gain_dbi), u.gain_db, 0.005);
    if (design.directional) {
      const std::optional<double> a = figures::FrontToBack(own.gains, own_maximum);
      const std::optional<double> b = figures::FrontToBack(cut.gains, cut_maximum);
      ASSERT_TRUE(a && b && u.front_to_back_db);
      ExpectHonest("front-to-back", std::abs(*a - *b), *u.front_to_back_db, 0.05);
    }
    for (std::size_t i = 0; i < crossings.size(); ++i) {
      const Check& check = crossings[i];
      const std::optional<double> moved_to = Crossing(read[2 + i].output->feeds, check.value);
      ASSERT_TRUE(moved_to) << check.name << " moved more than 4 times " << check.stated;
      ExpectHonest(check.name, std::abs(*moved_to - check.mhz), check.stated, 0.0005);
    }
    EXPECT_FALSE(crossings.empty());
  }
}

}  // namespace
