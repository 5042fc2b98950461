#include "shell/model_command.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>

#include "console/number_entry.h"
#include "console/number_output.h"
#include "engine/process.h"
#include "figures/cut_advice.h"
#include "figures/feedline.h"
#include "figures/further_runs.h"
#include "figures/match.h"
#include "figures/measured.h"
#include "figures/summary.h"
#include "nec/grounds.h"
#include "plots/band_table.h"
#include "plots/feedline_text.h"
#include "plots/match_report.h"
#include "plots/report.h"
#include "plots/svg.h"
#include "shell/command_output.h"
#include "shell/cut_sensitivity.h"
#include "shell/deck_model.h"
#include "shell/early_faults.h"
#include "shell/engine_settings.h"
#include "shell/model_arguments.h"
#include "shell/model_json.h"
#include "shell/sweep_files.h"
#include "shell/trim_command.h"

namespace shell {

namespace {

// A measured resonance this near the model's (as a share) needs no cut, and no advice is
// worked out for it.
constexpr double kLeaveAlone = 0.0005;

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
std::string MatchText(const figures::Summary& summary, const antennas::DesignModel& design) {
  return plots::MatchText(figures::MatchFeed(summary.feed, summary.sweep, summary.reference_ohm),
                          summary.sweep, !design.cut.what.empty());
}

// Writes `text` to `file`, false after saying why it could not.
bool WriteOrSay(const std::string& file, const std::string& text) {
  const std::optional<std::string> failure = WriteTextFile(file, text);
  if (failure) Refuse(*failure, 1);
  return !failure;
}

// The status of a request that was not done; an interrupt ends the program here.
int Stopped(const ModelOutcome& outcome) {
  if (outcome.kind == ModelOutcome::Kind::kInterrupted) {
    if (outcome.status != 0) return outcome.status;
    engine::EndByInterrupt(outcome.signal_number);
  }
  return outcome.message.empty() ? outcome.status : Refuse(outcome.message, outcome.status);
}

ModelOutcome Refused(std::string message, int status) {
  ModelOutcome outcome;
  outcome.status = status;
  outcome.message = std::move(message);
  return outcome;
}

// The outcome of a run of the engine that did not finish, or nullopt when it did.
std::optional<ModelOutcome> Unfinished(const engine::EngineRun& run) {
  switch (run.kind) {
    case engine::EngineRun::Kind::kNoEngine:
      return Refused("--model needs nec2c (Debian package nec2c)", 2);
    case engine::EngineRun::Kind::kFailed:
      return Refused(run.message, 1);
    case engine::EngineRun::Kind::kInterrupted: {
      ModelOutcome outcome;
      outcome.kind = ModelOutcome::Kind::kInterrupted;
      outcome.signal_number = run.signal_number;
      return outcome;
    }
    case engine::EngineRun::Kind::kDone:
      break;
  }
  return std::nullopt;
}

// What --measured says beside the model: its figures, the notes on the file and the cut from
// the scaled runs of the design, where they found one.
struct MeasuredReport {
  figures::MeasuredFigures figures;
  plots::MeasuredNotes notes;
  std::optional<figures::CutAdvice> cut;
  std::vector<figures::SweepPoint> after_cut;  // where there is advice to cut
};

// A run of the design with the sensitivity runs' factors beside it.
struct DesignRun {
  figures::ModelFigures figures;
  std::vector<double> scaled_factors;
};

MeasuredReport MeasuredReportOf(const Measurement& measurement, const antennas::DesignModel& design,
                                const DesignRun& design_run, double base_factor) {
  const figures::ModelFigures& run = design_run.figures;
  const figures::Summary& summary = *run.summary.summary;
  MeasuredReport report;
  report.figures = figures::CompareMeasured(measurement.within_sweep, summary);
  report.notes.lines = MeasurementNotes(measurement, summary.reference_ohm);
  if (report.figures.length_factor && report.figures.resonance &&
      std::abs(*report.figures.length_factor - 1) >= kLeaveAlone) {
    report.cut = SensitivityCut(design, base_factor, summary, design_run.scaled_factors,
                                run.scaled_sweeps, report.figures.resonance->frequency_mhz);
  }
  if (report.cut) {
    report.notes.advice =
        CutAdviceText(*report.cut, design, (*report.figures.length_factor - 1) * 100);
  }
  if (report.figures.length_factor && std::abs(*report.figures.length_factor - 1) >= kLeaveAlone) {
    report.after_cut =
        figures::AfterCut(measurement.points, report.figures.resonance->frequency_mhz,
                          summary.resonance->frequency_mhz);
  }
  return report;
}

// The lines after the summary with --feedline, and --match's networks with or without it.
std::string LineAndMatchText(const figures::Summary& summary, const CommandOptions& options,
                             const antennas::DesignModel& design) {
  if (!options.feedline) return options.match ? MatchText(summary, design) + "\n" : "";
  const figures::LineFigures line = figures::LineFiguresOf(*options.feedline, summary);
  std::string text = plots::FeedlineText(*options.feedline, line, summary) + "\n";
  if (options.match) {
    text += MatchText(summary, design) + plots::MatchPlaceText(*options.feedline, line) + "\n";
  }
  return text;
}

// What the text report, the SWR chart and the SVG draw beside the model's own curve.
struct Beside {
  std::span<const figures::SweepPoint> measured;
  std::vector<figures::SweepPoint> radio;
  std::span<const figures::SweepPoint> after_cut;
};

std::string ReportText(const antennas::DesignModel& design, const figures::Summary& summary,
                       const CommandOptions& options, const TrimmedDesign* trimmed,
                       const Measurement* measurement, const MeasuredReport* measured,
                       const Beside& beside) {
  std::string text;
  for (const std::string& line : ModelHeading(design)) text.append(" ").append(line).append("\n");
  if (trimmed) text.append("\n").append(TrimText(*trimmed));
  text.append("\n").append(plots::SummaryText(summary)).append("\n");
  if (!summary.band_points.empty()) text.append(plots::BandText(summary)).append("\n");
  text += LineAndMatchText(summary, options, design);
  text += SweepReport(summary, measurement, design.cut_length_m, OutputTextMode(),
                      measured ? measured->notes : plots::MeasuredNotes{}, beside.radio,
                      beside.after_cut, options.whole_sweep);
  return text + plots::PatternText(summary);
}

int Report(const antennas::DesignModel& design, const DesignRun& run, const CommandOptions& options,
           const TrimmedDesign* trimmed, const Measurement* measurement) {
  const figures::Summary& summary = *run.figures.summary.summary;
  std::optional<MeasuredReport> measured;
  Beside beside;
  if (measurement) {
    measured = MeasuredReportOf(*measurement, design, run, trimmed ? trimmed->trim.factor : 1);
    beside.measured = measurement->points;
    beside.after_cut = measured->after_cut;
  }
  if (options.feedline) beside.radio = figures::AtRadioEnd(*options.feedline, summary.sweep);
  std::vector<std::pair<std::string, plots::Json>> measured_more;
  if (measured && measured->cut) measured_more.emplace_back("cut", CutAdviceJson(*measured->cut));
  if (measurement && measurement->through) {
    measured_more.emplace_back("taken_through", plots::FeedlineName(*measurement->through));
  }
  const std::string text = options.json
                               ? ModelJson(design, summary, options, trimmed,
                                           measured ? &measured->figures : nullptr, measured_more)
                                     .Text()
                               : ReportText(design, summary, options, trimmed, measurement,
                                            measured ? &*measured : nullptr, beside);
  if (!WriteAll(stdout, text)) return 1;
  bool written = true;
  const std::vector<std::string> heading = ModelHeading(design);
  if (!options.svg_file.empty()) {
    std::vector<std::string> title = heading;
    for (const figures::HealthNote& note : summary.health) {
      title.push_back("Model health: " + note.message);
    }
    written &= WriteOrSay(options.svg_file, plots::ModelSvg(summary, title, beside.measured,
                                                            beside.radio, beside.after_cut));
  }
  if (!options.s1p_file.empty()) {
    written &= WriteOrSay(
        options.s1p_file,
        SweepTouchstone(summary, heading, options.feedline ? &*options.feedline : nullptr));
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
  // A height means nothing in free space.
  if (design.model.ground.kind != nec::GroundKind::kFree) {
    heading.push_back("Height: " + HeightText(design.model));
  }
  heading.insert(heading.end(), design.model.remarks.begin(), design.model.remarks.end());
  return heading;
}

std::string ModelReportText(const ModelOutcome& outcome, const CommandOptions& options) {
  Beside beside;
  if (options.feedline) {
    beside.radio = figures::AtRadioEnd(*options.feedline, outcome.summary->sweep);
  }
  return ReportText(*outcome.design, *outcome.summary, options,
                    outcome.trimmed ? &*outcome.trimmed : nullptr,
                    outcome.measurement ? &*outcome.measurement : nullptr, nullptr, beside);
}

ModelOutcome RunModelRequest(const ModelRequest& request, const ProgressHook& on_progress) {
  const std::vector<std::string_view> values(request.values.begin(), request.values.end());
  const CommandOptions& options = request.options;
  auto built = DesignModelFromValues(Command::kModel, values, options.model);
  if (const Refusal* refusal = std::get_if<Refusal>(&built)) {
    return Refused(refusal->message, refusal->status);
  }
  if (options.band && !std::get<antennas::DesignModel>(built).directional &&
      !std::get<antennas::DesignModel>(built).model.deck) {
    return Refused("--band is for the beams: entries 3, 8, 9, 10 and 12", 2);
  }
  if (const std::optional<Refusal> refusal =
          options.trim ? TrimRefusal(values, options.model) : std::nullopt) {
    return Refused(refusal->message, 2);
  }
  ModelOutcome outcome;
  if (!options.measured_file.empty()) {
    auto read =
        ReadMeasurement(options.measured_file, std::get<antennas::DesignModel>(built).model);
    if (const FileFault* fault = std::get_if<FileFault>(&read)) {
      return Refused(fault->message, fault->status);
    }
    outcome.measurement = std::move(std::get<Measurement>(read));
    if (options.feedline) DeEmbed(*outcome.measurement, *options.feedline);
  }
  // What would stop the command after its runs stops it before them.
  if (const std::optional<std::string> fault = EarlyFault(options)) return Refused(*fault, 1);
  auto chosen = EngineSettingsFor(options, Command::kModel);
  if (const Refusal* refusal = std::get_if<Refusal>(&chosen)) return Refused(refusal->message, 2);
  engine::EngineSettings& settings = std::get<engine::EngineSettings>(chosen);
  if (on_progress) {
    settings.show_progress = false;
    settings.show_cost = false;
    settings.on_progress = on_progress;
  }
  if (options.trim) {
    TrimOutcome trim = TrimDesign(Command::kModel, values, options.model,
                                  std::get<antennas::DesignModel>(built), settings);
    if (!trim.design) {
      ModelOutcome stopped = Refused(trim.message, trim.status);
      if (trim.message.empty() && trim.status > 128) {
        stopped.kind = ModelOutcome::Kind::kInterrupted;
        stopped.signal_number = trim.status - 128;
      }
      return stopped;
    }
    outcome.trimmed = std::move(trim.design);
  }
  const antennas::DesignModel& design =
      outcome.trimmed ? outcome.trimmed->trimmed : std::get<antennas::DesignModel>(built);
  figures::FurtherRuns further = FurtherRunsFor(design, options);
  if (outcome.measurement) {
    SensitivityRuns scaled =
        SensitivityModels(values, options.model, outcome.trimmed ? outcome.trimmed->trim.factor : 1,
                          design, outcome.measurement->within_sweep);
    further.scaled = std::move(scaled.models);
    outcome.scaled_factors = std::move(scaled.factors);
  }
  outcome.figures =
      figures::RunModelFigures(design.model, RequestFor(design, options), further, settings);
  if (std::optional<ModelOutcome> unfinished = Unfinished(outcome.figures.run)) return *unfinished;
  if (!outcome.figures.summary.summary) {
    return Refused("nec2c: " + outcome.figures.summary.error, 1);
  }
  outcome.kind = ModelOutcome::Kind::kDone;
  outcome.design = design;
  outcome.summary = *outcome.figures.summary.summary;
  return outcome;
}

int RunModelCommand(std::span<const char* const> arguments) {
  engine::TakeQuit();
  auto parsed = ParseArguments(Command::kModel, arguments);
  if (const Refusal* refusal = std::get_if<Refusal>(&parsed)) return Refuse(refusal->message, 2);
  const ParsedArguments& split = std::get<ParsedArguments>(parsed);
  const ModelRequest request{std::vector<std::string>(split.values.begin(), split.values.end()),
                             split.options};
  const ModelOutcome outcome = RunModelRequest(request);
  if (outcome.kind != ModelOutcome::Kind::kDone) return Stopped(outcome);
  const DesignRun run{outcome.figures, outcome.scaled_factors};
  return Report(*outcome.design, run, request.options,
                outcome.trimmed ? &*outcome.trimmed : nullptr,
                outcome.measurement ? &*outcome.measurement : nullptr);
}

}  // namespace shell
