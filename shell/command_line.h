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

// "--help" and "--version" answer on standard output with status 0; "--nec ..." answers with the
// deck of DesignModelFromArguments on standard output and status 0, or with "zefna: " and its
// refusal on standard error and status 2; any other argument gets the usage lines on standard
// error and status 2. No argument: nullopt. A deck trimmed with --trim needs the engine's runs,
// which main hands to RunTrimmedNecCommand before this is asked.
std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const char* const> arguments);

}  // namespace shell
