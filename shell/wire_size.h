#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "antennas/design_model.h"

namespace shell {

// The thinnest wire --wire takes, as a diameter: finer than any an antenna is built of (#40 is
// 0.08 mm), where the engine's numbers would mean nothing.
inline constexpr double kThinnestWireM = 0.01e-3;

// The wire that --wire's value names: a diameter and its unit with no blank between them, "2mm",
// "0.08in", or an American gauge, "12awg" (units in any case). The wire is named for the deck as
// it was given ("2 mm", "0.08 in", "#12"). Otherwise the refusal, a whole sentence: a number
// that is missing, not finite, zero or negative, a unit that is missing or unknown, a gauge that
// is not a whole number from 0 to 40, a diameter under kThinnestWireM. Whether the wire is
// thinner than the model allows is known only once the model is built.
std::variant<antennas::WireSize, std::string> ParseWire(std::string_view text);

}  // namespace shell
