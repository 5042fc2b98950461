#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec_fixture.h"

namespace {

using testing_support::NecFixture;
using testing_support::NecFixtureOutput;

engine::EngineSettings Installed() {
  engine::EngineSettings settings;
  settings.program = testing_support::OwnEngine();
  return settings;
}

// The fixtures' .out files are what nec2c wrote for their decks: run again through the runner,
// the decks give the same figures.
TEST(RunDecksWithNec2c, GivesWhatNec2cWritesForTheDeck) {
  ZEFNA_NEED_NEC2C();
  const testing_support::TemporaryFolder temporary("zefna-nec2c-test-tmp");
  const engine::EngineRun run = engine::RunDecks(
      {NecFixture("dipole_sweep.nec"), NecFixture("beam_ground.nec")}, 16, Installed());
  ASSERT_EQ(run.kind, engine::EngineRun::Kind::kDone) << run.message;
  ASSERT_EQ(run.outputs.size(), 2U);
  for (const auto& [got, name] :
       {std::pair{run.outputs[0], "dipole_sweep"}, std::pair{run.outputs[1], "beam_ground"}}) {
    SCOPED_TRACE(name);
    const nec::Output want = NecFixtureOutput(name);
    ASSERT_EQ(got.feeds.size(), want.feeds.size());
    for (std::size_t i = 0; i < want.feeds.size(); ++i) {
      EXPECT_EQ(got.feeds[i].resistance_ohm, want.feeds[i].resistance_ohm) << i;
      EXPECT_EQ(got.feeds[i].reactance_ohm, want.feeds[i].reactance_ohm) << i;
    }
    ASSERT_EQ(got.gains.size(), want.gains.size());
    for (std::size_t i = 0; i < want.gains.size(); ++i) {
      EXPECT_EQ(got.gains[i].total_dbi, want.gains[i].total_dbi) << i;
    }
  }
  EXPECT_TRUE(temporary.Empty());
}

TEST(RunDecksWithNec2c, ReportsTheCardNec2cRejects) {
  ZEFNA_NEED_NEC2C();
  const testing_support::TemporaryFolder temporary("zefna-nec2c-test-tmp");
  const engine::EngineRun run = engine::RunDecks({NecFixture("bad_card.nec")}, 1, Installed());
  EXPECT_EQ(run.kind, engine::EngineRun::Kind::kFailed);
  EXPECT_EQ(run.message, "nec2c: FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION");
  EXPECT_TRUE(temporary.Empty());
}

}  // namespace
