#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nec/model.h"
#include "nec/symbols.h"

namespace nec {

// Whether a character parts the fields of a card: a blank, a tab, a comma (or a line's CR).
bool FieldSeparator(char c);

// Reads the fields of a card, the text after its two-letter name, into `card`: `integers` whole
// numbers and then `reals`, each missing one 0. The fields are separated by blanks, tabs or
// commas (two commas in a row leave a blank field), or, where the text does not begin with a
// separator or a field will not read, stand in the fixed columns of the card images: 3 and 5
// for the first two integers, 5 and 5 for two more, then ten for each real. A field is a number
// (with E or D before its exponent) or an SY expression of `symbols`. Nullopt, or why the
// fields cannot be read ("\"1.5\" is no whole number for an integer field").
std::optional<std::string> ReadFields(std::string_view text, std::size_t integers,
                                      std::size_t reals, const Symbols& symbols, Card& card);

}  // namespace nec
