#include "shell/model_command.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>

#include "console/number_entry.h"
#include "console/number_output.h"
#include "engine/process.h"
#include "figures/further_runs.h"
#include "figures/match.h"
#include "figures/summary.h"
#include "nec/grounds.h"
#include "plots/band_table.h"
#include "plots/match_report.h"
#include "plots/report.h"
#include "plots/svg.h"
#include "shell/command_output.h"
#include "shell/deck_model.h"
#include "shell/early_faults.h"
#include "shell/engine_settings.h"
#include "shell/model_arguments.h"
#include "shell/model_json.h"
#include "shell/sweep_files.h"
#include "shell/trim_command.h"

namespace shell {

namespace {

std::string Shortest(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string GroundText(const nec::Ground& ground) {
  switch (ground.kind) {
    case nec::GroundKind::kFree:
      return "Free space";
    case nec::GroundKind::kPerfect:
      return "Perfect ground";
    case nec::GroundKind::kReal:
      return nec::GroundConstants(ground);
  }
  return "";
}

// Where the model says the antenna stands ("the legs at 20.41 m"), else how high its highest
// wire is.
std::string HeightText(const nec::Model& model) {
  if (model.height) {
    return model.height->of + " at " + console::FormatFixed(model.height->metres, 1, 2) + " m";
  }
  double top_m = 0;
  for (const nec::Wire& wire : model.wires) top_m = std::max({top_m, wire.from.z_m, wire.to.z_m});
  return "the highest wire at " + console::FormatFixed(top_m, 1, 2) + " m";
}

// A design made for a band of frequencies is given two of them: its band.
bool HasBand(const antennas::DesignModel& design) {
  return design.values.size() == 2 && design.values[0].unit == "MHz" &&
         design.values[1].unit == "MHz";
}

// What the summary weighs the run against: the line the SWR is taken on, whether the design has
// a front, and the band of a design made for one.
figures::SummaryRequest RequestFor(const antennas::DesignModel& design,
                                   const CommandOptions& options) {
  figures::SummaryRequest request;
  request.reference_ohm = options.reference_ohm.value_or(design.reference_ohm);
  request.directional = design.directional;
  if (HasBand(design)) {
    request.band_low_mhz = design.values[0].value;
    request.band_high_mhz = design.values[1].value;
  }
  return request;
}

// The runs after the model's own: the band's points for a design made for a band, and across
// the sweep for a beam when --band asks for them.
figures::FurtherRuns FurtherRunsFor(const antennas::DesignModel& design,
                                    const CommandOptions& options) {
  figures::FurtherRuns further;
  if (HasBand(design)) {
    further.band_low_mhz = design.values[0].value;
    further.band_high_mhz = design.values[1].value;
  } else if (options.band && design.model.sweep) {
    const nec::Sweep& sweep = *design.model.sweep;
    further.band_low_mhz = sweep.first_mhz;
    further.band_high_mhz = sweep.first_mhz + (sweep.count - 1) * sweep.step_mhz;
  }
  return further;
}

// The matching networks from the feed at the design frequency to the summary's line.
std::string MatchText(const figures::Summary& summary) {
  return plots::MatchText(figures::MatchFeed(summary.feed, summary.sweep, summary.reference_ohm),
                          summary.sweep);
}

// Writes `text` to `file`, false after saying why it could not.
bool WriteOrSay(const std::string& file, const std::string& text) {
  const std::optional<std::string> failure = WriteTextFile(file, text);
  if (failure) Refuse(*failure, 1);
  return !failure;
}

// The status of a run of the engine that did not finish, or nullopt when it did; an interrupt
// ends the program here.
std::optional<int> Stopped(const engine::EngineRun& run) {
  switch (run.kind) {
    case engine::EngineRun::Kind::kNoEngine:
      return Refuse("--model needs nec2c (Debian package nec2c)", 2);
    case engine::EngineRun::Kind::kFailed:
      return Refuse(run.message, 1);
    case engine::EngineRun::Kind::kInterrupted:
      engine::EndByInterrupt(run.signal_number);
    case engine::EngineRun::Kind::kDone:
      break;
  }
  return std::nullopt;
}

int Report(const antennas::DesignModel& design, const figures::Summary& summary,
           const CommandOptions& options, const TrimmedDesign* trimmed,
           const Measurement* measurement) {
  const std::vector<std::string> heading = ModelHeading(design);
  std::string text;
  if (options.json) {
    std::optional<figures::MeasuredFigures> measured;
    if (measurement) measured = figures::CompareMeasured(measurement->within_sweep, summary);
    text = ModelJson(design, summary, options, trimmed, measured ? &*measured : nullptr).Text();
  } else {
    for (const std::string& line : heading) text.append(" ").append(line).append("\n");
    if (trimmed) text.append("\n").append(TrimText(*trimmed));
    text.append("\n").append(plots::SummaryText(summary)).append("\n");
    if (!summary.band_points.empty()) text.append(plots::BandText(summary)).append("\n");
    if (options.match) text.append(MatchText(summary)).append("\n");
    text += SweepReport(summary, measurement, design.cut_length_m, OutputTextMode());
    text += plots::PatternText(summary);
  }
  if (!WriteAll(stdout, text)) return 1;
  bool written = true;
  if (!options.svg_file.empty()) {
    const std::span<const figures::SweepPoint> measured =
        measurement ? std::span<const figures::SweepPoint>(measurement->points)
                    : std::span<const figures::SweepPoint>();
    written &= WriteOrSay(options.svg_file, plots::ModelSvg(summary, heading, measured));
  }
  if (!options.s1p_file.empty()) {
    written &= WriteOrSay(options.s1p_file, SweepTouchstone(summary, heading));
  }
  return written ? 0 : 1;
}

}  // namespace

std::vector<std::string> ModelHeading(const antennas::DesignModel& design) {
  std::string values;
  for (const antennas::EnteredValue& value : design.values) {
    values +=
        (values.empty() ? "" : ", ") + value.name + " " + Shortest(value.value) + " " + value.unit;
  }
  if (!values.empty()) values[0] = static_cast<char>(std::toupper(values[0]));
  std::vector<std::string> heading =
      design.model.deck ? DeckHeading(design)
                        : std::vector<std::string>{design.name + ": NEC-2 model by nec2c", values};
  heading.push_back(GroundText(design.model.ground));
  heading.push_back("Height: " + HeightText(design.model));
  heading.insert(heading.end(), design.model.remarks.begin(), design.model.remarks.end());
  return heading;
}

int RunModelCommand(std::span<const char* const> arguments) {
  engine::TakeQuit();
  auto parsed = ParseArguments(Command::kModel, arguments);
  if (const Refusal* refusal = std::get_if<Refusal>(&parsed)) return Refuse(refusal->message, 2);
  const ParsedArguments& split = std::get<ParsedArguments>(parsed);
  const CommandOptions& options = split.options;
  auto built = DesignModelFromValues(Command::kModel, split.values, options.model);
  if (const Refusal* refusal = std::get_if<Refusal>(&built)) {
    return Refuse(refusal->message, refusal->status);
  }
  if (options.band && !std::get<antennas::DesignModel>(built).directional &&
      !std::get<antennas::DesignModel>(built).model.deck) {
    return Refuse("--band is for the beams: entries 3, 8, 9, 10 and 12", 2);
  }
  if (const std::optional<Refusal> refusal =
          options.trim ? TrimRefusal(split.values) : std::nullopt) {
    return Refuse(refusal->message, 2);
  }
  std::optional<Measurement> measurement;
  if (!options.measured_file.empty()) {
    auto read =
        ReadMeasurement(options.measured_file, std::get<antennas::DesignModel>(built).model);
    if (const FileFault* fault = std::get_if<FileFault>(&read)) {
      return Refuse(fault->message, fault->status);
    }
    measurement = std::move(std::get<Measurement>(read));
  }
  // What would stop the command after its runs stops it before them.
  if (const std::optional<std::string> fault = EarlyFault(options)) return Refuse(*fault, 1);
  auto chosen = EngineSettingsFor(options, Command::kModel);
  if (const Refusal* refusal = std::get_if<Refusal>(&chosen)) return Refuse(refusal->message, 2);
  const engine::EngineSettings& settings = std::get<engine::EngineSettings>(chosen);
  std::optional<TrimmedDesign> trimmed;
  if (options.trim) {
    TrimOutcome outcome = TrimDesign(Command::kModel, split.values, options.model,
                                     std::get<antennas::DesignModel>(built), settings);
    if (!outcome.design) {
      return outcome.message.empty() ? outcome.status : Refuse(outcome.message, outcome.status);
    }
    trimmed = std::move(outcome.design);
  }
  const antennas::DesignModel& design =
      trimmed ? trimmed->trimmed : std::get<antennas::DesignModel>(built);
  const figures::ModelFigures figures = figures::RunModelFigures(
      design.model, RequestFor(design, options), FurtherRunsFor(design, options), settings);
  if (const std::optional<int> status = Stopped(figures.run)) return *status;
  if (!figures.summary.summary) return Refuse("nec2c: " + figures.summary.error, 1);
  return Report(design, *figures.summary.summary, options, trimmed ? &*trimmed : nullptr,
                measurement ? &*measurement : nullptr);
}

}  // namespace shell
