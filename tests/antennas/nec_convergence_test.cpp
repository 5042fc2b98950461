// Whether the models can be trusted: each conserves power (the average gain test) and holds its
// figures when every wire is cut three times finer, at both ends of HF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <variant>
#include <vector>

#include "figures/average_gain.h"
#include "nec/deck.h"
#include "nec/geometry.h"
#include "shell/model_arguments.h"
#include "tests/support/design_model.h"
#include "tests/support/nec_engine.h"
#include "tests/support/nec_figures.h"

namespace {

using testing_support::BuiltDesign;

// The lengths of a wire's segments from its first end, as the engine cuts them: each taper's
// shortest at its end of the wire.
std::vector<double> SegmentLengths(const nec::Wire& wire) {
  const auto taper = [](const nec::Taper& t) {
    std::vector<double> lengths;
    const double first = t.length_m * (t.ratio - 1) / (std::pow(t.ratio, t.segments) - 1);
    for (int i = 0; i < t.segments; ++i) lengths.push_back(first * std::pow(t.ratio, i));
    return lengths;
  };
  std::vector<double> lengths = taper(wire.from_taper);
  const int middle = wire.segments - wire.from_taper.segments - wire.to_taper.segments;
  const double middle_m = nec::Length(wire) - wire.from_taper.length_m - wire.to_taper.length_m;
  lengths.insert(lengths.end(), static_cast<std::size_t>(middle), middle_m / middle);
  std::vector<double> last = taper(wire.to_taper);
  lengths.insert(lengths.end(), last.rbegin(), last.rend());
  return lengths;
}

// A taper or a middle cut three times finer, its segments never shorter than 8 radii: three
// times the segments where that allows, and fewer (odd where the count was odd) where not. A
// taper keeps its span of lengths: its ratio becomes the cube root, or the like.
nec::Wire Finer(const nec::Wire& wire) {
  nec::Wire finer = wire;
  const double shortest_m = 8 * wire.radius_m;
  for (nec::Taper* t : {&finer.from_taper, &finer.to_taper}) {
    if (t->segments == 0) continue;
    const int old = t->segments;
    for (int count = 3 * old; count >= old; --count) {
      const double ratio = std::pow(t->ratio, static_cast<double>(old) / count);
      const double first = t->length_m * (ratio - 1) / (std::pow(ratio, count) - 1);
      if (first >= shortest_m || count == old) {
        t->segments = count;
        t->ratio = ratio;
        break;
      }
    }
  }
  const int middle = wire.segments - wire.from_taper.segments - wire.to_taper.segments;
  const double middle_m = nec::Length(wire) - wire.from_taper.length_m - wire.to_taper.length_m;
  int count = 3 * middle;
  while (count > middle && (middle_m / count < shortest_m || count % 2 != middle % 2)) --count;
  finer.segments = finer.from_taper.segments + count + finer.to_taper.segments;
  return finer;
}

// The segment of `finer` at the middle of segment `segment` of `wire`.
int SameSegment(const nec::Wire& wire, const nec::Wire& finer, int segment) {
  const std::vector<double> old = SegmentLengths(wire);
  double middle_m = old[static_cast<std::size_t>(segment - 1)] / 2;
  for (int i = 0; i + 1 < segment; ++i) middle_m += old[static_cast<std::size_t>(i)];
  double at_m = 0;
  const std::vector<double> lengths = SegmentLengths(finer);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    at_m += lengths[i];
    if (middle_m < at_m) return static_cast<int>(i) + 1;
  }
  return finer.segments;
}

// Every wire three times finer; the feed, lines and loads on the segments where they were. (No
// model feeds or loads a wire that continues another, so a tag's first wire is its whole.)
nec::Model Tripled(const nec::Model& model) {
  nec::Model tripled = model;
  for (nec::Wire& wire : tripled.wires) wire = Finer(wire);
  const auto same = [&](int tag, int segment) {
    return SameSegment(nec::WireOfTag(model, tag), nec::WireOfTag(tripled, tag), segment);
  };
  tripled.feed.segment = same(model.feed.tag, model.feed.segment);
  for (nec::Line& line : tripled.lines) {
    line.segment1 = same(line.tag1, line.segment1);
    line.segment2 = same(line.tag2, line.segment2);
  }
  for (nec::Load& load : tripled.loads) load.segment = same(load.tag, load.segment);
  return tripled;
}

// The run the checks need: the design frequency alone, or for a design cut to resonance a sweep
// of 5 % either side in steps of 0.5 %, and a pattern that closes, every 3 degrees of theta and
// 5 of phi.
void ForTheChecks(nec::Model& model, bool resonant) {
  const double frequency_mhz = model.pattern->frequency_mhz;
  model.sweep.reset();
  if (resonant) {
    model.sweep = nec::Sweep{
        .first_mhz = frequency_mhz * 0.95, .step_mhz = frequency_mhz * 0.005, .count = 21};
  }
  const bool free = model.ground.kind == nec::GroundKind::kFree;
  model.pattern = nec::Pattern{.frequency_mhz = frequency_mhz,
                               .theta_count = free ? 61 : 31,
                               .phi_count = 72,
                               .theta_first_degrees = 0,
                               .phi_first_degrees = 0,
                               .theta_step_degrees = 3,
                               .phi_step_degrees = 5};
}

struct Checked {
  std::complex<double> feed;
  double gain_dbi = 0;
  std::optional<double> average_gain;
  std::vector<double> resonances;
};

Checked Check(const nec::Model& model, const nec::Output& output) {
  Checked checked;
  const nec::FeedPoint& feed = output.feeds.back();
  checked.feed = {feed.resistance_ohm, feed.reactance_ohm};
  checked.gain_dbi = testing_support::Strongest(output.gains).total_dbi;
  checked.average_gain = figures::AverageGainTest(output.gains, feed.efficiency_percent.value_or(0),
                                                  model.ground.kind != nec::GroundKind::kFree);
  checked.resonances =
      testing_support::Resonances(std::span(output.feeds).first(output.feeds.size() - 1));
  return checked;
}

// The two ends of HF for every design: the ground-fed ones over the perfect ground they are
// tested on, the rhombic in free space at a wave angle of 30 degrees (its legs two wavelengths).
// The quad and the W2PV Yagi are cut to resonance, which must stay put too.
TEST(NecConvergence, EveryModelConservesPowerAndHoldsItsFiguresWhenCutFiner) {
  SKIP_WITHOUT_ENGINE();
  struct Case {
    std::vector<std::string> arguments;
    bool resonant;
  };
  std::vector<Case> cases;
  for (const std::string frequency : {"1.8", "29.7"}) {
    for (const std::string entry : {"0", "1", "2", "3", "5", "6", "7", "8", "10"}) {
      cases.push_back({{entry, frequency}, entry == "8" || entry == "10"});
    }
    for (const std::string entry : {"4", "13"}) {
      cases.push_back({{entry, frequency, "--ground", "perfect"}, false});
    }
    cases.push_back({{"12", frequency, "30", "--ground", "free"}, false});
  }
  cases.push_back({{"9", "1.8", "2.4"}, false});
  cases.push_back({{"9", "21", "29.7"}, false});
  std::vector<nec::Model> models;
  std::vector<std::string> decks;
  for (const Case& c : cases) {
    nec::Model model = BuiltDesign(c.arguments).model;
    ForTheChecks(model, c.resonant);
    decks.push_back(nec::Deck(model));
    decks.push_back(nec::Deck(Tripled(model)));
    models.push_back(std::move(model));
  }
  const std::vector<nec::ReadResult> results = testing_support::RunEngine(decks);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(testing::PrintToString(cases[i].arguments));
    const nec::ReadResult& base = results[2 * i];
    const nec::ReadResult& fine = results[2 * i + 1];
    ASSERT_TRUE(base.output) << base.error;
    ASSERT_TRUE(fine.output) << fine.error;
    const Checked one = Check(models[i], *base.output);
    const Checked finer = Check(models[i], *fine.output);
    ASSERT_TRUE(one.average_gain);
    EXPECT_NEAR(*one.average_gain, 1, figures::kAverageGainTolerance);
    const double moved_ohm = std::abs(finer.feed - one.feed);
    EXPECT_TRUE(moved_ohm <= 0.05 * std::abs(one.feed) || moved_ohm <= 1.5)
        << one.feed << " becomes " << finer.feed;
    EXPECT_NEAR(finer.gain_dbi, one.gain_dbi, 0.3);
    if (cases[i].resonant) {
      ASSERT_EQ(one.resonances.size(), 1U);
      ASSERT_EQ(finer.resonances.size(), 1U);
      EXPECT_NEAR(finer.resonances[0] / one.resonances[0], 1, 0.005);
    }
  }
}

}  // namespace
