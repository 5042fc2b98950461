#pragma once

#include <string>

#include "nec/model.h"

namespace nec {

// The NEC-2 input deck of `model`: CM/CE comment cards, GW wires, GE, GN, LD, TL, EX, then the
// sweep (FR, XQ) and the pattern (FR, RP), and EN. Integers are written bare and reals with a
// decimal point (seven significant digits: 1 is "1.0", 5.8e7 is "5.8E+07"); every line ends with
// "\n". A comment longer than 75 characters is continued on further CM cards, so that no card is
// longer than 78. GE is 1 when a wire ends at z = 0 over a ground, 0 otherwise.
std::string Deck(const Model& model);

}  // namespace nec
