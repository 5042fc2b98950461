#include "nec/deck_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "nec/card_fields.h"
#include "nec/symbols.h"

namespace nec {

namespace {

// clang-format off
constexpr std::string_view kGeometryCards[] = {"GW", "GA", "GH", "GM", "GR", "GS", "GX", "GC",
                                               "SP", "SM", "SC", "GE"};
constexpr std::string_view kProgramCards[] = {"FR", "LD", "GN", "EX", "NT", "TL", "XQ", "GD",
                                              "RP", "PT", "KH", "NE", "NH", "PQ", "EK", "CP",
                                              "PL", "EN"};
struct Refused { std::string_view card, why; };
constexpr Refused kRefusedCards[] = {
    {"GF", "it reads a structure stored in a file by an earlier run, which the deck does not carry"},
    {"WG", "it writes the structure to a file, which a run of Zefna's leaves behind"},
    {"NX", "it starts a second structure; Zefna runs one"},
    {"GP", "nec2c does not read it"},
    {"ZO", "it is an xnec2c extension that nec2c cannot run"},
};
// clang-format on

bool Among(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

class Reader {
 public:
  explicit Reader(std::string_view file) {
    read_.model.deck.emplace();
    read_.model.deck->file = std::string(file);
  }

  std::optional<DeckFault> Line(std::string_view line, int number);
  std::optional<DeckFault> Finish();
  ReadDeck Take() { return std::move(read_); }

 private:
  std::optional<DeckFault> Fault(std::string why) const {
    return DeckFault{line_, name_, std::move(why)};
  }
  std::optional<DeckFault> Geometry(const Card& card);
  std::optional<DeckFault> Program(const Card& card);
  std::optional<DeckFault> Late(const Card& card);
  std::optional<DeckFault> TakeLate();
  std::optional<DeckFault> Grow(double added);
  std::optional<DeckFault> Copy(long long increment, int copies, int first_tag, bool patches);
  double Segments() const;
  void Keep(const Card& card, int flow);

  ReadDeck read_;
  Symbols symbols_;
  int line_ = 0;
  std::string name_;
  int cards_ = 0;
  bool in_comments_ = true;
  bool in_program_ = false;
  bool ended_ = false;
  int run_line_ = 0;  // the deck's first run (RP, XQ, NE, NH), once read
  std::vector<int> not_taken_;
  std::vector<int> late_;        // cards after the first run that are taken all the same
  std::vector<Card> after_run_;  // the cards after the first run, while no second one is seen
  bool second_run_ = false;
  int flow_ = 0;  // which kind of card nec2c took last, as it counts them
  struct Piece {
    int tag;
    int segments;
  };
  std::vector<Piece> pieces_;
  double patches_ = 0;
  int sources_ = 0;
};

// The structure's pieces as they grow: each wire's tag and segments in order. `copies` further
// copies, each `increment` on in tag, of the wires from the first of tag `first_tag` on (as
// nec2c's GM copies them), or of all of them and the patches with a first tag of 0.
std::optional<DeckFault> Reader::Copy(long long increment, int copies, int first_tag,
                                      bool patches) {
  std::size_t first = 0;
  if (first_tag != 0) {
    while (first < pieces_.size() && pieces_[first].tag != first_tag) ++first;
  }
  double added = 0;
  for (std::size_t i = first; i < pieces_.size(); ++i) added += pieces_[i].segments;
  if (patches) added += patches_;
  if (auto fault = Grow(static_cast<double>(copies) * added)) return fault;
  const std::size_t count = pieces_.size();
  for (int copy = 1; copy <= copies && first < count; ++copy) {
    for (std::size_t i = first; i < count; ++i) {
      const Piece piece = pieces_[i];
      const long long tag = piece.tag == 0 ? 0 : piece.tag + copy * increment;
      // No card could name a tag past an integer field's range, and the engine's count of them
      // would overflow.
      if (tag > 1000000000 || tag < -1000000000) {
        return Fault("a copy's tag would be past 1000000000, more than a card can name");
      }
      pieces_.push_back({static_cast<int>(tag), piece.segments});
    }
  }
  if (patches) patches_ *= 1 + copies;
  return std::nullopt;
}

std::optional<DeckFault> Reader::Grow(double added) {
  if (Segments() + added > kMostDeckSegments) {
    return Fault("the structure has more than " + std::to_string(kMostDeckSegments) +
                 " segments and patches by here, more than Zefna runs");
  }
  return std::nullopt;
}

double Reader::Segments() const {
  double segments = patches_;
  for (const Piece& piece : pieces_) segments += piece.segments;
  return segments;
}

std::optional<DeckFault> Reader::Geometry(const Card& card) {
  const std::string& name = card.name;
  const int first = card.integers[0];
  const int second = card.integers[1];
  if (name == "GE") {
    read_.model.deck->ground_flag = first;
    in_program_ = true;
    return std::nullopt;
  }
  if (name == "GW" || name == "GA" || name == "GH") {
    if (second < 1) return Fault("a wire needs 1 segment at least");
    if (auto fault = Grow(second)) return fault;
    pieces_.push_back({first, second});
    if (name == "GW") {
      const std::vector<double>& r = card.reals;
      read_.model.wires.push_back({{r[0], r[1], r[2]}, {r[3], r[4], r[5]}, second, r[6]});
    }
  } else if (name == "GM") {
    if (second < 0) return Fault("a negative number of copies");
    const double from_tag = card.reals[6];
    if (from_tag != std::trunc(from_tag) || std::fabs(from_tag) > 1e9) {
      return Fault("its first tag to copy is no whole number");
    }
    const int first_tag = static_cast<int>(from_tag);
    if (auto fault = Copy(first, second, first_tag, first_tag == 0)) return fault;
  } else if (name == "GR") {
    if (second < 1) return Fault("a cylinder needs 1 face at least");
    if (auto fault = Copy(first, second - 1, 0, true)) return fault;
  } else if (name == "GX") {
    // Each plane's reflection copies all before it, with twice the tag increment of the last.
    long long increment = first;
    for (const int plane : {second / 100 % 10, second / 10 % 10, second % 10}) {
      if (plane == 0) continue;
      if (auto fault = Copy(increment, 1, 0, true)) return fault;
      increment *= 2;
    }
  } else if (name == "GS") {
    if (first != 0 || second != 0) {
      return Fault("a GS card on a range of tags is an xnec2c extension that nec2c cannot run");
    }
  } else if (name == "SP") {
    if (auto fault = Grow(1)) return fault;
    patches_ += 1;
  } else if (name == "SM") {
    if (first < 1 || second < 1) return Fault("no patches");
    if (auto fault = Grow(static_cast<double>(first) * second)) return fault;
    patches_ += static_cast<double>(first) * second;
  }
  read_.model.deck->geometry.push_back(card);
  return std::nullopt;
}

// The kinds of card that nec2c starts afresh when one follows a card of another kind: a load
// after a source drops the loads before it.
constexpr int kLoadFlow = 3;
constexpr int kSourceFlow = 5;
constexpr int kNetworkFlow = 6;

bool OfFlow(const Card& card, int flow) {
  switch (flow) {
    case kLoadFlow:
      return card.name == "LD";
    case kSourceFlow:
      return card.name == "EX";
    case kNetworkFlow:
      return card.name == "NT" || card.name == "TL";
    default:
      return false;
  }
}

void Reader::Keep(const Card& card, int flow) {
  std::vector<Card>& program = read_.model.deck->program;
  if (flow != flow_) {
    std::erase_if(program, [flow](const Card& kept) { return OfFlow(kept, flow); });
  }
  flow_ = flow;
  program.push_back(card);
}

std::optional<DeckFault> Reader::Program(const Card& card) {
  const std::string& name = card.name;
  if (name == "EN") {
    ended_ = true;
    return std::nullopt;
  }
  if (run_line_ != 0) return Late(card);
  if (name == "RP" || name == "XQ" || name == "NE" || name == "NH") {
    run_line_ = line_;
    read_.pattern = name == "RP";
  } else if (name == "FR") {
    const int count = std::max(card.integers[1], 1);
    if (card.integers[1] < 0 || card.reals[0] <= 0) return Fault("no frequencies to run");
    if (card.integers[1] > kMostDeckFrequencies) {
      return Fault("more than " + std::to_string(kMostDeckFrequencies) + " frequencies");
    }
    read_.sweep = Sweep{card.reals[0], card.reals[1], count};
    read_.multiplied = card.integers[0] == 1;
    flow_ = 1;
  } else if (name == "GN") {
    flow_ = 4;
    read_.model.deck->ground.clear();
    if (card.integers[0] != -1) read_.model.deck->ground.push_back(card);
  } else if (name == "GD") {
    flow_ = 9;
    read_.model.deck->ground.push_back(card);
  } else if (name == "EX") {
    if (card.integers[0] != 0 && card.integers[0] != 5) {
      return Fault("EX type " + std::to_string(card.integers[0]) +
                   " is an incident wave; Zefna's figures need a voltage source (type 0 or 5)");
    }
    Keep(card, kSourceFlow);
  } else if (name == "LD") {
    Keep(card, kLoadFlow);
  } else if (name == "TL" || name == "NT") {
    Keep(card, kNetworkFlow);
  } else if (name == "KH") {
    Keep(card, 1);
  } else if (name == "EK" || name == "PT" || name == "PQ") {
    Keep(card, flow_);
  }
  // CP and PL only ask for more printing or a file of plots: the run does without them.
  return std::nullopt;
}

// A card after the deck's first run. Programs that write decks for their own reading put their
// cards anywhere: in a deck of one run, the cards after it count as if they stood before it (a
// remark says so; nec2c alone would have run without them). Once a second run follows, after a
// card that changes the model, they belong to that run and are not taken.
std::optional<DeckFault> Reader::Late(const Card& card) {
  constexpr std::string_view kChanging[] = {"FR", "LD", "GN", "EX", "NT", "TL", "GD", "EK", "KH"};
  const std::string& name = card.name;
  const auto changing = [&kChanging](const Card& waiting) {
    return Among(kChanging, waiting.name);
  };
  // Runs one after another with nothing changed between them (NH, NE, RP) are one run.
  if (name == "RP" || name == "XQ" || name == "NE" || name == "NH") {
    if (!second_run_ && std::none_of(after_run_.begin(), after_run_.end(), changing)) return {};
    if (!second_run_) {
      for (const Card& waiting : after_run_) {
        if (Among(kChanging, waiting.name)) not_taken_.push_back(waiting.line);
      }
      after_run_.clear();
    }
    second_run_ = true;
  } else if (!second_run_) {
    after_run_.push_back(card);
  } else if (Among(kChanging, name)) {
    not_taken_.push_back(line_);
  }
  return std::nullopt;
}

// Takes the cards after the deck's only run, in their order.
std::optional<DeckFault> Reader::TakeLate() {
  const int run = run_line_;
  run_line_ = 0;
  for (const Card& card : after_run_) {
    line_ = card.line;
    name_ = card.name;
    if (auto fault = Program(card)) return fault;
    late_.push_back(card.line);
  }
  run_line_ = run;
  return std::nullopt;
}

std::optional<DeckFault> Reader::Line(std::string_view line, int number) {
  line_ = number;
  name_ = Upper(line.substr(0, std::min<std::size_t>(line.size(), 2)));
  if (line.size() > kMostLineLength) {
    return Fault("the line is longer than " + std::to_string(kMostLineLength) + " characters");
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7f) return Fault("the line is not text");
  }
  if (ended_ || line.find_first_not_of(" \t") == std::string_view::npos || line[0] == '#' ||
      line[0] == '\'') {
    return std::nullopt;
  }
  if (FieldSeparator(line[0])) {
    name_.clear();
    return Fault("the card does not begin in the first column");
  }
  if (++cards_ > kMostCards) return Fault("more than " + std::to_string(kMostCards) + " cards");
  if (line.size() < 2) return Fault("no card has a one-letter name");
  std::string_view rest = line.substr(2);
  if (name_ == "CM" || name_ == "CE") {
    if (!in_comments_) return std::nullopt;
    if (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
    std::string comment(rest.substr(0, 200));
    for (char& c : comment) {
      if (static_cast<unsigned char>(c) >= 0x80 || c == '\t') c = '?';
    }
    while (!comment.empty() && comment.back() == ' ') comment.pop_back();
    if (name_ == "CM" || !comment.empty()) read_.model.comments.push_back(std::move(comment));
    if (name_ == "CE") in_comments_ = false;
    return std::nullopt;
  }
  in_comments_ = false;
  if (name_ == "SY") {
    auto taken = TakeSymbols(rest, symbols_);
    if (const ExpressionFault* fault = std::get_if<ExpressionFault>(&taken))
      return Fault(fault->why);
    return std::nullopt;
  }
  for (const Refused& refused : kRefusedCards) {
    if (name_ == refused.card) return Fault(std::string(refused.why));
  }
  if (const std::size_t note = rest.find('\''); note != std::string_view::npos) {
    rest = rest.substr(0, note);
  }
  const bool geometry = Among(kGeometryCards, name_);
  const bool program = Among(kProgramCards, name_);
  if (!geometry && !program) return Fault("no card of NEC-2 that nec2c reads");
  if (geometry && in_program_) return Fault("a structure card after GE, which ends the structure");
  if (program && !in_program_) return Fault("a program card before GE, which ends the structure");
  Card card{name_, {}, {}, number};
  // Structure cards have two integers and seven reals, the others four and six.
  if (auto why = ReadFields(rest, geometry ? 2 : 4, geometry ? 7 : 6, symbols_, card)) {
    return Fault(std::move(*why));
  }
  return geometry ? Geometry(card) : Program(card);
}

std::string LineList(const std::vector<int>& lines) {
  std::string list;
  for (std::size_t i = 0; i < lines.size() && i < 8; ++i) {
    list += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
  }
  return list + (lines.size() > 8 ? "..." : "");
}

// The ground the deck's cards give at its first run, as a heading names it.
Ground DeckGround(const std::vector<Card>& cards) {
  if (cards.empty() || cards.front().name != "GN") return {};
  const Card& gn = cards.front();
  if (gn.integers[0] == 1) return {.kind = GroundKind::kPerfect};
  std::string name = "The deck's ground";
  if (gn.integers[1] > 0) name = "Deck's ground, " + std::to_string(gn.integers[1]) + " radials";
  return {GroundKind::kReal, name, gn.reals[0], gn.reals[1]};
}

std::optional<DeckFault> Reader::Finish() {
  if (!in_program_) return DeckFault{0, "", "the deck has no GE card to end its structure"};
  if (Segments() == 0) return DeckFault{0, "", "the deck has no wires"};
  if (auto fault = TakeLate()) return fault;
  Model& model = read_.model;
  model.deck->segments = static_cast<int>(Segments());
  model.deck->comments = model.comments.size();
  std::vector<const Card*> sources;
  for (const Card& card : model.deck->program) {
    if (card.name == "EX") sources.push_back(&card);
  }
  if (sources.empty()) return DeckFault{0, "", "the deck has no voltage source (EX type 0 or 5)"};
  model.feed = {sources.front()->integers[1], sources.front()->integers[2]};
  model.ground = DeckGround(model.deck->ground);
  model.deck->sommerfeld = !model.deck->ground.empty() && model.deck->ground.front().name == "GN" &&
                           model.deck->ground.front().integers[0] == 2;
  if (sources.size() > 1) {
    model.remarks.push_back(
        std::to_string(sources.size()) + " sources: the figures are at the first, tag " +
        std::to_string(model.feed.tag) + " segment " + std::to_string(model.feed.segment));
  }
  if (!late_.empty()) {
    model.remarks.push_back("Taken from after the deck's first run (line " +
                            std::to_string(run_line_) + "): line " + LineList(late_));
  }
  if (!not_taken_.empty()) {
    model.remarks.push_back("Not taken, after the deck's first run (line " +
                            std::to_string(run_line_) + "): line " + LineList(not_taken_));
  }
  return std::nullopt;
}

}  // namespace

std::variant<ReadDeck, DeckFault> ReadNecDeck(std::string_view text, std::string_view file) {
  if (text.size() > kMostDeckBytes) {
    return DeckFault{0, "", "the file is larger than a deck can be (4 MiB)"};
  }
  Reader reader(file);
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (auto fault = reader.Line(line, ++number)) return *fault;
  }
  if (auto fault = reader.Finish()) return *fault;
  return reader.Take();
}

}  // namespace nec
