#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files.h"
#include "nec/output.h"

namespace engine {

// The engine's program, looked for on the search path ("nec2c.exe" on Windows).
inline constexpr std::string_view kEngineProgram = "nec2c";
// The engine built and installed with this program: nec2c with its Sommerfeld-ground code mended.
inline constexpr std::string_view kOwnEngineProgram = "zefna-nec2c";

struct EngineSettings {
  FileName program;            // the engine to run; when empty, kEngineProgram on search_path
  std::string search_path;     // in the form of PATH
  int processes = 1;           // the most runs of the engine at once
  bool show_progress = false;  // on standard error, once a run takes longer than half a second
  // The memory free when the command started, which the runs at once keep within half of
  // (PlanMemory); when unset, what the system says is free as each RunDecks starts.
  std::optional<double> free_memory_bytes;
  // What the runs are for, in the progress line ("main sweep"); "nec2c" when empty.
  std::string stage;
  // Whether RunDecks says on standard error what its runs will cost before they start (SayCost).
  bool show_cost = false;
  // Where set, told of the progress in place of standard error: the stage (as the progress line
  // names it), the frequencies reported so far and all of them, at the start of each RunDecks
  // and whenever the count changes.
  std::function<void(const std::string& stage, int done, int total)> on_progress;
};

// What became of a run of the engine. kDone: `outputs` holds what each deck's run wrote, in
// order. kNoEngine: the program is not on the search path. kFailed: `message` says why, in the
// engine's own words where it gave any ("nec2c: FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION").
// kInterrupted: a Ctrl-C (or SIGTERM, SIGHUP) came, whose number `signal_number` is; nothing
// runs any more.
struct EngineRun {
  enum class Kind { kDone, kNoEngine, kFailed, kInterrupted };
  Kind kind = Kind::kFailed;
  std::vector<nec::Output> outputs;
  std::string message;
  int signal_number = 0;
};

// Runs the engine once for each deck, `settings.processes` at a time in the decks' order (the
// next starting whenever one ends), or fewer where the memory free holds fewer, in a private
// temporary directory that is gone again when this returns, however it returns. Where not even
// one run of the largest deck fits the memory, none starts: kFailed, and the message says what
// it needs and what is free. `frequencies` is the whole number of frequencies the decks
// report, for the progress line.
// Writes to standard error what running `decks` as RunDecks does will cost (CostText), for the
// stage named `stage`, `rounds` times over; nothing when that is little.
void SayCost(const std::vector<std::string>& decks, int frequencies, const EngineSettings& settings,
             std::string_view stage, int rounds);

// How many runs of a deck of `segments` RunDecks lets go at once: `settings.processes`, or
// fewer where half the memory free holds fewer; at least 1 (where not even one fits, RunDecks
// refuses).
int RunsAtOnce(int segments, const EngineSettings& settings);

EngineRun RunDecks(const std::vector<std::string>& decks, int frequencies,
                   const EngineSettings& settings);

}  // namespace engine
