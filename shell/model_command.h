#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "antennas/design_model.h"
#include "engine/engine.h"
#include "figures/further_runs.h"
#include "figures/summary.h"
#include "shell/options.h"
#include "shell/sweep_files.h"
#include "shell/trim_command.h"

namespace shell {

// `zefna --model ENTRY VALUE... [--ground G] [--height METRES] [--z0 OHMS] [--svg FILE]`, the
// arguments after --model: builds the design's model as --nec does (with its checks and
// refusals, status 2), runs it through nec2c with the sweep shared over one run per processor,
// and writes the heading, the summary and the patterns on standard output (the patterns also as
// an SVG drawing to FILE). Returns the status: 0; 1 when nec2c failed or wrote nothing usable,
// or a file could not be written; 2 for a refusal or a missing nec2c. A Ctrl-C, SIGTERM, SIGHUP
// or Ctrl-\ ends every nec2c, removes their files and clears the progress line, and then, in
// place of a return, ends the program as the signal does (Ctrl-\: status 131, no core dump).
int RunModelCommand(std::span<const char* const> arguments);

// A design's model to be run, as --model and the model screen ask for it alike: ENTRY VALUE...
// as typed, and the options.
struct ModelRequest {
  std::vector<std::string> values;
  CommandOptions options;
};

// What came of a request. kDone: `design` is the design as run (the trimmed one after a trim),
// with its summary, and the trim and the measurement where they were asked for. kRefused: the
// status to end with and the line for after "zefna: " (none when the trim has said it).
// kInterrupted: the signal that stopped the runs of nec2c, all of them ended and their files
// gone; `status` is what a trim ends with for it, 0 when the model's own runs were stopped.
struct ModelOutcome {
  enum class Kind { kDone, kRefused, kInterrupted };
  Kind kind = Kind::kRefused;
  int status = 0;
  std::string message;
  int signal_number = 0;
  std::optional<antennas::DesignModel> design;
  std::optional<figures::Summary> summary;
  std::optional<TrimmedDesign> trimmed;
  std::optional<Measurement> measurement;
  figures::ModelFigures figures;       // the runs' own results, the summary's among them
  std::vector<double> scaled_factors;  // of the sensitivity runs beside a measurement
};

// Builds the request's design model as --nec does, with every check and refusal of --model,
// reads its measurement, chooses the engine as --model does, trims the design when asked, and
// runs its figures. The progress goes to `on_progress` where it is set (see
// engine::EngineSettings::on_progress; nothing is then written to standard error), else to
// standard error where that is a terminal.
using ProgressHook = std::function<void(const std::string& stage, int done, int total)>;
ModelOutcome RunModelRequest(const ModelRequest& request, const ProgressHook& on_progress = {});

// The text --model writes for a run that is done (without --json): the heading, the trim, the
// summary, the band, the feedline and the matching networks where asked, the sweep and the
// patterns; without the notes on a measurement and its cut advice.
std::string ModelReportText(const ModelOutcome& outcome, const CommandOptions& options);

// The heading's lines: the design and "NEC-2 model by nec2c", the values entered, the ground
// ("Average ground: relative permittivity 13, conductivity 0.005 S/m") and the height ("Height:
// the legs at 20.41 m").
std::vector<std::string> ModelHeading(const antennas::DesignModel& design);

}  // namespace shell
