#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "nec/model.h"

namespace nec {

// Why a deck cannot be run: its line (0 for the deck as a whole), the card's name there ("GF")
// and why, in one sentence.
struct DeckFault {
  int line = 0;
  std::string card;
  std::string why;
};

// What a deck may be at most, so that no deck from elsewhere holds the reader or the engine for
// long: its size, a line, its cards, the wire segments and patches of its structure (copies by
// GM, GR and GX included), and the frequencies of an FR card (as many as --sweep takes).
inline constexpr std::size_t kMostDeckBytes = 4 << 20;
inline constexpr std::size_t kMostLineLength = 1000;
inline constexpr int kMostCards = 20000;
inline constexpr int kMostDeckSegments = 5000;
inline constexpr int kMostDeckFrequencies = 2001;

// What a read deck says besides its cards: its first FR sweep (a multiplicative one is kept as
// its first frequency and count, `multiplied`), and the remarks on what of the deck is not taken.
struct ReadDeck {
  Model model;
  std::optional<Sweep> sweep;
  bool multiplied = false;
  bool pattern = false;  // whether the deck asks for a radiation pattern (RP)
};

// Reads the NEC-2 deck `text`, written elsewhere, into a model whose `deck` holds its cards.
//
// A card is its two-letter name in the first column and its fields, separated by blanks, tabs or
// commas (two commas in a row leave a blank field, which is 0); a line that has no separator
// after its name is read in the fixed columns of the card images (the integers in columns 3-5,
// 6-10, then 11-15 and 16-20 or the reals from 11, ten columns each), blank columns being 0.
// Empty lines and lines that begin with # are skipped, and so is what follows an apostrophe on a
// card. SY cards set symbols (nec/symbols.h) that later cards' fields may use.
//
// The deck's comments (CM, CE) become the model's comments; the geometry cards up to GE and the
// program cards before the deck's first run (RP, XQ, NE or NH) are kept; the first FR gives the
// sweep; the ground is the GN and GD in force at that run. Cards that change the model after it
// are not taken, and a remark says which. Refused: a card nec2c does not read, GF (a stored
// structure), WG, NX, an xnec2c extension (GS on a range of tags, ZO), an EX that is no voltage
// source, a deck without one, a field that is not a number, an integer field that is not whole
// or out of range, a value that is not finite, and the limits above.
std::variant<ReadDeck, DeckFault> ReadNecDeck(std::string_view text, std::string_view file);

}  // namespace nec
