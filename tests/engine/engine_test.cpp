#include "engine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/engine_support.h"
#include "tests/support/nec_fixture.h"

namespace {

using testing_support::NecFixtureOutput;

engine::EngineSettings StandIn() {
  engine::EngineSettings settings;
  settings.search_path = testing_support::StandInFolder().string();
  return settings;
}

std::string Deck(const std::string& action) { return "CM stand-in " + action + "\nCE\nEN\n"; }

void ExpectSameOutput(const nec::Output& got, const nec::Output& want) {
  ASSERT_EQ(got.feeds.size(), want.feeds.size());
  for (std::size_t i = 0; i < want.feeds.size(); ++i) {
    EXPECT_EQ(got.feeds[i].frequency_mhz, want.feeds[i].frequency_mhz) << i;
    EXPECT_EQ(got.feeds[i].resistance_ohm, want.feeds[i].resistance_ohm) << i;
    EXPECT_EQ(got.feeds[i].reactance_ohm, want.feeds[i].reactance_ohm) << i;
  }
  ASSERT_EQ(got.gains.size(), want.gains.size());
  for (std::size_t i = 0; i < want.gains.size(); ++i) {
    EXPECT_EQ(got.gains[i].total_dbi, want.gains[i].total_dbi) << i;
  }
  EXPECT_EQ(got.wires.size(), want.wires.size());
}

TEST(RunDecks, SaysSoWhenTheEngineIsNotOnTheSearchPath) {
  engine::EngineSettings settings;
  settings.search_path = testing_support::NewFolder("zefna-no-engine").string();
  const testing_support::TemporaryFolder temporary("zefna-engine-test-tmp");
  const engine::EngineRun run = engine::RunDecks({Deck("copy dipole_sweep.out")}, 10, settings);
  EXPECT_EQ(run.kind, engine::EngineRun::Kind::kNoEngine);
  EXPECT_TRUE(temporary.Empty());
}

TEST(RunDecks, ReadsWhatEachRunWroteInTheOrderOfTheDecks) {
  const testing_support::TemporaryFolder temporary("zefna-engine-test-tmp");
  const engine::EngineRun run = engine::RunDecks(
      {Deck("copy beam_ground.out"), Deck("copy dipole_sweep.out"), Deck("copy beam_ground.out")},
      26, StandIn());
  ASSERT_EQ(run.kind, engine::EngineRun::Kind::kDone) << run.message;
  ASSERT_EQ(run.outputs.size(), 3U);
  ExpectSameOutput(run.outputs[0], NecFixtureOutput("beam_ground"));
  ExpectSameOutput(run.outputs[1], NecFixtureOutput("dipole_sweep"));
  ExpectSameOutput(run.outputs[2], NecFixtureOutput("beam_ground"));
  EXPECT_TRUE(temporary.Empty());
}

TEST(RunDecks, TellsItsProgressWhereAskedFromNoneToEveryFrequency) {
  const testing_support::TemporaryFolder temporary("zefna-engine-test-tmp");
  const int total = static_cast<int>(NecFixtureOutput("beam_ground").feeds.size() +
                                     NecFixtureOutput("dipole_sweep").feeds.size());
  std::vector<std::pair<int, int>> told;
  engine::EngineSettings settings = StandIn();
  settings.stage = "main sweep";
  settings.on_progress = [&told](const std::string& stage, int done, int of) {
    EXPECT_EQ(stage, "main sweep");
    told.emplace_back(done, of);
  };
  const engine::EngineRun run = engine::RunDecks(
      {Deck("copy beam_ground.out"), Deck("copy dipole_sweep.out")}, total, settings);
  ASSERT_EQ(run.kind, engine::EngineRun::Kind::kDone) << run.message;
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.front(), std::make_pair(0, total));
  EXPECT_EQ(told.back(), std::make_pair(total, total));
  // Told only when the count changes, so each count comes once, in order.
  for (std::size_t i = 1; i < told.size(); ++i) EXPECT_GT(told[i].first, told[i - 1].first);
}

TEST(RunDecks, ReportsTheEnginesOwnWordsOnAFailureACrashOrAnUnreadableOutput) {
  struct Case {
    const char* action;
    const char* want;
  };
  const Case kCases[] = {
      {"fail bad_card.out", "nec2c: FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION"},
      {"say nec2c: deck.nec: No such file or directory",
       "nec2c: deck.nec: No such file or directory"},
      {"say cannot open the deck", "nec2c: cannot open the deck"},
      {"cut dipole_sweep.out", "nec2c: the engine's output ends before its run is complete"},
#ifdef _WIN32
      {"crash", "nec2c was ended by exception 0xC0000005"},
#else
      {"crash", "nec2c was killed by signal 11 (Segmentation fault)"},
#endif
  };
  const engine::EngineSettings settings = StandIn();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.action);
    const testing_support::TemporaryFolder temporary("zefna-engine-test-tmp");
    // The failing run between two good ones: its failure is the run's.
    const engine::EngineRun run = engine::RunDecks(
        {Deck("copy dipole_sweep.out"), Deck(c.action), Deck("copy dipole_sweep.out")}, 30,
        settings);
    EXPECT_EQ(run.kind, engine::EngineRun::Kind::kFailed);
    EXPECT_EQ(run.message, c.want);
    EXPECT_TRUE(run.outputs.empty());
    EXPECT_TRUE(temporary.Empty());
  }
}

// When each stand-in of a "time" deck started and ended, from the files they wrote in `markers`.
struct Span {
  std::int64_t start = 0;
  std::int64_t end = 0;
};
std::vector<Span> Spans(const std::filesystem::path& markers) {
  std::vector<Span> spans;
  for (const auto& entry : std::filesystem::directory_iterator(markers)) {
    std::ifstream file(entry.path());
    Span span;
    file >> span.start >> span.end;
    spans.push_back(span);
  }
  return spans;
}

// The most spans that share a moment: the most runs that were going at once.
int MostAtOnce(const std::vector<Span>& spans) {
  int most = 0;
  for (const Span& span : spans) {
    int at_once = 0;
    for (const Span& other : spans) {
      if (other.start <= span.start && span.start < other.end) ++at_once;
    }
    most = std::max(most, at_once);
  }
  return most;
}

TEST(RunDecks, RunsAtMostTheProcessesAtOnceTheNextAsOneEnds) {
  constexpr int kDecks = 5;
  for (const int processes : {1, 3}) {
    SCOPED_TRACE(processes);
    const std::filesystem::path markers = testing_support::NewFolder("zefna-queue-markers");
    const testing_support::TemporaryFolder temporary("zefna-engine-test-tmp");
    std::vector<std::string> decks;
    for (int i = 0; i < kDecks; ++i) {
      const char* fixture = i % 2 == 0 ? "beam_ground.out" : "dipole_sweep.out";
      decks.push_back(Deck("time " + std::string(fixture) + " " + markers.string()));
    }
    engine::EngineSettings settings = StandIn();
    settings.processes = processes;
    const engine::EngineRun run = engine::RunDecks(decks, 10, settings);
    ASSERT_EQ(run.kind, engine::EngineRun::Kind::kDone) << run.message;
    ASSERT_EQ(run.outputs.size(), static_cast<std::size_t>(kDecks));
    for (std::size_t i = 0; i < run.outputs.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectSameOutput(run.outputs[i],
                       NecFixtureOutput(i % 2 == 0 ? "beam_ground" : "dipole_sweep"));
    }
    const std::vector<Span> spans = Spans(markers);
    EXPECT_EQ(spans.size(), static_cast<std::size_t>(kDecks));
    // Never more than the processes at once, and as many whenever decks were waiting.
    EXPECT_EQ(MostAtOnce(spans), processes);
    EXPECT_TRUE(temporary.Empty());
  }
}

// The 5-degree rhombic's 13,166 segments, whose runs take 2,778,203,456 bytes each by
// RunMemoryBytes, behind a stand-in's first line: the stand-in reads only that line.
std::string Heavy(const std::string& action) {
  return "CM stand-in " + action + "\nCE\nGW 1 13166 0 0 20 1000 0 20 0.001\nGE 0\nEN\n";
}

TEST(RunDecks, RunsNoMoreAtOnceThanHalfTheFreeMemoryHoldsAndTheFiguresStayTheSame) {
  constexpr int kDecks = 5;
  // Half of the free memory holds one run or two (5.6e9 and 11.2e9 bytes free); with plenty,
  // the processes alone limit them.
  struct Case {
    double free_bytes;
    int want_at_once;
  };
  const Case kCases[] = {{5.6e9, 1}, {11.2e9, 2}, {1e15, 4}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want_at_once);
    const std::filesystem::path markers = testing_support::NewFolder("zefna-memory-markers");
    const testing_support::TemporaryFolder temporary("zefna-engine-test-tmp");
    std::vector<std::string> decks;
    for (int i = 0; i < kDecks; ++i) {
      decks.push_back(Heavy("time dipole_sweep.out " + markers.string()));
    }
    engine::EngineSettings settings = StandIn();
    settings.processes = 4;
    settings.free_memory_bytes = c.free_bytes;
    const engine::EngineRun run = engine::RunDecks(decks, 10, settings);
    ASSERT_EQ(run.kind, engine::EngineRun::Kind::kDone) << run.message;
    ASSERT_EQ(run.outputs.size(), static_cast<std::size_t>(kDecks));
    for (const nec::Output& output : run.outputs) {
      ExpectSameOutput(output, NecFixtureOutput("dipole_sweep"));
    }
    const std::vector<Span> spans = Spans(markers);
    EXPECT_EQ(spans.size(), static_cast<std::size_t>(kDecks));
    EXPECT_EQ(MostAtOnce(spans), c.want_at_once);
    EXPECT_TRUE(temporary.Empty());
  }
}

TEST(RunDecks, StartsNoneWhenNotOneRunFitsAndSaysWhatItNeedsAndWhatIsFree) {
  const std::filesystem::path markers = testing_support::NewFolder("zefna-memory-markers");
  const testing_support::TemporaryFolder temporary("zefna-engine-test-tmp");
  engine::EngineSettings settings = StandIn();
  settings.processes = 4;
  // 5.5e9 bytes is 5.12 GiB; half of it, 2.75e9, is less than one run's 2.78e9.
  settings.free_memory_bytes = 5.5e9;
  const engine::EngineRun run =
      engine::RunDecks({Deck("time dipole_sweep.out " + markers.string()),
                        Heavy("time dipole_sweep.out " + markers.string())},
                       2, settings);
  EXPECT_EQ(run.kind, engine::EngineRun::Kind::kFailed);
  EXPECT_EQ(run.message,
            "13,166 segments: one run of nec2c needs about 2.6 GiB, and only half of the 5.1 GiB "
            "free is for it");
  EXPECT_TRUE(std::filesystem::is_empty(markers));  // not even the light deck ran
  EXPECT_TRUE(temporary.Empty());
}

}  // namespace
