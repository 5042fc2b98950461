#include "nec/deck.h"

#include <array>
#include <charconv>
#include <string_view>

#include "nec/geometry.h"

namespace nec {

namespace {

constexpr std::size_t kCommentWidth = 75;  // "CM " and 75 characters make a 78-character card

// A real with seven significant digits, always with a decimal point, so that no reader takes it
// for an integer field: Real(1) is "1.0", Real(5.8e7) is "5.8E+07", Real(-0.0) is "0.0". With
// `exact`, as many digits as give the value back exactly: Real(0.1 / 0.72, true) is
// "0.1388888888888889", where seven digits would make each step of a sweep 1.1e-8 MHz too long and
// a sweep split over several runs meet other frequencies than one run of the whole (and a
// pattern split by azimuth, other directions).
std::string Real(double value, bool exact = false) {
  if (value == 0) value = 0;  // no minus sign on a negative zero
  std::array<char, 32> buffer{};
  const auto result = exact ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, 7);
  std::string text(buffer.data(), result.ptr);
  const std::size_t exponent = text.find('e');
  if (text.find('.') == std::string::npos) {
    text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
  }
  if (exponent != std::string::npos) text[text.find('e')] = 'E';
  return text;
}

class Card {
 public:
  explicit Card(std::string_view name) : text_(name) {}
  Card& Int(int value) {
    text_ += ' ';
    text_ += std::to_string(value);
    return *this;
  }
  Card& Float(double value) {
    text_ += ' ';
    text_ += Real(value);
    return *this;
  }
  Card& Exact(double value) {
    text_ += ' ';
    text_ += Real(value, true);
    return *this;
  }
  Card& Digits(double value, int digits) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, digits - 1);
    text_ += ' ';
    text_.append(buffer.data(), result.ptr);
    return *this;
  }
  std::size_t Size() const { return text_.size(); }
  void AppendTo(std::string& deck) const {
    deck += text_;
    deck += '\n';
  }

 private:
  std::string text_;
};

// A comment longer than a card holds goes on as many cards as it needs, broken at the last blank
// that fits, or within a word that is longer than a whole card.
void AppendComment(std::string& deck, std::string_view comment) {
  do {
    std::size_t take = comment.size();
    std::size_t skip = 0;
    if (take > kCommentWidth) {
      const std::size_t blank = comment.rfind(' ', kCommentWidth);
      take = blank == std::string_view::npos || blank == 0 ? kCommentWidth : blank;
      skip = blank == take ? 1 : 0;
    }
    deck += take == 0 ? "CM" : "CM ";
    deck += comment.substr(0, take);
    deck += '\n';
    comment.remove_prefix(take + skip);
  } while (!comment.empty());
}

void AppendGroundCard(std::string& deck, const Model& model);

void AppendGround(std::string& deck, const Model& model) {
  // With a ground, wires that end on it are joined to it; a flag other than 0 without a ground
  // card would stand for a perfect ground, so free space always has 0.
  const bool joined = model.ground.kind != GroundKind::kFree && TouchesGround(model);
  Card("GE").Int(joined ? 1 : 0).AppendTo(deck);
  AppendGroundCard(deck, model);
}

void AppendGroundCard(std::string& deck, const Model& model) {
  switch (model.ground.kind) {
    case GroundKind::kFree:
      break;
    case GroundKind::kPerfect:
      Card("GN").Int(1).AppendTo(deck);
      break;
    case GroundKind::kReal:
      Card("GN")
          .Int(2)
          .Int(0)
          .Int(0)
          .Int(0)
          .Float(model.ground.relative_permittivity)
          .Float(model.ground.conductivity_s_per_m)
          .AppendTo(deck);
      break;
  }
}

void AppendLoadsAndLines(std::string& deck, const Model& model) {
  Card("LD").Int(5).Int(0).Int(0).Int(0).Float(model.wire_conductivity_s_per_m).AppendTo(deck);
  for (const Load& load : model.loads) {
    Card("LD")
        .Int(4)
        .Int(load.tag)
        .Int(load.segment)
        .Int(load.segment)
        .Float(load.resistance_ohm)
        .Float(load.reactance_ohm)
        .AppendTo(deck);
  }
  for (const Line& line : model.lines) {
    Card("TL")
        .Int(line.tag1)
        .Int(line.segment1)
        .Int(line.tag2)
        .Int(line.segment2)
        .Float(line.impedance_ohm)
        .Float(line.length_m)
        .Float(0)
        .Float(0)
        .Float(0)
        .Float(0)
        .AppendTo(deck);
  }
}

void AppendFeed(std::string& deck, const Model& model) {
  Card("EX")
      .Int(0)
      .Int(model.feed.tag)
      .Int(model.feed.segment)
      .Int(0)
      .Float(1)
      .Float(0)
      .AppendTo(deck);
}

void AppendRun(std::string& deck, const Model& model) {
  if (model.sweep) {
    const Sweep& sweep = *model.sweep;
    Card("FR")
        .Int(0)
        .Int(sweep.count)
        .Int(0)
        .Int(0)
        .Exact(sweep.first_mhz)
        .Exact(sweep.step_mhz)
        .AppendTo(deck);
    Card("XQ").Int(0).AppendTo(deck);
  }
  if (model.pattern) {
    const Pattern& pattern = *model.pattern;
    Card("FR").Int(0).Int(1).Int(0).Int(0).Float(pattern.frequency_mhz).Float(0).AppendTo(deck);
    // 1000: vertical and horizontal power gains and their total, in dBi.
    Card("RP")
        .Int(0)
        .Int(pattern.theta_count)
        .Int(pattern.phi_count)
        .Int(1000)
        .Exact(pattern.theta_first_degrees)
        .Exact(pattern.phi_first_degrees)
        .Exact(pattern.theta_step_degrees)
        .Exact(pattern.phi_step_degrees)
        .AppendTo(deck);
  }
}

Point Along(const Wire& wire, double length_m) {
  const double share = length_m / Length(wire);
  return {wire.from.x_m + (wire.to.x_m - wire.from.x_m) * share,
          wire.from.y_m + (wire.to.y_m - wire.from.y_m) * share,
          wire.from.z_m + (wire.to.z_m - wire.from.z_m) * share};
}

// One GW card; a tapered one has radius 0 and its GC card after it, with the ratio of each
// segment to the one before and the radius at both ends.
void AppendPiece(std::string& deck, int tag, int segments, Point from, Point to, double radius_m,
                 double ratio = 1) {
  Card("GW")
      .Int(tag)
      .Int(segments)
      .Float(from.x_m)
      .Float(from.y_m)
      .Float(from.z_m)
      .Float(to.x_m)
      .Float(to.y_m)
      .Float(to.z_m)
      .Float(ratio == 1 ? radius_m : 0)
      .AppendTo(deck);
  if (ratio != 1)
    Card("GC").Int(0).Int(0).Float(ratio).Float(radius_m).Float(radius_m).AppendTo(deck);
}

// A wire with tapered ends is three pieces of one tag, in order from its first end: the engine
// counts a tag's segments across them.
void AppendWire(std::string& deck, int tag, const Wire& wire) {
  const Point middle_from = Along(wire, wire.from_taper.length_m);
  const Point middle_to = Along(wire, Length(wire) - wire.to_taper.length_m);
  if (wire.from_taper.segments > 0) {
    AppendPiece(deck, tag, wire.from_taper.segments, wire.from, middle_from, wire.radius_m,
                wire.from_taper.ratio);
  }
  const int middle = wire.segments - wire.from_taper.segments - wire.to_taper.segments;
  AppendPiece(deck, tag, middle, wire.from_taper.segments > 0 ? middle_from : wire.from,
              wire.to_taper.segments > 0 ? middle_to : wire.to, wire.radius_m);
  if (wire.to_taper.segments > 0) {
    AppendPiece(deck, tag, wire.to_taper.segments, middle_to, wire.to, wire.radius_m,
                1 / wire.to_taper.ratio);
  }
}

// The engine reads at most this many characters of a line.
constexpr std::size_t kLongestCard = 132;

// A card read from elsewhere, every field of it, the reals as exactly as the line allows: as
// many digits as give each value back, or ten where that would make the card too long for the
// engine (a value an SY expression computed can take seventeen).
void AppendReadCard(std::string& deck, const nec::Card& read) {
  Card exact(read.name);
  Card shorter(read.name);
  for (const int value : read.integers) {
    exact.Int(value);
    shorter.Int(value);
  }
  for (const double value : read.reals) {
    exact.Exact(value);
    shorter.Digits(value, 10);
  }
  (exact.Size() <= kLongestCard ? exact : shorter).AppendTo(deck);
}

// The deck's own cards, its ground the model's where it has no ground cards of its own left, and
// the model's run.
void AppendReadDeck(std::string& deck, const Model& model) {
  const DeckCards& cards = *model.deck;
  for (const nec::Card& card : cards.geometry) AppendReadCard(deck, card);
  Card("GE").Int(cards.ground_flag).AppendTo(deck);
  for (const nec::Card& card : cards.ground) AppendReadCard(deck, card);
  if (cards.ground.empty()) AppendGroundCard(deck, model);
  for (const nec::Card& card : cards.program) AppendReadCard(deck, card);
  AppendRun(deck, model);
}

}  // namespace

std::string Deck(const Model& model) {
  std::string deck;
  for (const std::string& comment : model.comments) AppendComment(deck, comment);
  deck += "CE\n";
  if (model.deck) {
    AppendReadDeck(deck, model);
    deck += "EN\n";
    return deck;
  }
  int tag = 0;
  for (const Wire& wire : model.wires) AppendWire(deck, wire.continues ? tag : ++tag, wire);
  AppendGround(deck, model);
  AppendLoadsAndLines(deck, model);
  AppendFeed(deck, model);
  AppendRun(deck, model);
  deck += "EN\n";
  return deck;
}

}  // namespace nec
