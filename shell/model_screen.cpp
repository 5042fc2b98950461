#include "shell/model_screen.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "antennas/ground_feed.h"
#include "console/number_entry.h"
#include "console/number_output.h"
#include "console/operations.h"
#include "engine/engine_choice.h"
#include "nec/deck.h"
#include "nec/grounds.h"
#include "plots/svg.h"
#include "shell/model_arguments.h"
#include "shell/model_pages.h"
#include "shell/options.h"
#include "shell/sweep_files.h"

namespace shell {

namespace {

// SIGINT, on every system: Ctrl-C, which stops the run and no more.
constexpr int kCtrlC = 2;

// clang-format off
constexpr std::string_view kPagePrompt =
    " <enter> more  B back  T trim  M match  D deck  S svg  P s1p  <Esc> design: ";
constexpr std::string_view kLastPagePrompt =
    " <enter> design  B back  T trim  M match  D deck  S svg  P s1p: ";
// clang-format on

std::string Shortest(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The design's own ground as --ground names it: "average", "perfect", "13,0.005".
std::string GroundName(const nec::Ground& ground) {
  switch (ground.kind) {
    case nec::GroundKind::kFree:
      return "free";
    case nec::GroundKind::kPerfect:
      return "perfect";
    case nec::GroundKind::kReal:
      break;
  }
  for (const nec::NamedGround& named : nec::NamedGrounds()) {
    if (named.relative_permittivity == ground.relative_permittivity &&
        named.conductivity_s_per_m == ground.conductivity_s_per_m) {
      return std::string(named.key);
    }
  }
  return Shortest(ground.relative_permittivity) + "," + Shortest(ground.conductivity_s_per_m);
}

// The named grounds, wrapped within 80 columns under their label.
std::string GroundList() {
  std::string text = " Grounds: free, perfect";
  std::size_t line_start = 0;
  for (const nec::NamedGround& ground : nec::NamedGrounds()) {
    text += ",";
    if (text.size() - line_start + ground.key.size() + 2 > 79) {
      text += "\n         ";
      line_start = text.size() - 9;
    }
    text.append(" ").append(ground.key);
  }
  return text + " or EPS,SIGMA\n";
}

// The options of --model that `arguments` give, or the refusal.
std::variant<CommandOptions, std::string> OptionsOf(const std::vector<std::string>& arguments) {
  std::vector<const char*> words;
  words.reserve(arguments.size());
  for (const std::string& argument : arguments) words.push_back(argument.c_str());
  auto parsed = ParseArguments(Command::kModel, words);
  if (const Refusal* refusal = std::get_if<Refusal>(&parsed)) return refusal->message;
  return std::get<ParsedArguments>(std::move(parsed)).options;
}

std::vector<std::string_view> Views(const std::vector<std::string>& values) {
  return {values.begin(), values.end()};
}

// Whether --wire changes any wire of the design's model: not where every wire is hardware of a
// size the design fixes (the ZL-Special's twinlead), where the question is not asked. A thin
// wire tells, which no segment is too short for.
bool WireApplies(const std::vector<std::string>& values) {
  antennas::ModelOptions options;
  options.wire = antennas::WireSize{.name = "0.2 mm", .radius_m = 0.1e-3};
  return std::holds_alternative<antennas::DesignModel>(
      DesignModelFromValues(Command::kModel, Views(values), options));
}

// The radials a design fed against ground has with the answers so far: none over a perfect
// ground, which needs none, unless raised by a height; else those a builder lays.
int DefaultRadials(const std::vector<std::string>& arguments) {
  const auto options = OptionsOf(arguments);
  const CommandOptions* given = std::get_if<CommandOptions>(&options);
  const bool perfect =
      given && given->model.ground && given->model.ground->kind == nec::GroundKind::kPerfect;
  return perfect && !given->model.height_m ? 0 : antennas::kDefaultRadials;
}

// Reads one answer: a typed line, or Esc (nullopt); the model key does nothing here.
std::optional<std::string> ReadAnswer(console::Console& console) {
  for (;;) {
    console::Answer answer = console.ReadLineOrKey();
    if (answer.key == console::Key::kEscape) return std::nullopt;
    if (answer.key == console::Key::kNone) return std::move(answer.line);
  }
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// `text` cut at blanks into lines within the screen's 79 columns, each but the first indented by
// the blank that opens the first.
std::vector<std::string> WrappedLines(const std::string& text) {
  constexpr std::size_t kColumns = 79;
  std::vector<std::string> lines;
  std::string rest = text;
  while (rest.size() > kColumns) {
    std::size_t cut = rest.rfind(' ', kColumns);
    if (cut == std::string::npos || cut == 0) cut = kColumns;
    lines.push_back(rest.substr(0, cut));
    const std::size_t next = rest.find_first_not_of(' ', cut);
    // Built by appending: a literal before a temporary string draws a false overlap warning from
    // g++ 12.
    std::string continued = next == std::string::npos ? "" : " ";
    if (next != std::string::npos) continued.append(rest, next);
    rest = std::move(continued);
  }
  if (!rest.empty()) lines.push_back(rest);
  return lines;
}

// A refused answer: the beep, its message within the screen's width and an empty line.
void RefuseAnswer(console::Console& console, const std::string& message) {
  console::Beep(console);
  for (const std::string& line : WrappedLines(" " + message)) console::WriteLine(console, line);
  console::WriteLine(console, "");
}

// A screen of one message, with the title above it, until Enter or Esc.
void Notice(console::Console& console, std::span<const std::string> lines) {
  console::NewScreen(console);
  console::ShowTitle(console);
  for (const std::string& line : lines) {
    for (const std::string& part : WrappedLines(line)) console::WriteLine(console, part);
  }
  console.Write("\n <enter> to go back...");
  ReadAnswer(console);
}

void StartScreen(console::Console& console, const std::vector<std::string>& heading) {
  console::NewScreen(console);
  console::ShowTitle(console);
  for (std::size_t i = 0; i < std::min<std::size_t>(2, heading.size()); ++i) {
    console::WriteLine(console, " " + heading[i]);
  }
  console::WriteLine(console, "");
}

}  // namespace

ModelScreen::ModelScreen(console::ModelAsked asked) : asked_(std::move(asked)) {
  request_.values.push_back(std::to_string(asked_.entry));
  for (const double value : asked_.values) request_.values.push_back(Shortest(value));
}

std::unique_ptr<console::Screen> MakeModelScreen(const console::ModelAsked& asked) {
  return std::make_unique<ModelScreen>(asked);
}

console::Step ModelScreen::Resume(console::Console& console) {
  const engine::EngineChoice engine = engine::ChooseEngine("", "The model");
  if (!engine.program) {
    console::Beep(console);
    const std::string lines[] = {" " + engine.refusal + "."};
    Notice(console, lines);
    return {console::Step::Kind::kEnd};
  }
  Next next = Next::kAsk;
  while (next != Next::kEnd) {
    switch (next) {
      case Next::kAsk:
        next = Ask(console);
        break;
      case Next::kRun:
        next = Run(console);
        break;
      case Next::kPages:
        next = Pages(console);
        break;
      case Next::kEnd:
        break;
    }
  }
  return {console::Step::Kind::kEnd};
}

bool ModelScreen::AskOption(console::Console& console, const std::string& prompt,
                            const char* option, const std::string& default_text) {
  const std::string full = prompt + " <" + default_text + ">: ";
  for (;;) {
    console.Write(full);
    const std::optional<std::string> line = ReadAnswer(console);
    if (!line) return false;
    const std::string value(console::FirstToken(*line));
    if (value.empty()) return true;  // the design's own
    auto options = OptionsOf({option, value});
    if (const std::string* refusal = std::get_if<std::string>(&options)) {
      RefuseAnswer(console, *refusal);
      continue;
    }
    arguments_.push_back(option);
    arguments_.push_back(value);
    return true;
  }
}

ModelScreen::Next ModelScreen::Ask(console::Console& console) {
  auto own = DesignModelFromValues(Command::kModel, Views(request_.values), {});
  if (const Refusal* refusal = std::get_if<Refusal>(&own)) {
    const std::string lines[] = {" " + refusal->message};
    Notice(console, lines);
    return Next::kEnd;
  }
  const nec::Model& model = std::get<antennas::DesignModel>(own).model;
  StartScreen(console, ModelHeading(std::get<antennas::DesignModel>(own)));
  if (!notice_.empty()) {
    for (const std::string& line : WrappedLines(notice_)) console::WriteLine(console, line);
    console::WriteLine(console, "");
    notice_.clear();
  }
  console::WriteLine(console, " Enter takes the design's own, between < and >; Esc goes back.");
  console.Write(GroundList());
  arguments_.clear();
  if (!AskOption(console, " Ground", "--ground", GroundName(model.ground))) return Next::kEnd;
  const std::string height =
      model.height ? console::FormatFixed(model.height->metres, 1, 2) : std::string("its own");
  if (!AskOption(console, " Height in metres", "--height", height)) return Next::kEnd;
  const std::string wire = model.wire_name.empty() ? "its own" : model.wire_name;
  if (WireApplies(request_.values) &&
      !AskOption(console, " Wire, as 2mm, 0.08in or 12awg", "--wire", wire)) {
    return Next::kEnd;
  }
  if (EntryFedAgainstGround(asked_.entry) &&
      !AskOption(console, " Radials", "--radials", std::to_string(DefaultRadials(arguments_)))) {
    return Next::kEnd;
  }
  return Checked(console);
}

// The answers together, checked as --model checks them before it runs anything.
ModelScreen::Next ModelScreen::Checked(console::Console& console) {
  auto options = OptionsOf(arguments_);
  if (const std::string* refusal = std::get_if<std::string>(&options)) {
    notice_ = " " + *refusal;
    console::Beep(console);
    return Next::kAsk;
  }
  request_.options = std::get<CommandOptions>(std::move(options));
  auto built =
      DesignModelFromValues(Command::kModel, Views(request_.values), request_.options.model);
  if (const Refusal* refusal = std::get_if<Refusal>(&built)) {
    notice_ = " " + refusal->message;
    console::Beep(console);
    return Next::kAsk;
  }
  return Next::kRun;
}

ModelScreen::Next ModelScreen::Run(console::Console& console) {
  auto built =
      DesignModelFromValues(Command::kModel, Views(request_.values), request_.options.model);
  StartScreen(console, ModelHeading(std::get<antennas::DesignModel>(built)));
  console::WriteLine(console, request_.options.trim ? " Trimming with nec2c; Ctrl-C stops it."
                                                    : " Running nec2c; Ctrl-C stops it.");
  console::WriteLine(console, "");
  std::size_t widest = 0;
  const auto progress = [&console, &widest](const std::string& stage, int done, int total) {
    std::string line =
        " " + stage + ": " + std::to_string(done) + " of " + std::to_string(total) + " frequencies";
    widest = std::max(widest, line.size());
    line.resize(widest, ' ');
    console.Write("\r" + line);
    console.Show();
  };
  console.Show();
  ModelOutcome outcome = RunModelRequest(request_, progress);
  switch (outcome.kind) {
    case ModelOutcome::Kind::kInterrupted:
      if (outcome.signal_number != kCtrlC) throw console::Interrupted(outcome.signal_number);
      return Stopped(console, " Stopped: no nec2c runs on, and nothing of its run is left.");
    case ModelOutcome::Kind::kRefused:
      console::Beep(console);
      return Stopped(console, " " + outcome.message);
    case ModelOutcome::Kind::kDone:
      break;
  }
  outcome_ = std::move(outcome);
  page_ = 0;
  return Next::kPages;
}

// A run that did not finish: a trim asked on the pages goes back to them, the first run to the
// questions, with `message` at the top.
ModelScreen::Next ModelScreen::Stopped(console::Console& console, std::string message) {
  if (outcome_ && request_.options.trim) {
    request_.options.trim = false;
    const std::string lines[] = {std::move(message)};
    Notice(console, lines);
    return Next::kPages;
  }
  notice_ = std::move(message);
  return Next::kAsk;
}

ModelScreen::Next ModelScreen::Pages(console::Console& console) {
  const std::vector<std::string> pages =
      TextPages(ModelReportText(*outcome_, request_.options), kPageLines);
  page_ = std::min(page_, pages.size() - 1);
  const bool last = page_ + 1 == pages.size();
  console::NewScreen(console);
  console.Write(pages[page_]);
  console.Write("\n");
  console.Write(last ? kLastPagePrompt : kPagePrompt);
  for (;;) {
    const std::optional<std::string> line = ReadAnswer(console);
    if (!line) return Next::kEnd;
    const std::string_view token = console::FirstToken(*line);
    if (token.empty()) {
      if (last) return Next::kEnd;
      ++page_;
      return Next::kPages;
    }
    if (token.size() == 1) {
      const Next next = Act(console, static_cast<char>(std::tolower(token[0])));
      if (next != Next::kAsk) return next;
    }
    console::Beep(console);
    console.Write(last ? kLastPagePrompt : kPagePrompt);
  }
}

// What a key typed at a page does; kAsk for a key that does nothing.
ModelScreen::Next ModelScreen::Act(console::Console& console, char key) {
  switch (key) {
    case 'b':
      if (page_ == 0) return Next::kAsk;
      --page_;
      return Next::kPages;
    case 't': {
      if (request_.options.trim) return Next::kAsk;
      if (const std::optional<Refusal> refusal =
              TrimRefusal(Views(request_.values), request_.options.model)) {
        const std::string lines[] = {" " + refusal->message};
        Notice(console, lines);
        return Next::kPages;
      }
      request_.options.trim = true;
      return Next::kRun;
    }
    case 'm': {
      if (request_.options.match) return Next::kAsk;
      const std::string before = ModelReportText(*outcome_, request_.options);
      request_.options.match = true;
      page_ = FirstChangedPage(before, ModelReportText(*outcome_, request_.options), kPageLines);
      return Next::kPages;
    }
    case 'd':
    case 's':
    case 'p':
      WriteFile(console, key);
      return Next::kPages;
    default:
      return Next::kAsk;
  }
}

void ModelScreen::WriteFile(console::Console& console, char key) {
  const antennas::DesignModel& design = *outcome_->design;
  const figures::Summary& summary = *outcome_->summary;
  const std::string what = key == 'd'   ? "NEC-2 deck"
                           : key == 's' ? "SVG drawing of the patterns and the SWR"
                                        : "Touchstone file of the sweep";
  StartScreen(console, ModelHeading(design));
  console::WriteLine(console, " Writes the " + what + ".");
  console.Write(" File name: ");
  const std::optional<std::string> line = ReadAnswer(console);
  const std::string file = line ? Trimmed(*line) : "";
  if (file.empty()) return;
  const std::string text = key == 'd'   ? nec::Deck(design.model)
                           : key == 's' ? plots::ModelSvg(summary, ModelHeading(design), {})
                                        : SweepTouchstone(summary, ModelHeading(design));
  const std::optional<std::string> failure = WriteTextFile(file, text);
  if (failure) console::Beep(console);
  for (const std::string& line :
       WrappedLines(failure ? " " + *failure : " Written to " + file + ".")) {
    console::WriteLine(console, line);
  }
  console.Write("\n <enter> to go back...");
  ReadAnswer(console);
}

}  // namespace shell
