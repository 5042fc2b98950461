#pragma once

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
// next starting whenever one ends), in a private temporary directory that is gone again when
// this returns, however it returns. `frequencies` is the whole number of frequencies the decks
// report, for the progress line.
EngineRun RunDecks(const std::vector<std::string>& decks, int frequencies,
                   const EngineSettings& settings);

}  // namespace engine
