#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The unknowns of a deck's matrix: the segments its GW, GA and GH cards make and twice the
// patches of its SP and SM cards, with the copies GM, GR and GX make of them (a GM with a first
// tag, the wires from the first of that tag on, as nec2c copies them). nec2c solves one
// N x N matrix of complex doubles for them; a deck with symmetry solves a smaller one, so this
// is never less than what it needs.
int DeckSegments(std::string_view deck);

// The frequencies a deck's runs solve: the counts of its FR cards, each at least one, and one
// where it has none; a deck's run solves each one again for every RP or XQ card after it, which
// this leaves out.
int DeckFrequencies(std::string_view deck);

// The most memory one run of nec2c on `segments` takes, in bytes: its matrix, 16 N^2, and what
// the program and its other arrays take beside it. Measured with nec2c 1.3 by the peak resident
// size of runs of one wire of 250 to 3000 segments, in free space and over a real ground (which
// adds nothing measurable): 16 N^2 + 160 N + 2.6e6 is within 1.5 % of each (1 wire of 3000
// segments: 147.1 MB measured, 146.9 MB by this).
double RunMemoryBytes(int segments);

// About how long nec2c takes for one frequency of `segments` on a machine like the one it was
// measured on (filling the matrix, about 5e-7 N^2 s, then factoring it, about 1.2e-9 N^3 s: 1.7 s
// for 1000 segments, 36 s for 3000). Runs on a shared machine vary by a fifth either way.
double FrequencySeconds(int segments);

// How the runs of a stage fit the memory: how many of them may run at once, or why not one may.
struct MemoryPlan {
  int at_once = 1;
  std::string refusal;  // empty when they may run
};

// The share of the memory free that the runs may take together: the machine is shared with
// other work, which may grow while they run.
inline constexpr double kMemoryShare = 0.5;

// How many runs of `segments` may run at once, up to `processes`, within kMemoryShare of
// `free_bytes` (all of them, up to `processes`, when it is not known); or, when not even one
// fits, a refusal with the figures ("13,166 segments: one run of nec2c needs about 2.6 GiB, and
// only half of the 3.1 GiB free is for it").
MemoryPlan PlanMemory(int segments, int processes, std::optional<double> free_bytes);

// A size in bytes as a person reads it, to two figures: "2.6 GiB", "150 MiB", "12 MiB".
std::string SizeText(double bytes);

// A time as a person reads it: "40 s", "12 min", "1 h 5 min".
std::string DurationText(double seconds);

// A count with its thousands grouped: "13,166".
std::string CountText(long count);

// What a stage of the runs will cost, for standard error before it starts: `frequencies` over
// `runs` of `segments`, `at_once` of them at a time, `rounds` times over (a trim's steps, of
// which it may need fewer). Nothing when it takes less than kWorthSaying seconds and less than
// a quarter of the memory free; else "main sweep: 13,166 segments: about 2.6 GiB and 1 h 4 min
// for each of 10 frequencies, 3 at once: about 3 h 33 min in all".
inline constexpr double kWorthSaying = 10;
struct StageCost {
  std::string_view stage;
  int segments = 0;
  int frequencies = 0;
  int runs = 1;
  int at_once = 1;
  int rounds = 1;
  std::optional<double> free_bytes;
  double time_scale = 1;  // how much longer than FrequencySeconds runs took here so far
  // Where the runs are of different sizes: the time of all their frequencies, each at its run's
  // FrequencySeconds, and of the longest run; the stage then takes the longer of that run and
  // the whole shared among the runs at once.
  double work_seconds = 0;
  double longest_seconds = 0;
  bool mixed = false;  // whether the runs are of different sizes (`segments` the largest's)
};
std::string CostText(const StageCost& cost);

// How long the stage takes by FrequencySeconds, time_scale aside: its runs in waves of
// `at_once`, each with its share of the frequencies, `rounds` times over.
double StageSeconds(const StageCost& cost);

}  // namespace engine
