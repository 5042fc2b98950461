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

void AppendGround(std::string& deck, const Model& model) {
  // With a ground, wires that end on it are joined to it; a flag other than 0 without a ground
  // card would stand for a perfect ground, so free space always has 0.
  const bool joined = model.ground.kind != GroundKind::kFree && TouchesGround(model);
  Card("GE").Int(joined ? 1 : 0).AppendTo(deck);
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

void AppendRun(std::string& deck, const Model& model) {
  Card("EX")
      .Int(0)
      .Int(model.feed.tag)
      .Int(model.feed.segment)
      .Int(0)
      .Float(1)
      .Float(0)
      .AppendTo(deck);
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

}  // namespace

std::string Deck(const Model& model) {
  std::string deck;
  for (const std::string& comment : model.comments) AppendComment(deck, comment);
  deck += "CE\n";
  int tag = 0;
  for (const Wire& wire : model.wires) {
    Card("GW")
        .Int(++tag)
        .Int(wire.segments)
        .Float(wire.from.x_m)
        .Float(wire.from.y_m)
        .Float(wire.from.z_m)
        .Float(wire.to.x_m)
        .Float(wire.to.y_m)
        .Float(wire.to.z_m)
        .Float(wire.radius_m)
        .AppendTo(deck);
  }
  AppendGround(deck, model);
  AppendLoadsAndLines(deck, model);
  AppendRun(deck, model);
  deck += "EN\n";
  return deck;
}

}  // namespace nec
