#pragma once

#include <optional>
#include <span>
#include <string>

namespace shell {

// What the command line asks for: nothing (the program runs as usual), or a text to write and
// the status to end with, before the terminal is touched at all.
struct CommandLineAnswer {
  std::string text;
  bool to_error = false;  // standard error rather than standard output
  int status = 0;
};

// "--help" (AsksForHelp) and "--version" answer on standard output with status 0; "--nec ..."
// answers with the deck of DesignModelFromArguments on standard output and status 0, or with
// "zefna: " and its refusal on standard error and status 2; any other argument gets what is wrong
// with it ("zefna: unknown option --hlep (did you mean --help?)"), the usage lines and
// kHelpPointer on standard error and status 2. No argument: nullopt. A deck trimmed with --trim
// needs the engine's runs, which main hands to RunTrimmedNecCommand before this is asked. Whether
// "-h" or "--help" stands anywhere after the program's name: then the help is the answer, whatever
// else the line holds.
bool AsksForHelp(std::span<const char* const> arguments);

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const char* const> arguments);

}  // namespace shell
