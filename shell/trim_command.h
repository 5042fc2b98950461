#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "antennas/design_model.h"
#include "engine/engine.h"
#include "figures/trim.h"
#include "plots/json.h"
#include "shell/options.h"

namespace shell {

// A design trimmed to resonate at its design frequency: as the formula gives it, as trimmed (its
// deck says so in its comments), and what the search found.
struct TrimmedDesign {
  antennas::DesignModel formula;
  antennas::DesignModel trimmed;
  figures::TrimResult trim;
};

// What became of a trim: the trimmed design, or the status to end with and the line for standard
// error (none after an interruption).
struct TrimOutcome {
  std::optional<TrimmedDesign> design;
  int status = 0;
  std::string message;
};

// Gives `scaled` the segments of `formula`, wire by wire, where it has the same wires: a wire
// whose count of segments jumped by one as its length grew would move the feed impedance by more
// than the length itself does, and a search along the factor would chase the jump.
void KeepSegments(const nec::Model& formula, nec::Model& scaled);

// What a trim that found no factor ends in (the status and the refusal, or a status alone after
// an interrupt), or nullopt when it found one.
std::optional<TrimOutcome> TrimFailure(const figures::TrimResult& trim, Command command);

// Trims `formula`, the design ENTRY VALUE... names built with `options` (`values` and `options`
// build it at other factors), by runs of the engine. The trimmed model keeps the formula's
// segments on every wire, so that the feed impedance the search follows changes smoothly with
// the factor. Without the engine: status 2 and "--model
// needs nec2c (Debian package nec2c)", as --model has it, or for --nec "--trim needs ...". A failed
// run or a search that finds no resonance: status 1 and why; an interruption: 128 + the signal.
TrimOutcome TrimDesign(Command command, std::span<const std::string_view> values,
                       const antennas::ModelOptions& options, const antennas::DesignModel& formula,
                       const engine::EngineSettings& settings);

// The trim as --model shows it before the summary, each line with its leading blank and "\n":
// what was cut, by what factor, how near the design frequency it now resonates; then every
// dimension of the screen by its letter, the formula's and the trimmed side by side in feet and
// metres.
std::string TrimText(const TrimmedDesign& design);

// The trim as JSON: {"factor", "what", "cut_length_m" (the trimmed wire), "resonance_within",
// "steps", "engine_runs", "dimensions": [{"label", "cut", "formula_feet", "formula_m",
// "trimmed_feet", "trimmed_m"}...]}. Metres are the screen's, feet / 3.28.
plots::Json TrimJson(const TrimmedDesign& design);

// `zefna --nec ENTRY VALUE... --trim [OPTION]...`, the arguments after --nec: the trimmed deck
// on standard output, after the search's runs of nec2c; refusals as --nec has them (status 2),
// and the outcomes of TrimDesign. Returns the status.
int RunTrimmedNecCommand(std::span<const char* const> arguments);

}  // namespace shell
