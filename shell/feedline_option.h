#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "figures/feedline.h"

namespace shell {

// The longest line --feedline takes: a kilometre, more than any run to a shack.
inline constexpr double kLongestFeedlineM = 1000;

// The line that --feedline's value names: TYPE,LENGTH, where TYPE is one of figures::LineKinds
// (in any case, with or without its hyphens: "rg58", "LMR-400") or Z0,VF,K1,K2 for a line of
// one's own (25 to 1000 ohm, a velocity factor above 0 and at most 1, and the loss in dB per 100
// ft as K1 sqrt(MHz) + K2 MHz, neither below 0), and LENGTH is a number above 0 with its unit and
// no blank, "30m" or "100ft", up to kLongestFeedlineM. Otherwise the refusal, a whole sentence
// that lists the kinds where the kind is unknown.
std::variant<figures::Feedline, std::string> ParseFeedline(std::string_view text);

}  // namespace shell
