#include "shell/command_line.h"

#include <string_view>
#include <variant>

#include "nec/deck.h"
#include "shell/model_arguments.h"
#include "shell/options.h"

namespace shell {

namespace {

std::string Usage() {
  return "usage: zefna [--help | --version]\n       " + UsageLine(Command::kNec) + "\n       " +
         UsageLine(Command::kModel) + "\n       zefna --nec | --model FILE [OPTION]...\n";
}

constexpr std::string_view kAbout =
    "\n"
    "Zefna is a full-screen antenna calculator for the HF bands (below 30 MHz). From a\n"
    "frequency it designs fourteen antennas (dimensions in feet and metres, a sketch and\n"
    "construction notes), and it offers radio utilities: sunrise and sunset in UTC, a\n"
    "quarter-wave matching section, solar flux and sunspot number, L-C-F resonance,\n"
    "open-wire lines and electrical quarter and half waves. Pick an entry from the main\n"
    "menu by its number; entry 99 leaves.\n"
    "\n"
    "Keys: Enter ends a line, Backspace erases a character, Esc erases the line, cursor\n"
    "and function keys but F5 are ignored, Ctrl-D on an empty line ends the input, Ctrl-C\n"
    "quits. On a terminal, F5 (or Ctrl-N) on a design's result screen opens its model\n"
    "screen: it asks for the ground, the height and the wire, runs the model through nec2c,\n"
    "and pages what --model writes, with keys for the trim, the matching networks and the\n"
    "deck, SVG and Touchstone files. Esc goes back to the design.\n"
    "\n"
    "Plain mode: when standard output is not a terminal, each clear of the screen is one\n"
    "form feed, each beep one BEL, no escape sequence is written, and every line read is\n"
    "echoed, so a script can drive Zefna through a pipe:\n"
    "    printf '\\n0\\n14.2\\n\\n99\\n' | zefna\n"
    "\n"
    "Set NO_COLOR to keep the terminal's own colours.\n"
    "\n"
    "NEC-2 models: --nec writes the design of main menu entry ENTRY (0 to 10, 12, 13) as\n"
    "a NEC-2 input deck on standard output, for nec2c, xnec2c, 4nec2 and their kin. The\n"
    "VALUEs are what the design's screen asks for: the design frequency in MHz; for 9\n"
    "the lowest and the highest frequency; for 12 the frequency and the wave angle. A\n"
    "refused value gets the screen's message on standard error. --ground and --height\n"
    "(metres above ground) replace the design's own: free space, average ground for 12,\n"
    "and for 4 and 13 average ground with 16 radials; half a wavelength up. A height\n"
    "without --ground stands the antenna over average ground. For example:\n"
    "    zefna --nec 10 14.2 > w2pv.nec && nec2c -i w2pv.nec -o w2pv.out\n"
    "\n"
    "--model runs the same model through nec2c (Debian package nec2c) and prints its feed\n"
    "impedance, resonance, SWR with a chart of the sweep, gain and pattern; --z0 sets the\n"
    "line the SWR is taken on (208 ohm for entry 9, 800 ohm for 12, 50 ohm for the others),\n"
    "--svg writes the patterns and the SWR and Smith charts as a drawing too, --s1p the\n"
    "sweep as a Touchstone file, and --measured sets an antenna analyser's Touchstone file\n"
    "(.s1p) beside the model, with how much to lengthen or shorten the antenna. It ends\n"
    "with 1 when nec2c fails or a file cannot be read or written, 2 for a bad value or file\n"
    "or without nec2c.\n"
    "\n"
    "Each figure carries its uncertainty (+- ...): one and a half times how far it moves\n"
    "when every segment is cut in three, about how far it is from a model cut ever finer.\n"
    "A \"Model health\" line says what makes the model's figures meaningless: a resistance\n"
    "at or below 0, steps in the impedance, segments too long, short or thick, unequal\n"
    "joins, wires too close or in the ground, a misplaced source; none for a sound model.\n"
    "\n"
    "--trim cuts what tunes the antenna until nec2c finds it resonant at the design\n"
    "frequency, --match adds the networks that match its feed to the line, and --json\n"
    "writes the figures as one JSON document; zefna(1) tells the grounds and the rest.\n"
    "\n"
    "--model FILE runs a NEC-2 deck written elsewhere (- is standard input) with the same\n"
    "figures and options; --nec FILE --trim writes it trimmed. zefna(1) lists the cards.\n"
    "\n"
    "Options of --nec and --model:\n";

constexpr std::string_view kStatus =
    "\n"
    "Exit status: 0 after entry 99, at the end of the input or after a deck, 2 for a bad\n"
    "argument or a refused value, 130 after Ctrl-C, 143 after SIGTERM, 129 after SIGHUP.\n";

constexpr std::string_view kCommands[] = {"--help", "--version", "--nec", "--model"};

// What is wrong with a command line that --help, --version, --nec and --model do not answer.
// Built by appending: a literal before a temporary string draws a false overlap warning from
// g++ 12.
std::string FirstArgumentFault(std::span<const char* const> arguments) {
  const std::string_view first = arguments[1];
  std::string fault;
  if (first == "--version") {
    fault.append("--version takes nothing after it, not \"").append(arguments[2]).append("\"");
    return fault;
  }
  if (!LooksLikeOption(first)) {
    fault.append("\"").append(first).append(
        "\" is not a command: zefna takes --help, --version, --nec or --model, or nothing for "
        "the full-screen program");
    return fault;
  }
  for (const Option& option : Options()) {
    if (option.name != first) continue;
    fault.append(first)
        .append(" is an option of --nec and --model: it comes after the design, as in ")
        .append("zefna --model 10 14.2 ")
        .append(first);
    if (!option.values.empty()) fault.append(" ").append(option.values[0]);
    return fault;
  }
  return UnknownOption(first, kCommands);
}

}  // namespace

bool AsksForHelp(std::span<const char* const> arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "-h" || argument == "--help") return true;
  }
  return false;
}

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const char* const> arguments) {
  if (arguments.size() <= 1) return std::nullopt;
  const std::string_view first = arguments[1];
  if (AsksForHelp(arguments)) {
    return CommandLineAnswer{Usage() + std::string(kAbout) + OptionsHelp() + std::string(kStatus)};
  }
  if (arguments.size() == 2 && first == "--version") {
    return CommandLineAnswer{"zefna " ZEFNA_VERSION "\n"};
  }
  if (first == "--nec") {
    const auto design = DesignModelFromArguments(arguments.subspan(2));
    if (const Refusal* refusal = std::get_if<Refusal>(&design)) {
      return CommandLineAnswer{"zefna: " + refusal->message + "\n", true, refusal->status};
    }
    return CommandLineAnswer{nec::Deck(std::get<antennas::DesignModel>(design).model)};
  }
  return CommandLineAnswer{
      "zefna: " + FirstArgumentFault(arguments) + "\n" + Usage() + std::string(kHelpPointer) + "\n",
      true, 2};
}

}  // namespace shell
