#include "engine/cost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DeckSegments, CountsTheUnknownsOfTheGeometryWithItsCopies) {
  struct Case {
    const char* deck;
    int want;
  };
  // Each worked out by hand from the cards.
  const Case kCases[] = {
      {"CM a dipole\nCE\nGW 1 21 0 -5 10 0 5 10 0.001\nGE 1\nEX 0 1 11 0 1 0\nEN\n", 21},
      // Wires, an arc and a helix, free-format with commas, and a card in small letters.
      {"CE\nGW 1 373 0 0 20 152 41 20 0.001\nGW,2,373,1,2,3,4,5,6,0.001\nga 3 12 1 0 90 0.001\n"
       "GH 4 40 0.1 1 0.1 0.1 0.1 0.1 0.001\nGE 0\n",
       373 + 373 + 12 + 40},
      // A count written as a real number, as some programs write it.
      {"GW 1 373.0 0 0 0 1 0 0 0.001\nGE 0\n", 373},
      // A patch is two unknowns; SM makes NX by NY patches.
      {"SP 0 0 0 0 1 0 0 1\nSM 4 3 0 0 0 1 0 0\nSC 0 0 1 1 1 0\nGE 0\n", 2 + 2 * 4 * 3},
      // GM with 3 further copies, GR with 4 in all, GX reflecting in two planes.
      {"GW 1 10 0 0 0 1 0 0 0.001\nGM 0 3 0 0 90 0 0 0 0\nGE 0\n", 40},
      {"GW 1 10 0 0 0 1 0 0 0.001\nGR 1 4\nGE 0\n", 40},
      {"GW 1 10 0 0 0 1 0 0 0.001\nGX 1 110\nGE 0\n", 40},
      // A GM from tag 2 copies the wires from the first of tag 2 on: 10 + 5 + 2 + 3 * (5 + 2); a
      // later GM from tag 3 copies from the first copy of tag 2 (tagged 3) on, its 21 segments
      // twice.
      {"GW 1 10 0 0 0 1 0 0 0.001\nGW 2 5 0 0 0 1 0 0 0.001\nGW 5 2 0 0 0 1 0 0 0.001\n"
       "GM 1 3 0 0 0 0 0 1 2\nGM 0 2 0 0 0 0 0 1 3\nGE 0\n",
       10 + 5 + 2 + 3 * (5 + 2) + 2 * (5 + 2 + 5 + 2 + 5 + 2)},
      // A GM without copies moves the structure and adds none.
      {"GW 1 10 0 0 0 1 0 0 0.001\nGM 0 0 0 0 0 0 0 5 0\nGE 0\n", 10},
      // Nothing after GE is geometry; a blank line, a comment and a bad count add nothing.
      {"CM GW 1 99\n\nGW 1 x 0 0 0 1 0 0 0.001\nGW 1 5 0 0 0 1 0 0 0.001\nGE 0\nGW 1 99\n", 5},
      {"", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.deck);
    EXPECT_EQ(engine::DeckSegments(c.deck), c.want);
  }
}

TEST(RunMemoryBytes, IsWithinAFewPerCentOfTheMeasuredPeaksAndGrowsAsTheMatrix) {
  // Peak resident sizes of nec2c 1.3 (/usr/bin/time -v, in KiB) on one wire of N segments at
  // one frequency, measured one run at a time on this project's build machine.
  struct Case {
    int segments;
    double peak_kib;
  };
  const Case kPeaks[] = {{250, 3592},   {500, 6456},    {1000, 18096}, {1500, 37812},
                         {2000, 65320}, {2500, 100536}, {3000, 143672}};
  for (const Case& c : kPeaks) {
    SCOPED_TRACE(c.segments);
    EXPECT_NEAR(engine::RunMemoryBytes(c.segments) / (c.peak_kib * 1024), 1, 0.03);
  }
  // The 5-degree rhombic's 13,166 segments: a matrix of 16 x 13166^2 = 2.77 GB, 2.58 GiB.
  EXPECT_NEAR(engine::RunMemoryBytes(13166), 16.0 * 13166 * 13166, 0.01 * 16.0 * 13166 * 13166);
}

TEST(PlanMemory, RunsAsManyAtOnceAsHalfTheFreeMemoryHoldsAndRefusesWhenNotOne) {
  constexpr double kGibi = 1024.0 * 1024 * 1024;
  // One run of 13,166 segments: 16 x 13166^2 + 160 x 13166 + 2.6e6 = 2,778,203,456 bytes.
  struct Case {
    int processes;
    double free_gibi;
    int want;
  };
  const Case kCases[] = {
      {15, 21, 4},   // half of 21 GiB is 11.27e9 bytes: 4 runs of 2.78e9
      {3, 21, 3},    // never more than the processes
      {15, 5.2, 1},  // 2.79e9: one, just
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.free_gibi);
    const engine::MemoryPlan plan = engine::PlanMemory(13166, c.processes, c.free_gibi * kGibi);
    EXPECT_EQ(plan.at_once, c.want);
    EXPECT_EQ(plan.refusal, "");
  }
  const engine::MemoryPlan none = engine::PlanMemory(13166, 15, 5.1 * kGibi);
  EXPECT_EQ(none.refusal,
            "13,166 segments: one run of nec2c needs about 2.6 GiB, and only half of the 5.1 GiB "
            "free is for it");
  // The 1-degree rhombic: 16 x 328314^2 = 1.72e12 bytes, 1.57 TiB.
  EXPECT_EQ(engine::PlanMemory(328314, 15, 21 * kGibi).refusal,
            "328,314 segments: one run of nec2c needs about 1.6 TiB, and only half of the 21 GiB "
            "free is for it");
  // Where the system does not say what is free, the processes alone limit the runs.
  EXPECT_EQ(engine::PlanMemory(328314, 6, std::nullopt).at_once, 6);
}

TEST(CostText, WritesSizesTimesAndCountsAsAPersonReadsThem) {
  EXPECT_EQ(engine::SizeText(2778203456), "2.6 GiB");
  EXPECT_EQ(engine::SizeText(150 * 1024.0 * 1024), "150 MiB");
  EXPECT_EQ(engine::SizeText(2.5 * 1024 * 1024), "2.5 MiB");
  EXPECT_EQ(engine::DurationText(40.4), "40 s");
  EXPECT_EQ(engine::DurationText(99), "99 s");
  EXPECT_EQ(engine::DurationText(12 * 60 + 10), "12 min");
  EXPECT_EQ(engine::DurationText(3600 + 5 * 60 + 29), "1 h 5 min");
  EXPECT_EQ(engine::CountText(13166), "13,166");
  EXPECT_EQ(engine::CountText(328314), "328,314");
  EXPECT_EQ(engine::CountText(1234567), "1,234,567");
  EXPECT_EQ(engine::CountText(999), "999");
}

TEST(CostText, SaysWhatAStageCostsOnlyWhenItIsLongOrHeavy) {
  constexpr double kGibi = 1024.0 * 1024 * 1024;
  // 13,166 segments: 5e-7 x 13166^2 + 1.2e-9 x 13166^3 = 86.7 + 2738.7 = 2825 s a frequency,
  // 47 min; 10 frequencies in 10 runs, 4 at once, go in 3 waves: 8476 s, 2 h 21 min.
  EXPECT_EQ(engine::CostText({"main sweep", 13166, 10, 10, 4, 1, 21 * kGibi}),
            "main sweep: 13,166 segments: about 2.6 GiB and 47 min for each of 10 frequencies, 4 "
            "at once: about 2 h 21 min in all");
  // The trim's three runs at once of 2207 segments, 15.3 s each, at most 8 times: 122 s.
  EXPECT_EQ(engine::CostText({"trim", 2207, 3, 3, 3, 8, 21 * kGibi}),
            "trim: 2,207 segments: about 77 MiB and 15 s for each of 3 frequencies, 3 at once, in "
            "each of at most 8 steps: at most about 2 min in all");
  // One frequency of 1494 segments, 5.1 s: nothing to say with plenty free...
  EXPECT_EQ(engine::CostText({"main sweep", 1494, 1, 1, 1, 1, 21 * kGibi}), "");
  // ...but a quarter of what is free or more is worth a word, however quick.
  EXPECT_EQ(engine::CostText({"main sweep", 1494, 1, 1, 1, 1, 0.1 * kGibi}),
            "main sweep: 1,494 segments: about 37 MiB and 5 s for its one frequency");
}

// A stage of runs of different sizes takes each at its own: one frequency of a 3000-segment copy
// (5e-7 x 3000^2 + 1.2e-9 x 3000^3 = 4.5 + 32.4 = 36.9 s) beside 40 of 1000 segments (1.7 s
// each, 68 s) in 4 runs, 4 at once: the copy's run is the longest, 104.9 / 4 = 26 s shared, so
// 37 s in all; the memory is the largest run's, 16 x 3000^2 + 160 x 3000 + 2.6e6 = 140 MiB.
TEST(CostText, WeighsRunsOfDifferentSizesEachAtItsOwn) {
  constexpr double kGibi = 1024.0 * 1024 * 1024;
  engine::StageCost cost{"main sweep", 3000, 41, 5, 4, 1, 21 * kGibi};
  cost.work_seconds = 36.9 + 40 * 1.7;
  cost.longest_seconds = 36.9;
  cost.mixed = true;
  EXPECT_NEAR(engine::StageSeconds(cost), 36.9, 1e-9);
  EXPECT_EQ(engine::CostText(cost),
            "main sweep: up to 3,000 segments: about 140 MiB and 37 s a frequency, 41 "
            "frequencies, 4 at once: about 37 s in all");
  // Shared, the small runs' work can be the longer: 4 x 26 s of 1000 segments beside it.
  cost.work_seconds = 36.9 + 4 * 26 * 4;
  EXPECT_NEAR(engine::StageSeconds(cost), (36.9 + 416) / 4, 1e-9);
}

// A deck's frequencies are its FR cards' counts, each at least one; a deck without one has one.
TEST(DeckFrequencies, CountsTheFrequenciesOfItsFrCards) {
  EXPECT_EQ(engine::DeckFrequencies("GW 1 11 0 0 0 0 0 1 0.001\nGE 0\nFR 0 41 0 0 11.36 0.142\n"
                                    "EX 0 1 6 0 1 0\nXQ 0\nFR 0 1 0 0 14.2 0\nRP 0 91 72 1000\n"
                                    "EN\n"),
            42);
  EXPECT_EQ(engine::DeckFrequencies("fr,0,0,0,0,7.1\nEN\n"), 1);
  EXPECT_EQ(engine::DeckFrequencies("GW 1 11 0 0 0 0 0 1 0.001\nGE 0\nXQ 0\nEN\n"), 1);
}

}  // namespace
