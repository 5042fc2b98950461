#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace nec {

// The SY symbols of a deck, by name as written (names are matched without regard to case).
using Symbols = std::map<std::string, double>;

// Why an expression has no value: one sentence ("unknown symbol \"len\"").
struct ExpressionFault {
  std::string why;
};

// The value of an SY expression: numbers (12, 0.5, 1.5E-3), symbols, + - * / ^ (^ binds
// tightest and to the right, -2^2 is -4), parentheses, and the functions sqr and sqrt (square
// root), abs, exp, log (natural), log10, int (toward zero), and sin, cos, tan, atn and atan in
// degrees, as a deck's angles are; pi is 3.14159... "len/2*0.97" with len = 10 is 4.85. A value
// that is not finite (1/0, sqr(-1)), nesting deeper than kMostNesting, or an expression longer
// than kMostExpression characters is a fault.
inline constexpr int kMostNesting = 64;
inline constexpr std::size_t kMostExpression = 1000;
std::variant<double, ExpressionFault> Evaluate(std::string_view expression, const Symbols& symbols);

// Takes an SY card's text after "SY": one or more NAME=EXPRESSION, separated by commas, each
// evaluated in turn (a later one may use an earlier one), into `symbols`. A text after an
// apostrophe or an exclamation mark is a note and is skipped.
std::variant<std::monostate, ExpressionFault> TakeSymbols(std::string_view text, Symbols& symbols);

}  // namespace nec
