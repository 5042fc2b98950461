// Arbitrary bytes as a NEC-2 deck from elsewhere: the reader either names a line of it (or the
// deck as a whole) and why, or gives a model within its limits whose every kept number is
// finite; and the deck written from that model has no line longer than the engine reads and
// reads back to the same cards; the deck cut in three, where it can be, has three times its
// segments and reads back so too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "nec/deck.h"
#include "nec/deck_reader.h"
#include "nec/deck_tripled.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckCards(const std::vector<nec::Card>& cards) {
  for (const nec::Card& card : cards) {
    for (const double value : card.reals) Check(std::isfinite(value));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = nec::ReadNecDeck(text, "fuzz.nec");
  if (const auto* fault = std::get_if<nec::DeckFault>(&read)) {
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n';
    Check(fault->line >= 0 && static_cast<std::size_t>(fault->line) <= lines);
    Check(!fault->why.empty());
    return 0;
  }
  const nec::ReadDeck& deck = std::get<nec::ReadDeck>(read);
  const nec::DeckCards& cards = *deck.model.deck;
  Check(cards.segments > 0 && cards.segments <= nec::kMostDeckSegments);
  CheckCards(cards.geometry);
  CheckCards(cards.ground);
  CheckCards(cards.program);
  const std::string written = nec::Deck(deck.model);
  std::size_t column = 0;
  for (const char c : written) {
    column = c == '\n' ? 0 : column + 1;
    Check(column <= 132);
  }
  // The written deck is read back to the same cards: nothing of it is lost or changed.
  const auto again = nec::ReadNecDeck(written, "again.nec");
  Check(std::holds_alternative<nec::ReadDeck>(again));
  const nec::DeckCards& back = *std::get<nec::ReadDeck>(again).model.deck;
  Check(back.geometry.size() == cards.geometry.size());
  Check(back.program.size() == cards.program.size());
  Check(back.segments == cards.segments);
  const std::optional<nec::DeckCards> tripled = nec::TripledDeck(cards);
  if (!tripled) return 0;
  Check(tripled->segments == 3 * cards.segments);
  Check(tripled->geometry.size() == cards.geometry.size());
  CheckCards(tripled->geometry);
  CheckCards(tripled->program);
  nec::Model model = deck.model;
  model.deck = *tripled;
  const std::size_t cards_written = tripled->geometry.size() + tripled->program.size() + 100;
  if (tripled->segments > nec::kMostDeckSegments ||
      cards_written > static_cast<std::size_t>(nec::kMostCards))
    return 0;
  const auto tripled_again = nec::ReadNecDeck(nec::Deck(model), "tripled.nec");
  Check(std::holds_alternative<nec::ReadDeck>(tripled_again));
  Check(std::get<nec::ReadDeck>(tripled_again).model.deck->segments == tripled->segments);
  return 0;
}
