#include "shell/trim_command.h"

#include <cstdio>
#include <utility>
#include <variant>
#include <vector>

#include "console/number_output.h"
#include "engine/process.h"
#include "nec/deck.h"
#include "plots/report.h"
#include "shell/command_output.h"
#include "shell/deck_model.h"
#include "shell/early_faults.h"
#include "shell/engine_settings.h"
#include "shell/model_arguments.h"

namespace shell {

namespace {

constexpr std::size_t kFormulaWidth = 24;

double Trimmed(const antennas::ShownDimension& dimension, double factor) {
  return dimension.cut ? dimension.feet * factor : dimension.feet;
}

std::string Factor(double factor) { return console::FormatFixed(factor, 1, 4); }

// The comments that say, in the trimmed deck, what was trimmed and the trimmed lengths.
std::vector<std::string> TrimComments(const antennas::DesignModel& formula, double factor,
                                      double design_mhz) {
  std::vector<std::string> comments = {
      "Trimmed by nec2c for X = 0 at " + console::FormatFixed(design_mhz, 1, 3) +
      " MHz: " + formula.cut.what + " times " + Factor(factor) + "."};
  for (const antennas::ShownDimension& dimension : formula.cut.dimensions) {
    if (!dimension.cut) continue;
    comments.push_back("Trimmed " + dimension.label + " = " +
                       console::FeetAndMetres(dimension.feet * factor) + " (the formula's " +
                       console::FormatFixed(dimension.feet, 1, 2) + " ft)");
  }
  return comments;
}

}  // namespace

void KeepSegments(const nec::Model& formula, nec::Model& scaled) {
  if (formula.wires.size() != scaled.wires.size()) return;
  for (std::size_t i = 0; i < formula.wires.size(); ++i) {
    scaled.wires[i].segments = formula.wires[i].segments;
  }
  scaled.feed = formula.feed;
}

std::optional<TrimOutcome> TrimFailure(const figures::TrimResult& trim, Command command) {
  switch (trim.kind) {
    case figures::TrimResult::Kind::kNoEngine:
      return TrimOutcome{std::nullopt, 2,
                         std::string(command == Command::kModel ? "--model" : "--trim") +
                             " needs its engine zefna-nec2c, installed with zefna, or nec2c "
                             "(Debian package nec2c)"};
    case figures::TrimResult::Kind::kFailed:
      return TrimOutcome{std::nullopt, 1, trim.message};
    case figures::TrimResult::Kind::kNoResonance:
      return TrimOutcome{std::nullopt, 1, "--trim: " + trim.message};
    case figures::TrimResult::Kind::kInterrupted:
      return TrimOutcome{std::nullopt, 128 + trim.signal_number, ""};
    case figures::TrimResult::Kind::kDone:
      break;
  }
  return std::nullopt;
}

TrimOutcome TrimDesign(Command command, std::span<const std::string_view> values,
                       const antennas::ModelOptions& options, const antennas::DesignModel& formula,
                       const engine::EngineSettings& settings) {
  if (formula.model.deck) return TrimDeck(command, formula, settings);
  const auto build = [&](double factor) -> std::optional<antennas::DesignModel> {
    antennas::ModelOptions scaled = options;
    scaled.cut_factor = factor;
    auto built = DesignModelFromValues(command, values, scaled);
    if (std::holds_alternative<Refusal>(built)) return std::nullopt;
    antennas::DesignModel design = std::get<antennas::DesignModel>(std::move(built));
    KeepSegments(formula.model, design.model);
    return design;
  };
  const double design_mhz = formula.model.pattern ? formula.model.pattern->frequency_mhz : 0;
  const figures::TrimResult trim = figures::Trim(
      [&](double factor) -> std::optional<nec::Model> {
        std::optional<antennas::DesignModel> design = build(factor);
        if (!design) return std::nullopt;
        return std::move(design->model);
      },
      design_mhz,
      formula.cut.high_impedance ? figures::ResonanceKind::kParallel
                                 : figures::ResonanceKind::kSeries,
      settings);
  if (std::optional<TrimOutcome> failed = TrimFailure(trim, command)) return std::move(*failed);
  std::optional<antennas::DesignModel> trimmed = build(trim.factor);
  if (!trimmed) {
    return {std::nullopt, 1,
            "--trim: the model cannot be built with its cut lengths times " + Factor(trim.factor)};
  }
  const std::vector<std::string> comments = TrimComments(formula, trim.factor, design_mhz);
  std::vector<std::string>& deck_comments = trimmed->model.comments;
  const auto after_values =
      deck_comments.begin() +
      static_cast<std::ptrdiff_t>(std::min(deck_comments.size(), 1 + formula.values.size()));
  deck_comments.insert(after_values, comments.begin(), comments.end());
  return {TrimmedDesign{formula, std::move(*trimmed), trim}, 0, ""};
}

// How close a share is, in per cent to three decimals: "0.012 %"; one that rounds to 0 is
// "less than 0.001 %", not "0.000 %".
std::string WithinText(double share) {
  if (share * 100 < 0.0005) return "less than 0.001 %";
  return console::FormatFixed(share * 100, 1, 3) + " %";
}

std::string TrimText(const TrimmedDesign& design) {
  const figures::TrimResult& trim = design.trim;
  const double design_mhz = design.trimmed.model.pattern->frequency_mhz;
  std::string text = " Trimmed by nec2c: " + design.formula.cut.what + " times " +
                     Factor(trim.factor) + ", for X = 0 at " +
                     console::FormatFixed(design_mhz, 1, 3) + " MHz\n";
  text += std::string(plots::kSummaryValueColumn, ' ') + "(" + std::to_string(trim.runs) +
          " runs of nec2c; " + "it now resonates within " + WithinText(trim.resonance_within) +
          " of it)\n";
  std::string heading = std::string(plots::kSummaryValueColumn, ' ') +
                        (design.formula.model.deck ? "the deck's" : "the formula's");
  heading.resize(plots::kSummaryValueColumn + kFormulaWidth, ' ');
  text += heading + "trimmed\n";
  for (const antennas::ShownDimension& dimension : design.formula.cut.dimensions) {
    std::string line = " " + dimension.label;
    line.resize(1 + plots::kSummaryLabelWidth, ' ');
    line += ": " + console::FeetAndMetres(dimension.feet);
    line.resize(std::max(line.size() + 2, plots::kSummaryValueColumn + kFormulaWidth), ' ');
    line += console::FeetAndMetres(Trimmed(dimension, trim.factor));
    text += line + (dimension.cut ? "  (cut)" : "") + "\n";
  }
  return text;
}

plots::Json TrimJson(const TrimmedDesign& design) {
  const figures::TrimResult& trim = design.trim;
  plots::Json dimensions = plots::Json::Array();
  for (const antennas::ShownDimension& dimension : design.formula.cut.dimensions) {
    const double trimmed_feet = Trimmed(dimension, trim.factor);
    dimensions.Push(plots::Json::Object()
                        .Set("label", dimension.label)
                        .Set("cut", dimension.cut)
                        .Set("formula_feet", dimension.feet)
                        .Set("formula_m", console::FeetToMetres(dimension.feet))
                        .Set("trimmed_feet", trimmed_feet)
                        .Set("trimmed_m", console::FeetToMetres(trimmed_feet)));
  }
  return plots::Json::Object()
      .Set("factor", trim.factor)
      .Set("what", design.formula.cut.what)
      .Set("cut_length_m", design.trimmed.cut_length_m)
      .Set("resonance_within", trim.resonance_within)
      .Set("steps", trim.steps)
      .Set("engine_runs", trim.runs)
      .Set("dimensions", std::move(dimensions));
}

int RunTrimmedNecCommand(std::span<const char* const> arguments) {
  auto parsed = ParseArguments(Command::kNec, arguments);
  if (const Refusal* refusal = std::get_if<Refusal>(&parsed)) return Refuse(refusal->message, 2);
  const ParsedArguments& split = std::get<ParsedArguments>(parsed);
  auto built = DesignModelFromValues(Command::kNec, split.values, split.options.model);
  if (const Refusal* refusal = std::get_if<Refusal>(&built)) {
    return Refuse(refusal->message, refusal->status);
  }
  const antennas::DesignModel& formula = std::get<antennas::DesignModel>(built);
  if (!split.options.trim) return WriteAll(stdout, nec::Deck(formula.model)) ? 0 : 1;
  if (const std::optional<Refusal> refusal = TrimRefusal(split.values, split.options.model)) {
    return Refuse(refusal->message, 2);
  }
  if (const std::optional<std::string> fault = TemporaryFolderFault()) return Refuse(*fault, 1);
  auto chosen = EngineSettingsFor(split.options, Command::kNec);
  if (const Refusal* refusal = std::get_if<Refusal>(&chosen)) return Refuse(refusal->message, 2);
  const engine::EngineSettings& settings = std::get<engine::EngineSettings>(chosen);
  const TrimOutcome outcome =
      TrimDesign(Command::kNec, split.values, split.options.model, formula, settings);
  if (!outcome.design) {
    return outcome.message.empty() ? outcome.status : Refuse(outcome.message, outcome.status);
  }
  return WriteAll(stdout, nec::Deck(outcome.design->trimmed.model)) ? 0 : 1;
}

}  // namespace shell
