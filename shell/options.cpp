#include "shell/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>

#include "console/number_entry.h"
#include "console/quoted.h"
#include "nec/grounds.h"
#include "shell/feedline_option.h"
#include "shell/nearest_name.h"
#include "shell/wire_size.h"

namespace shell {

namespace {

// The impedances of lines a builder can make or buy, from coaxial cable to wide open-wire line.
constexpr int kLowestLineOhm = 25;
constexpr int kHighestLineOhm = 1000;

using console::Quoted;

// A number as a line typed at a prompt is read: its first word, which must be a finite number.
std::optional<double> Number(std::string_view text) {
  const console::RealReading reading = console::ParseReal(console::FirstToken(text));
  if (reading.status != console::RealReading::Status::kOk) return std::nullopt;
  return reading.value;
}

// A whole number in full: 1000, 100000000.
std::string Whole(double value) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
  return std::string(buffer, result.ptr);
}

std::string GroundNames() {
  std::string names = "free, perfect";
  for (const nec::NamedGround& ground : nec::NamedGrounds()) names.append(", ").append(ground.key);
  return names;
}

std::optional<std::string> TakeGround(std::span<const std::string_view> values,
                                      CommandOptions& options) {
  const std::string_view value = values[0];
  if (value == "free") {
    options.model.ground = nec::Ground{.kind = nec::GroundKind::kFree};
  } else if (value == "perfect") {
    options.model.ground = nec::Ground{.kind = nec::GroundKind::kPerfect};
  } else if (std::optional<nec::Ground> named = nec::FindNamedGround(value)) {
    options.model.ground = std::move(named);
  } else if (std::optional<nec::Ground> given = nec::GivenGround(value)) {
    options.model.ground = std::move(given);
  } else {
    return "--ground takes " + GroundNames() +
           " or EPS,SIGMA (a relative permittivity above 1 and at most " +
           Whole(nec::kMostPermittivity) + ", and a conductivity of 0 to " +
           Whole(nec::kMostConductivitySPerM) + " S/m), not " + Quoted(value);
  }
  return std::nullopt;
}

// Any number: a height that puts a wire below ground is refused once the model is built, with
// the reason.
std::optional<std::string> TakeHeight(std::span<const std::string_view> values,
                                      CommandOptions& options) {
  options.model.height_m = Number(values[0]);
  if (!options.model.height_m) return "--height takes a number of metres, not " + Quoted(values[0]);
  return std::nullopt;
}

// A whole number of radials; how many a design can take is checked with the design.
std::optional<std::string> TakeRadials(std::span<const std::string_view> values,
                                       CommandOptions& options) {
  const std::optional<std::int32_t> count = console::ParseWhole(console::FirstToken(values[0]));
  if (!count || *count < 0) {
    return "--radials takes a whole number of radials, 0 or more, not " + Quoted(values[0]);
  }
  options.model.radials = *count;
  return std::nullopt;
}

std::optional<std::string> TakeLine(std::span<const std::string_view> values,
                                    CommandOptions& options) {
  const std::optional<double> ohm = Number(values[0]);
  if (!ohm || !(*ohm >= kLowestLineOhm && *ohm <= kHighestLineOhm)) {
    return "--line takes the phasing line's impedance, " + std::to_string(kLowestLineOhm) + " to " +
           std::to_string(kHighestLineOhm) + " ohms, not " + Quoted(values[0]);
  }
  options.model.line_ohm = ohm;
  return std::nullopt;
}

std::optional<std::string> TakeReference(std::span<const std::string_view> values,
                                         CommandOptions& options) {
  const std::optional<double> ohm = Number(values[0]);
  if (!ohm || !(*ohm > 0)) {
    return "--z0 takes an impedance in ohms above 0, not " + Quoted(values[0]);
  }
  options.reference_ohm = ohm;
  return std::nullopt;
}

std::optional<std::string> TakeWire(std::span<const std::string_view> values,
                                    CommandOptions& options) {
  auto wire = ParseWire(values[0]);
  if (std::string* refusal = std::get_if<std::string>(&wire)) return std::move(*refusal);
  options.model.wire = std::get<antennas::WireSize>(std::move(wire));
  return std::nullopt;
}

std::optional<std::string> TakeTrim(std::span<const std::string_view>, CommandOptions& options) {
  options.trim = true;
  return std::nullopt;
}

std::optional<std::string> TakeMatch(std::span<const std::string_view>, CommandOptions& options) {
  options.match = true;
  return std::nullopt;
}

std::optional<std::string> TakeJson(std::span<const std::string_view>, CommandOptions& options) {
  options.json = true;
  return std::nullopt;
}

std::optional<std::string> TakeSvg(std::span<const std::string_view> values,
                                   CommandOptions& options) {
  if (values[0].empty()) return "--svg needs a file name";
  options.svg_file = values[0];
  return std::nullopt;
}

std::optional<std::string> TakeS1p(std::span<const std::string_view> values,
                                   CommandOptions& options) {
  if (values[0].empty()) return "--s1p needs a file name";
  options.s1p_file = values[0];
  return std::nullopt;
}

// The file is read before nec2c runs, so that a bad one costs no run.
std::optional<std::string> TakeMeasured(std::span<const std::string_view> values,
                                        CommandOptions& options) {
  if (values[0].empty()) return "--measured needs a file name";
  options.measured_file = values[0];
  return std::nullopt;
}

// The frequencies of a sweep or a pattern: above 0 and up to the top of HF.
constexpr double kHighestMhz = 30;
// A sweep is refused beyond this many frequencies: 2000 steps, 1.8 to 29.8 MHz every 14 kHz.
constexpr double kMostSweepFrequencies = 2001;
// TO is taken as the last frequency when it lies within this fraction of a step past the last
// whole step, so that rounding in (TO - FROM) / STEP does not lose it.
constexpr double kStepSlack = 1e-9;

bool InHf(double frequency_mhz) { return frequency_mhz > 0 && frequency_mhz <= kHighestMhz; }

// FROM, FROM + STEP, ... up to TO: each frequency is worked out as FROM + i STEP from the first
// and the step that the deck carries, so none drifts from adding steps up.
std::optional<std::string> TakeSweep(std::span<const std::string_view> values,
                                     CommandOptions& options) {
  double numbers[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<double> number = Number(values[i]);
    if (!number) {
      return "--sweep takes three numbers of MHz (FROM TO STEP), not " + Quoted(values[i]);
    }
    numbers[i] = *number;
  }
  const double from_mhz = numbers[0];
  const double to_mhz = numbers[1];
  const double step_mhz = numbers[2];
  for (std::size_t i = 0; i < 2; ++i) {
    if (!InHf(numbers[i])) {
      return "--sweep takes frequencies above 0 and up to 30 MHz, not " + Quoted(values[i]);
    }
  }
  if (!(from_mhz < to_mhz)) {
    return "--sweep runs upward: FROM " + Quoted(values[0]) + " is not below TO " +
           Quoted(values[1]);
  }
  if (!(step_mhz > 0)) return "--sweep takes a STEP above 0, not " + Quoted(values[2]);
  const double steps = (to_mhz - from_mhz) / step_mhz;
  if (!(steps < kMostSweepFrequencies - 1 + kStepSlack)) {
    return "--sweep from " + std::string(values[0]) + " to " + std::string(values[1]) +
           " MHz in steps of " + std::string(values[2]) + " is more than 2001 frequencies";
  }
  const double whole = std::floor(steps + kStepSlack);
  options.model.sweep =
      nec::Sweep{.first_mhz = from_mhz, .step_mhz = step_mhz, .count = static_cast<int>(whole) + 1};
  return std::nullopt;
}

std::optional<std::string> TakeAt(std::span<const std::string_view> values,
                                  CommandOptions& options) {
  const std::optional<double> frequency_mhz = Number(values[0]);
  if (!frequency_mhz || !InHf(*frequency_mhz)) {
    return "--at takes a frequency above 0 and up to 30 MHz, not " + Quoted(values[0]);
  }
  options.model.pattern_mhz = frequency_mhz;
  return std::nullopt;
}

std::optional<std::string> TakeBand(std::span<const std::string_view>, CommandOptions& options) {
  options.band = true;
  return std::nullopt;
}

std::optional<std::string> TakeWholeSweep(std::span<const std::string_view>,
                                          CommandOptions& options) {
  options.whole_sweep = true;
  return std::nullopt;
}

std::optional<std::string> TakeFeedline(std::span<const std::string_view> values,
                                        CommandOptions& options) {
  auto line = ParseFeedline(values[0]);
  if (std::string* refusal = std::get_if<std::string>(&line)) return std::move(*refusal);
  options.feedline = std::get<figures::Feedline>(std::move(line));
  return std::nullopt;
}

// Whether the engine can be run is checked when it is needed, with the other ways of naming one.
std::optional<std::string> TakeEngine(std::span<const std::string_view> values,
                                      CommandOptions& options) {
  if (values[0].empty()) return "--engine needs a program's path or name";
  options.engine = values[0];
  return std::nullopt;
}

constexpr std::string_view kGroundValues[] = {"GROUND"};
constexpr std::string_view kMetres[] = {"METRES"};
constexpr std::string_view kDiameter[] = {"DIAMETER"};
constexpr std::string_view kOhms[] = {"OHMS"};
constexpr std::string_view kFile[] = {"FILE"};
constexpr std::string_view kCount[] = {"N"};
constexpr std::string_view kSweep[] = {"FROM", "TO", "STEP"};
constexpr std::string_view kMhz[] = {"MHZ"};
constexpr std::string_view kFeedline[] = {"TYPE,LENGTH"};
constexpr std::string_view kPath[] = {"PATH"};

// clang-format off
constexpr Option kOptions[] = {
    {"--ground", kGroundValues, true,  true,  "the ground: free, perfect, average, sea-water, fresh-water, wet, medium-dry, very-dry, city, or EPS,SIGMA (relative permittivity, conductivity in S/m)", TakeGround},
    {"--height", kMetres,       true,  true,  "its height above the ground", TakeHeight},
    {"--radials", kCount,       true,  true,  "quarter-wave radials of entries 4 and 13 (0: a ground rod)", TakeRadials},
    {"--line",   kOhms,         true,  true,  "the phasing line of entries 2, 3, 6, 7 and 9", TakeLine},
    {"--wire",   kDiameter,     true,  true,  "the wire: 2mm, 0.08in or 12awg", TakeWire},
    {"--trim",   {},            true,  true,  "cut what tunes the antenna (on a beam its fed element) so that it resonates at the design frequency; runs nec2c", TakeTrim},
    {"--z0",     kOhms,         false, true,  "the line the SWR is taken on", TakeReference},
    {"--match",    {},          false, true,  "matching networks from the feed to that line", TakeMatch},
    {"--json",     {},          false, true,  "the figures as one JSON document instead", TakeJson},
    {"--svg",      kFile,       false, true,  "the drawings as an SVG file too", TakeSvg},
    {"--s1p",      kFile,       false, true,  "the sweep as a .s1p file too", TakeS1p},
    {"--measured", kFile,       false, true,  "a measured .s1p file beside it", TakeMeasured},
    {"--sweep",    kSweep,      true,  true,  "the feed from FROM to TO every STEP MHz", TakeSweep},
    {"--at",       kMhz,        true,  true,  "the pattern at MHZ, not the design's", TakeAt},
    {"--band",     {},          false, true,  "a beam's figures across its sweep", TakeBand},
    {"--whole-sweep", {},       false, true,  "the SWR chart across the whole sweep, not only about the band and the dip", TakeWholeSweep},
    {"--feedline", kFeedline,   false, true,  "the line to the radio (RG-58, RG-8X, RG-213, LMR-240, LMR-400, LMR-600, RG-59, RG-6, twin-lead-300, window-450, open-wire-600 or Z0,VF,K1,K2) and its length, as RG-58,30m or LMR-400,100ft: the SWR and loss at the radio; with --measured, the file taken there", TakeFeedline},
    {"--engine",   kPath,        true,  true,  "the NEC-2 engine to run instead of zefna's own (a path, or a name on the search path)", TakeEngine},
};
// clang-format on

bool Takes(const Option& option, Command command) {
  return command == Command::kNec ? option.for_nec : option.for_model;
}

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// `words` after `start`, broken at blanks into lines of at most 79 characters, each line after
// the first indented as far as `start` is long.
std::string Wrapped(const std::string& start, std::string_view words) {
  constexpr std::size_t kWidth = 79;
  std::string text;
  std::string line = start;
  while (!words.empty()) {
    const std::size_t room = kWidth > line.size() ? kWidth - line.size() : 0;
    std::size_t take = words.size();
    if (take > room) {
      const std::size_t blank = words.rfind(' ', room);
      take = blank == std::string_view::npos || blank == 0 ? words.find(' ') : blank;
      if (take == std::string_view::npos) take = words.size();
    }
    line.append(words.substr(0, take));
    words.remove_prefix(take);
    if (!words.empty() && words.front() == ' ') words.remove_prefix(1);
    text += line + "\n";
    line.assign(start.size(), ' ');
  }
  return text;
}

std::string Synopsis(const Option& option) {
  std::string text(option.name);
  for (const std::string_view value : option.values) text.append(" ").append(value);
  return text;
}

// Which commands an option belongs to, as --help says it.
std::string_view CommandsOf(const Option& option) {
  if (option.for_nec && option.for_model) return "";
  return option.for_nec ? "--nec only: " : "--model only: ";
}

}  // namespace

std::string_view CommandName(Command command) {
  return command == Command::kNec ? "--nec" : "--model";
}

std::span<const Option> Options() { return kOptions; }

Refusal FormRefusal(std::string message) {
  message.append("\n").append(kHelpPointer);
  return Refusal{std::move(message)};
}

bool LooksLikeOption(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-') return false;
  const char second = argument[1];
  return !(second >= '0' && second <= '9') && second != '.';
}

std::string UnknownOption(std::string_view argument, std::span<const std::string_view> names) {
  const std::optional<std::string_view> nearest = NearestName(argument, names);
  const std::string suggestion =
      nearest ? " (did you mean " + std::string(*nearest) + "?)" : std::string();
  if (!argument.starts_with("--")) {
    return std::string(argument) + " is not an option: options begin with two dashes" + suggestion;
  }
  return "unknown option " + std::string(argument) + suggestion;
}

namespace {

// What an option's values are called where they are missing: "a file name", "a value", "3
// values", with the option as --help writes it.
std::string Needs(const Option& option) {
  const std::size_t count = option.values.size();
  const std::string what = count == 1 ? (option.values[0] == "FILE" ? "a file name" : "a value")
                                      : std::to_string(count) + " values";
  return std::string(option.name) + " needs " + what + " (" + Synopsis(option) + ")";
}

std::string UnknownOptionOf(Command command, std::string_view argument) {
  std::vector<std::string_view> names = {"--help"};
  for (const Option& option : kOptions) {
    if (Takes(option, command)) names.push_back(option.name);
  }
  return UnknownOption(argument, names);
}

}  // namespace

std::variant<ParsedArguments, Refusal> ParseArguments(Command command,
                                                      std::span<const char* const> arguments) {
  ParsedArguments parsed;
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!LooksLikeOption(argument)) {
      parsed.values.push_back(argument);
      continue;
    }
    const Option* option = FindOption(argument);
    if (!option) return FormRefusal(UnknownOptionOf(command, argument));
    if (!Takes(*option, command)) {
      const Command other = command == Command::kNec ? Command::kModel : Command::kNec;
      return FormRefusal(std::string(argument) + " belongs to " + std::string(CommandName(other)) +
                         ", not " + std::string(CommandName(command)));
    }
    if (!given.insert(option->name).second) {
      return FormRefusal(std::string(argument) + " is given twice");
    }
    if (arguments.size() - 1 - i < option->values.size()) return FormRefusal(Needs(*option));
    std::vector<std::string_view> values(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                         arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1 +
                                             static_cast<std::ptrdiff_t>(option->values.size()));
    i += option->values.size();
    for (const std::string_view value : values) {
      if (LooksLikeOption(value)) {
        return FormRefusal(Needs(*option) + ", not the option " + std::string(value));
      }
    }
    if (std::optional<std::string> refusal = option->take(values, parsed.options)) {
      return Refusal{std::move(*refusal)};
    }
  }
  return parsed;
}

std::string UsageLine(Command command) {
  return "zefna " + std::string(CommandName(command)) + " ENTRY VALUE... [OPTION]...";
}

std::string OptionsHelp() {
  // The descriptions line up after the longest synopsis that leaves them room on the line; a
  // longer one (--sweep FROM TO STEP) has its description on the next line.
  constexpr std::size_t kWidest = 16;
  std::size_t column = 0;
  for (const Option& option : kOptions) {
    const std::size_t width = Synopsis(option).size();
    if (width <= kWidest) column = std::max(column, width);
  }
  std::string text;
  for (const Option& option : kOptions) {
    const std::string synopsis = Synopsis(option);
    std::string line = "  " + synopsis;
    if (synopsis.size() > column) {
      text += line + "\n";
      line.clear();
    }
    line.resize(2 + column + 2, ' ');
    text += Wrapped(line, std::string(CommandsOf(option)) + std::string(option.help));
  }
  return text;
}

}  // namespace shell
