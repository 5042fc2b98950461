#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/trim.h"
#include "nec/deck.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec_engine.h"

namespace {

// A centre-fed dipole along y in free space, `length_m` long times the factor.
figures::TrimModel Dipole(double length_m) {
  return [length_m](double factor) -> std::optional<nec::Model> {
    nec::Model model;
    const double half_m = length_m * factor / 2;
    model.wires = {
        {.from = {0, -half_m, 10}, .to = {0, half_m, 10}, .segments = 21, .radius_m = 0.001}};
    model.feed = {1, 11};
    model.sweep = nec::Sweep{.first_mhz = 14, .step_mhz = 0.1, .count = 5};
    return model;
  };
}

engine::EngineSettings Installed() {
  engine::EngineSettings settings;
  settings.program = testing_support::OwnEngine();
  settings.processes = 3;
  return settings;
}

// The reactance either side of the design frequency, `offset` off (0.05 % unless told), from
// runs of our own.
std::vector<double> ReactanceAround(const nec::Model& model, double design_mhz,
                                    double offset_share = 0.0005) {
  std::vector<std::string> decks;
  for (const double offset : {-offset_share, offset_share}) {
    nec::Model probe = model;
    probe.sweep = nec::Sweep{.first_mhz = design_mhz * (1 + offset), .step_mhz = 0, .count = 1};
    decks.push_back(nec::Deck(probe));
  }
  std::vector<double> reactance;
  for (const nec::ReadResult& read : testing_support::RunEngine(decks)) {
    EXPECT_TRUE(read.output) << read.error;
    if (read.output) reactance.push_back(read.output->feeds.at(0).reactance_ohm);
  }
  return reactance;
}

// Half a wavelength at 14.2 MHz resonates below it (the end effect): the search shortens it by
// a few per cent, and the reactance then changes sign within 0.05 % of 14.2 MHz.
TEST(Trim, FindsTheFactorThatResonatesTheModelAtTheDesignFrequency) {
  ZEFNA_NEED_NEC2C();
  const testing_support::TemporaryFolder temporary("zefna-trim-tmp");
  const figures::TrimModel dipole = Dipole(299.792458 / 14.2 / 2);
  const figures::TrimResult trim =
      figures::Trim(dipole, 14.2, figures::ResonanceKind::kSeries, Installed());
  ASSERT_EQ(trim.kind, figures::TrimResult::Kind::kDone) << trim.message;
  EXPECT_GT(trim.factor, 0.93);
  EXPECT_LT(trim.factor, 0.99);
  EXPECT_LE(trim.steps, 4);
  EXPECT_EQ(trim.runs, 3 * trim.steps);  // three processes: one frequency probe, two factors
  EXPECT_LE(trim.resonance_within, figures::kTrimCheck);
  const std::vector<double> reactance = ReactanceAround(*dipole(trim.factor), 14.2);
  ASSERT_EQ(reactance.size(), 2u);
  EXPECT_LT(reactance[0], 0);
  EXPECT_GT(reactance[1], 0);
  // How close it says it is, against the crossing of a straight line through the reactance at
  // 0.04 % either side, from runs of our own: bounded on both sides, so that a closeness reported
  // twice or half as close as it is does not pass.
  const std::vector<double> probe =
      ReactanceAround(*dipole(trim.factor), 14.2, figures::kTrimCheck);
  ASSERT_EQ(probe.size(), 2u);
  const double crossing_share =
      -figures::kTrimCheck + 2 * figures::kTrimCheck * -probe[0] / (probe[1] - probe[0]);
  EXPECT_NEAR(trim.resonance_within, std::abs(crossing_share), 0.2 * std::abs(crossing_share));
  EXPECT_TRUE(temporary.Empty());
}

// A wire of 0.9 wavelength lies between the series resonance of a half wave and the parallel one
// just short of a whole wave: asked for a parallel resonance the search lengthens it a little,
// to thousands of ohms; asked for a series one, it shortens it to about half, some 70 ohm.
TEST(Trim, FindsTheResonanceOfTheKindAskedFor) {
  ZEFNA_NEED_NEC2C();
  const testing_support::TemporaryFolder temporary("zefna-trim-tmp");
  const figures::TrimModel dipole = Dipole(0.9 * 299.792458 / 14.2);
  const figures::TrimResult parallel =
      figures::Trim(dipole, 14.2, figures::ResonanceKind::kParallel, Installed());
  ASSERT_EQ(parallel.kind, figures::TrimResult::Kind::kDone) << parallel.message;
  EXPECT_GT(parallel.factor, 1);
  EXPECT_LT(parallel.factor, 1.15);
  const figures::TrimResult series =
      figures::Trim(dipole, 14.2, figures::ResonanceKind::kSeries, Installed());
  ASSERT_EQ(series.kind, figures::TrimResult::Kind::kDone) << series.message;
  EXPECT_GT(series.factor, 0.5);
  EXPECT_LT(series.factor, 0.56);
  std::vector<std::string> decks;
  for (const double factor : {parallel.factor, series.factor}) {
    nec::Model model = *dipole(factor);
    model.sweep = nec::Sweep{.first_mhz = 14.2, .step_mhz = 0, .count = 1};
    decks.push_back(nec::Deck(model));
  }
  const std::vector<nec::ReadResult> read = testing_support::RunEngine(decks);
  ASSERT_TRUE(read[0].output && read[1].output);
  EXPECT_GT(read[0].output->feeds.at(0).resistance_ohm, 1000);
  EXPECT_LT(read[1].output->feeds.at(0).resistance_ohm, 100);
}

TEST(Trim, SaysSoWhereNoFactorWithinItsBoundsResonatesOrThereIsNoEngine) {
  ZEFNA_NEED_NEC2C();
  const testing_support::TemporaryFolder temporary("zefna-trim-tmp");
  // A tenth of a wave at 3 MHz: even twice as long it is far too short.
  const figures::TrimResult short_dipole =
      figures::Trim(Dipole(10), 3, figures::ResonanceKind::kSeries, Installed());
  EXPECT_EQ(short_dipole.kind, figures::TrimResult::Kind::kNoResonance);
  EXPECT_EQ(short_dipole.message,
            "no cut from 0.5 to 2.0 times the formula's resonates at 3.000 MHz");
  engine::EngineSettings nowhere = Installed();
  nowhere.program = {};
  nowhere.search_path = testing_support::NewFolder("zefna-trim-empty").string();
  EXPECT_EQ(figures::Trim(Dipole(10), 14.2, figures::ResonanceKind::kSeries, nowhere).kind,
            figures::TrimResult::Kind::kNoEngine);
  const figures::TrimResult unbuildable =
      figures::Trim([](double) -> std::optional<nec::Model> { return std::nullopt; }, 14.2,
                    figures::ResonanceKind::kSeries, Installed());
  EXPECT_EQ(unbuildable.kind, figures::TrimResult::Kind::kNoResonance);
  EXPECT_EQ(unbuildable.runs, 0);
}

}  // namespace
