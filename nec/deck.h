#pragma once

#include <string>

#include "nec/model.h"

namespace nec {

// The NEC-2 input deck of `model`: CM/CE comment cards, GW wires, GE, GN, LD, TL, EX, then the
// sweep (FR, XQ) and the pattern (FR, RP), and EN. Integers are written bare and reals with a
// decimal point; every line ends with "\n".
std::string Deck(const Model& model);

}  // namespace nec
