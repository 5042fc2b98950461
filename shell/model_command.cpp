#include "shell/model_command.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>
#include <variant>

#include "console/number_entry.h"
#include "console/number_output.h"
#include "engine/model_run.h"
#include "engine/process.h"
#include "figures/summary.h"
#include "plots/report.h"
#include "plots/svg.h"
#include "shell/model_arguments.h"

namespace shell {

namespace {

// What --model takes beyond what --nec takes.
struct ModelOptions {
  std::vector<const char*> design_arguments;  // for DesignModelFromArguments
  std::optional<double> reference_ohm;
  std::string svg_file;
};

struct Failure {
  std::string message;
  int status;
};

std::variant<ModelOptions, Failure> SplitOptions(std::span<const char* const> arguments) {
  ModelOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument != "--z0" && argument != "--svg") {
      options.design_arguments.push_back(arguments[i]);
      continue;
    }
    if (i + 1 == arguments.size()) return Failure{std::string(argument) + " needs a value", 2};
    const std::string_view value = arguments[++i];
    if (argument == "--svg") {
      if (!options.svg_file.empty()) return Failure{"--svg is given twice", 2};
      if (value.empty()) return Failure{"--svg needs a file name", 2};
      options.svg_file = value;
      continue;
    }
    if (options.reference_ohm) return Failure{"--z0 is given twice", 2};
    const console::RealReading reading = console::ParseReal(console::FirstToken(value));
    if (reading.status != console::RealReading::Status::kOk || !(reading.value > 0)) {
      return Failure{"--z0 takes an impedance in ohms above 0, not \"" + std::string(value) + "\"",
                     2};
    }
    options.reference_ohm = reading.value;
  }
  return options;
}

// A refusal of --nec's checks, naming the option the user gave.
std::string ForModel(std::string message) {
  const std::string_view option = "--nec";
  for (std::size_t at = message.find(option); at != std::string::npos;
       at = message.find(option, at + 1)) {
    message.replace(at, option.size(), "--model");
  }
  return message;
}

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
    case nec::GroundKind::kAverage:
      return "Average ground: relative permittivity " + Shortest(ground.relative_permittivity) +
             ", conductivity " + Shortest(ground.conductivity_s_per_m) + " S/m";
  }
  return "";
}

// Where the model's own comment says the antenna stands ("Height: the legs at 20.41 m."), else
// how high its highest wire is.
std::string HeightText(const nec::Model& model) {
  constexpr std::string_view kHeight = "Height: ";
  for (const std::string& comment : model.comments) {
    if (comment.rfind(kHeight, 0) != 0) continue;
    std::string text = comment.substr(kHeight.size());
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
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

bool WriteAll(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

int Refuse(const std::string& message, int status) {
  std::string line = "zefna: ";
  line.append(message).append("\n");
  WriteAll(stderr, line);
  return status;
}

int Report(const antennas::DesignModel& design, const nec::Output& output,
           const ModelOptions& options) {
  figures::SummaryRequest request;
  request.reference_ohm = options.reference_ohm.value_or(design.reference_ohm);
  request.directional = design.directional;
  if (HasBand(design)) {
    request.band_low_mhz = design.values[0].value;
    request.band_high_mhz = design.values[1].value;
  }
  const figures::SummaryResult result = figures::Summarize(design.model, output, request);
  if (!result.summary) return Refuse("nec2c: " + result.error, 1);
  const std::vector<std::string> heading = ModelHeading(design);
  std::string text;
  for (const std::string& line : heading) text.append(" ").append(line).append("\n");
  text.append("\n").append(plots::SummaryText(*result.summary)).append("\n");
  text += plots::PatternText(*result.summary);
  if (!WriteAll(stdout, text)) return 1;
  if (!options.svg_file.empty()) {
    std::ofstream svg(options.svg_file, std::ios::binary);
    svg << plots::PatternSvg(*result.summary, heading);
    svg.close();
    if (!svg) return Refuse("cannot write " + options.svg_file, 1);
  }
  return 0;
}

}  // namespace

std::vector<std::string> ModelHeading(const antennas::DesignModel& design) {
  std::string values;
  for (const antennas::EnteredValue& value : design.values) {
    values +=
        (values.empty() ? "" : ", ") + value.name + " " + Shortest(value.value) + " " + value.unit;
  }
  if (!values.empty()) values[0] = static_cast<char>(std::toupper(values[0]));
  return {design.name + ": NEC-2 model by nec2c", values, GroundText(design.model.ground),
          "Height: " + HeightText(design.model)};
}

int RunModelCommand(std::span<const char* const> arguments) {
  auto split = SplitOptions(arguments);
  if (const Failure* failure = std::get_if<Failure>(&split)) {
    return Refuse(failure->message, failure->status);
  }
  const ModelOptions& options = std::get<ModelOptions>(split);
  auto built = DesignModelFromArguments(options.design_arguments);
  if (const Refusal* refusal = std::get_if<Refusal>(&built)) {
    return Refuse(ForModel(refusal->message), 2);
  }
  const antennas::DesignModel& design = std::get<antennas::DesignModel>(built);
  engine::EngineSettings settings;
  settings.search_path = engine::PathVariable();
  settings.processes = engine::ProcessorCount();
  settings.show_progress = engine::ErrorStreamIsTerminal();
  const engine::EngineRun run = engine::RunModel(design.model, settings);
  switch (run.kind) {
    case engine::EngineRun::Kind::kNoEngine:
      return Refuse("--model needs nec2c (Debian package nec2c)", 2);
    case engine::EngineRun::Kind::kFailed:
      return Refuse(run.message, 1);
    case engine::EngineRun::Kind::kInterrupted:
      return 128 + run.signal_number;
    case engine::EngineRun::Kind::kDone:
      break;
  }
  return Report(design, run.outputs.front(), options);
}

}  // namespace shell
