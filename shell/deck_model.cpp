#include "shell/deck_model.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "console/number_entry.h"
#include "console/number_output.h"
#include "nec/deck_reader.h"
#include "nec/geometry.h"

namespace shell {

namespace {

// The comments of a deck that a heading shows.
constexpr std::size_t kHeadingComments = 3;
constexpr std::size_t kCommentWidth = 75;

// Feet from metres, by the factor of every feet-and-metres line.
double MetresToFeet(double metres) { return metres * 3.28; }

std::string FileName(std::string_view file) {
  return file == "-" ? "standard input" : std::string(file);
}

// The text of `file` ("-": standard input), at most one byte past the largest deck, or the
// refusal (status 1) that says why it cannot be read.
std::variant<std::string, Refusal> ReadText(std::string_view file) {
  std::FILE* stream = file == "-" ? stdin : std::fopen(std::string(file).c_str(), "rb");
  if (!stream) {
    return Refusal{"cannot read " + FileName(file) + ": " + std::strerror(errno), 1};
  }
  std::string text;
  char buffer[65536];
  std::size_t got = 0;
  while (text.size() <= nec::kMostDeckBytes &&
         (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
    text.append(buffer, got);
  }
  const bool failed = std::ferror(stream) != 0;
  if (stream != stdin) std::fclose(stream);
  if (failed) return Refusal{"cannot read " + FileName(file) + ": read error", 1};
  return text;
}

std::string FaultText(std::string_view file, const nec::DeckFault& fault) {
  std::string text = FileName(file);
  if (fault.line > 0) {
    text += " line " + std::to_string(fault.line);
    if (!fault.card.empty()) text += " (" + fault.card + ")";
  }
  return text + ": " + fault.why;
}

bool Wired(const nec::Card& card) {
  return card.name == "GW" || card.name == "GA" || card.name == "GH";
}

// The radius field of a wire card: GA has it fourth, the others seventh.
double& Radius(nec::Card& card) { return card.reals[card.name == "GA" ? 3 : 6]; }

// Gives every wire the radius of --wire, where the deck's wires share one that is not tapered.
std::optional<Refusal> TakeWire(nec::Model& model, const antennas::WireSize& wire) {
  std::optional<double> shared;
  for (nec::Card& card : model.deck->geometry) {
    if (!Wired(card)) continue;
    if (Radius(card) == 0 || (shared && Radius(card) != *shared)) {
      return Refusal{"--wire applies to a deck whose wires share one radius; this one's differ"};
    }
    shared = Radius(card);
  }
  for (nec::Card& card : model.deck->geometry) {
    if (Wired(card)) Radius(card) = wire.radius_m;
  }
  for (nec::Wire& each : model.wires) each.radius_m = wire.radius_m;
  model.remarks.push_back("Wire: " + wire.name + " in place of the deck's");
  return std::nullopt;
}

void TakeGround(nec::Model& model, const nec::Ground& ground) {
  model.deck->ground.clear();
  model.ground = ground;
  if (ground.kind == nec::GroundKind::kFree) {
    model.deck->ground_flag = 0;
  } else if (model.deck->ground_flag == 0 && nec::TouchesGround(model)) {
    model.deck->ground_flag = 1;
  }
}

// The sweep and the pattern's frequency: the options', or the deck's first FR and its middle.
std::optional<Refusal> TakeRun(nec::Model& model, const nec::ReadDeck& read,
                               const antennas::ModelOptions& options) {
  std::optional<nec::Sweep> sweep = options.sweep ? options.sweep : read.sweep;
  if (!options.sweep && read.multiplied) {
    return Refusal{"the deck's FR steps by a factor; give --sweep FROM TO STEP for it"};
  }
  if (!sweep && !options.pattern_mhz) {
    return Refusal{"the deck has no FR card before its first run: give --at MHZ or --sweep"};
  }
  const double design_mhz = options.pattern_mhz.value_or(
      sweep ? sweep->first_mhz + sweep->step_mhz * (sweep->count - 1) / 2 : 0);
  if (!(design_mhz > 0)) return Refusal{"the deck's frequency is not above 0 MHz"};
  if (!sweep || sweep->count < 2 || sweep->step_mhz <= 0) sweep = nec::SweepAround(design_mhz);
  model.sweep = sweep;
  model.pattern = nec::WholePattern(design_mhz, model.ground.kind);
  if (read.pattern) model.remarks.push_back("Pattern: Zefna's own in place of the deck's RP");
  return std::nullopt;
}

// What --trim cuts on a deck: the GW wires of the source's tag.
antennas::CutDimensions SourceCut(const nec::Model& model, double& length_m) {
  length_m = 0;
  for (const nec::Card& card : model.deck->geometry) {
    if (card.name != "GW" || card.integers[0] != model.feed.tag) continue;
    const std::vector<double>& r = card.reals;
    length_m += std::hypot(r[3] - r[0], r[4] - r[1], r[5] - r[2]);
  }
  const std::string tag = "tag " + std::to_string(model.feed.tag);
  const std::string label = "Wire of " + tag;
  return {.what = "the source's wire (" + tag + ")",
          .dimensions = {{label, MetresToFeet(length_m), true}},
          .pieces = {{label, 1, 1, "source's wire"}}};
}

}  // namespace

bool NamesDeck(std::span<const std::string_view> values) {
  return values.size() == 1 &&
         console::ParseReal(values[0]).status == console::RealReading::Status::kNotANumber;
}

std::variant<antennas::DesignModel, Refusal> DeckModel(std::span<const std::string_view> values,
                                                       const antennas::ModelOptions& options) {
  if (options.height_m || options.radials || options.line_ohm) {
    return Refusal{"--height, --radials and --line are for the designs, not a deck"};
  }
  auto text = ReadText(values[0]);
  if (const Refusal* refusal = std::get_if<Refusal>(&text)) return *refusal;
  auto read = nec::ReadNecDeck(std::get<std::string>(text), values[0]);
  if (const nec::DeckFault* fault = std::get_if<nec::DeckFault>(&read)) {
    return Refusal{FaultText(values[0], *fault)};
  }
  const nec::ReadDeck& deck = std::get<nec::ReadDeck>(read);
  antennas::DesignModel design;
  design.name = FileName(values[0]);
  design.model = deck.model;
  if (options.ground) TakeGround(design.model, *options.ground);
  if (options.wire) {
    if (auto refusal = TakeWire(design.model, *options.wire)) return *refusal;
  }
  if (auto refusal = TakeRun(design.model, deck, options)) return *refusal;
  design.cut = SourceCut(design.model, design.cut_length_m);
  if (options.cut_factor != 1) {
    auto scaled = ScaleSource(design.model, options.cut_factor);
    if (const Refusal* refusal = std::get_if<Refusal>(&scaled)) return *refusal;
    design.model = std::get<nec::Model>(std::move(scaled));
  }
  return design;
}

std::vector<std::string> DeckHeading(const antennas::DesignModel& design) {
  const nec::Model& model = design.model;
  std::vector<std::string> heading = {design.name + ": NEC-2 deck run by nec2c"};
  // The deck's own comments, each as much as a comment card holds, not what a trim added.
  const std::size_t shown =
      std::min({model.comments.size(), model.deck->comments, kHeadingComments});
  for (std::size_t i = 0; i < shown; ++i) {
    if (!model.comments[i].empty()) heading.push_back(model.comments[i].substr(0, kCommentWidth));
  }
  return heading;
}

}  // namespace shell
