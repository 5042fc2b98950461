#include "engine/model_run.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/engine_support.h"

namespace {

// One wire of 11 segments (or `segments`), with a sweep of `count` frequencies or none, and a
// pattern of 19 by `phi` directions or none: 19 by 6 weighs 114 / (5.5 11 + 0.007 11^2) = 1.858
// frequencies.
nec::Model Wire(int count, int phi = 0, int segments = 11) {
  nec::Model model;
  model.wires.push_back({{0, -5, 10}, {0, 5, 10}, segments, 0.001});
  if (count > 0) model.sweep = nec::Sweep{12.0, 0.25, count};
  if (phi > 0) model.pattern = nec::Pattern{14.2, 19, phi, 0, 0, 10, 30};
  return model;
}

nec::Model OverRealGround(nec::Model model) {
  model.ground.kind = nec::GroundKind::kReal;
  return model;
}

TEST(ShareProcesses, GivesEachFurtherProcessToTheModelTheOthersWaitFor) {
  struct Case {
    std::vector<nec::Model> models;
    int processes;
    std::vector<int> want;
  };
  const Case kCases[] = {
      // Alone, a model is shared by the same rule: 41 frequencies over 14 runs, 3 at most (a
      // fifteenth would leave 3); a light pattern (0.009 frequencies) in one run, not in slices
      // that each solve the matrix again.
      {{Wire(41)}, 15, {14}},
      {{Wire(0, 6, 1001)}, 15, {1}},
      // Three sweeps of 4 and a pattern of 2.858: the sweeps come down to 2 frequencies a run,
      // the pattern in two slices to 1.929 (0.929 off for a matrix more); then the sweeps to 1
      // (a third run would leave 2, a fourth takes 1 off). A third slice would take only 0.31
      // off the pattern, and a third and fourth 0.46 for two matrices: it stays in two, and a
      // process is left over.
      {{Wire(4), Wire(4), Wire(4), Wire(0, 6)}, 15, {4, 4, 4, 2}},
      // Two sweeps of 9 over 4: two runs each, of 5 and 4 frequencies.
      {{Wire(9), Wire(9)}, 4, {2, 2}},
      // A light pattern is not sliced for nothing: 19 by 6 directions on 1001 segments weigh
      // 114 / (5505.5 + 7014) = 0.009 frequencies.
      {{Wire(0, 6, 1001), Wire(1)}, 15, {1, 1}},
      // More models than processes: one each (their runs share the queue).
      {{Wire(3), Wire(3), Wire(3)}, 2, {1, 1, 1}},
      // Over a real ground every frequency is a run of its own, and a sweep takes as long as its
      // even share of its processes: the 8 frequencies on one take 8, so the third process goes
      // to them (4 on two), and the fourth to the pattern beside them (4.72 whole, 2.86 in two
      // slices).
      {{OverRealGround(Wire(8)), OverRealGround(Wire(0, 12))}, 4, {2, 2}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.models.size());
    EXPECT_EQ(engine::ShareProcesses(c.models, c.processes), c.want);
  }
}

// When the stand-in engine of a "time" deck started, from the one file it wrote in `markers`.
std::int64_t StartOf(const std::filesystem::path& markers) {
  std::int64_t start = -1;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(markers)) {
    std::ifstream file(entry.path());
    file >> start;
    ++files;
  }
  EXPECT_EQ(files, 1) << markers;
  return start;
}

// The busiest run starts first, so that the light ones fill in about it at the end: on one
// process, the sweep of 9 and its pattern before the sweep of 5 and its pattern (the same
// pattern), whichever order the models come in; and each model gets its own output back.
TEST(RunModels, StartsTheBusiestRunFirstAndGivesEachModelItsOwnOutput) {
  for (const bool light_first : {true, false}) {
    SCOPED_TRACE(light_first);
    const std::filesystem::path heavy_markers = testing_support::NewFolder("zefna-queue-heavy");
    const std::filesystem::path light_markers = testing_support::NewFolder("zefna-queue-light");
    const testing_support::TemporaryFolder temporary("zefna-model-run-tmp");
    // As the fixtures were run: 9 frequencies from 13.2 MHz, and 5 from 13.8 MHz, each with a
    // pattern at 14.2 MHz whose feed the output reports last.
    nec::Model heavy = Wire(9, 12);
    heavy.sweep = nec::Sweep{13.2, 0.25, 9};
    heavy.comments = {"stand-in time dipole_sweep.out " + heavy_markers.string()};
    nec::Model light = Wire(5, 12);
    light.sweep = nec::Sweep{13.8, 0.2, 5};
    light.comments = {"stand-in time beam_ground.out " + light_markers.string()};
    engine::EngineSettings settings;
    settings.search_path = testing_support::StandInFolder().string();
    settings.processes = 1;
    const std::vector<nec::Model> models =
        light_first ? std::vector<nec::Model>{light, heavy} : std::vector<nec::Model>{heavy, light};
    const engine::EngineRun run = engine::RunModels(models, settings);
    ASSERT_EQ(run.kind, engine::EngineRun::Kind::kDone) << run.message;
    ASSERT_EQ(run.outputs.size(), 2U);
    const std::size_t heavy_at = light_first ? 1 : 0;
    EXPECT_EQ(run.outputs[heavy_at].feeds.size(), 10U);
    EXPECT_EQ(run.outputs[1 - heavy_at].feeds.size(), 6U);
    EXPECT_LT(StartOf(heavy_markers), StartOf(light_markers));
    EXPECT_TRUE(temporary.Empty());
  }
}

// Where the memory holds fewer runs at once than there are processors, a model is split for as
// many as it holds: a run of the stand-in for each part, which the markers count.
TEST(RunModel, IsSplitForTheRunsTheMemoryHoldsAtOnce) {
  struct Case {
    double free_bytes;
    std::size_t want_runs;
  };
  // 13,166 segments take 2.78e9 bytes a run: 5.6e9 free holds one at a time; with plenty, the
  // 10 frequencies in free space go in 4 runs of 3, 3, 2 and 2.
  const Case kCases[] = {{5.6e9, 1}, {1e15, 4}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want_runs);
    const std::filesystem::path markers = testing_support::NewFolder("zefna-split-markers");
    const testing_support::TemporaryFolder temporary("zefna-split-tmp");
    nec::Model model = Wire(10, 0, 13166);
    model.comments = {"stand-in time dipole_sweep.out " + markers.string()};
    engine::EngineSettings settings;
    settings.search_path = testing_support::StandInFolder().string();
    settings.processes = 4;
    settings.free_memory_bytes = c.free_bytes;
    const engine::EngineRun run = engine::RunModel(model, settings);
    // The stand-in gives the fixture's 10 frequencies to every run: one run of the whole sweep
    // joins, four do not.
    EXPECT_EQ(run.kind,
              c.want_runs == 1 ? engine::EngineRun::Kind::kDone : engine::EngineRun::Kind::kFailed)
        << run.message;
    EXPECT_EQ(static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(markers),
                                                     std::filesystem::directory_iterator())),
              c.want_runs);
    EXPECT_TRUE(temporary.Empty());
  }
}

}  // namespace
