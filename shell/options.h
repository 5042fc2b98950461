#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "antennas/design_model.h"
#include "figures/feedline.h"

namespace shell {

// Why the command line names no model: one line, without the program's name before it.
struct Refusal {
  std::string message;
  int status = 2;  // 1 where a file could not be read
};

// The line after a refusal of how the command line is written (an unknown option, a value too
// many), rather than of a value, that points to where the options are told.
inline constexpr std::string_view kHelpPointer = "Try 'zefna --help' for more information.";

// A refusal of how the command line is written: `message`, then kHelpPointer on a line of its own.
Refusal FormRefusal(std::string message);

// Whether an argument is written as an option is: "--json", "-json", "-g"; not "-5" or "-0.5",
// which are numbers, nor "-" alone.
bool LooksLikeOption(std::string_view argument);

// "unknown option --hlep (did you mean --help?)", or "-json is not an option: options begin
// with two dashes (did you mean --json?)", the nearest of `names` suggested where one is near.
std::string UnknownOption(std::string_view argument, std::span<const std::string_view> names);

// The two commands that model a design: --nec writes its deck, --model runs it.
enum class Command { kNec, kModel };

std::string_view CommandName(Command command);

// What the options after ENTRY VALUE... ask for; what is left unset takes the design's own.
struct CommandOptions {
  antennas::ModelOptions model;         // what changes the model itself, for both commands
  std::optional<double> reference_ohm;  // --z0
  std::string svg_file;                 // --svg
  std::string s1p_file;                 // --s1p
  std::string measured_file;            // --measured
  bool trim = false;                    // --trim
  bool match = false;                   // --match
  bool json = false;                    // --json
  bool band = false;                    // --band
  bool whole_sweep = false;             // --whole-sweep
  std::string engine;                   // --engine

  // --feedline
  std::optional<figures::Feedline> feedline;
};

// One option of the command line: its name, the values it takes after it (as --help names them;
// none for a switch), which commands take it, its line in --help, and how its values are checked
// and taken into the options: nullopt, or the refusal ("--height takes a number of metres, not
// \"high\"").
struct Option {
  std::string_view name;
  std::span<const std::string_view> values;
  bool for_nec;
  bool for_model;
  std::string_view help;
  std::optional<std::string> (*take)(std::span<const std::string_view> values,
                                     CommandOptions& options);
};

// Every option of --nec and --model, in the order --help lists them.
std::span<const Option> Options();

// The arguments after the command, parted into ENTRY VALUE... and the options, which may stand
// anywhere among them. An argument that looks like an option (LooksLikeOption) is an option's
// name; it is refused when it names no option ("unknown option --bogus", with the nearest name),
// an option of the other command ("--z0 belongs to --model, not --nec"), an option given before
// ("--ground is given twice"), or one whose values are missing ("--height needs a value
// (--height METRES)"), look like an option ("--svg needs a file name, not the option --json") or
// are refused by its check. Every refusal but a check's is a FormRefusal.
struct ParsedArguments {
  std::vector<std::string_view> values;
  CommandOptions options;
};
std::variant<ParsedArguments, Refusal> ParseArguments(Command command,
                                                      std::span<const char* const> arguments);

// The usage line of a command ("zefna --nec ENTRY VALUE... [OPTION]...") and the lines of --help
// that list the options, each with its values, the commands that take it and what it does.
std::string UsageLine(Command command);
std::string OptionsHelp();

}  // namespace shell
