#include "nec/card_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "console/quoted.h"

namespace nec {

namespace {

using console::Quoted;

// The words of a card after its name, split at blanks, tabs and commas; two commas in a row
// leave an empty word, a blank field.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t position = 0;
  bool after_comma = false;
  while (position < text.size()) {
    const char c = text[position];
    if (c == ',') {
      if (after_comma) words.emplace_back();
      after_comma = true;
      ++position;
    } else if (FieldSeparator(c)) {
      ++position;
    } else {
      const std::size_t start = position;
      while (position < text.size() && !FieldSeparator(text[position])) ++position;
      words.push_back(text.substr(start, position - start));
      after_comma = false;
    }
  }
  return words;
}

// A plain number, with E or D before its exponent.
std::optional<double> PlainNumber(std::string_view word) {
  std::string text(word);
  std::replace(text.begin(), text.end(), 'd', 'e');
  std::replace(text.begin(), text.end(), 'D', 'e');
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ptr != text.data() + text.size()) return std::nullopt;
  if (result.ec == std::errc::result_out_of_range) return HUGE_VAL;
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

std::optional<std::string> Value(std::string_view word, bool whole, const Symbols& symbols,
                                 double& value) {
  if (word.empty()) {
    value = 0;
    return std::nullopt;
  }
  if (std::optional<double> plain = PlainNumber(word)) {
    value = *plain;
  } else {
    auto evaluated = Evaluate(word, symbols);
    if (const ExpressionFault* fault = std::get_if<ExpressionFault>(&evaluated)) {
      return Quoted(word.substr(0, 40)) + " is not a number: " + fault->why;
    }
    value = std::get<double>(evaluated);
  }
  if (!std::isfinite(value)) return Quoted(word) + " is not a finite number";
  if (whole && (value != std::trunc(value) || std::fabs(value) > 1e9)) {
    return Quoted(word) + " is no whole number for an integer field";
  }
  return std::nullopt;
}

// The card images' columns after the name (column 3 on): 3 and 5 for the first two integers,
// then for the structure's cards seven reals of ten, for the others two integers of five and
// six reals of ten.
std::optional<std::string> FixedFields(std::string_view rest, std::size_t integers,
                                       std::size_t reals, const Symbols& symbols, Card& card) {
  std::vector<std::size_t> widths = {3, 5, 5, 5};
  widths.resize(integers);
  widths.insert(widths.end(), reals, 10);
  if (rest.size() > 78) return "its fields are neither separated nor in their columns";
  std::size_t column = 0;
  for (std::size_t i = 0; i < widths.size() && column < rest.size(); ++i) {
    std::string_view field = rest.substr(column, widths[i]);
    column += widths[i];
    while (!field.empty() && FieldSeparator(field.front())) field.remove_prefix(1);
    while (!field.empty() && FieldSeparator(field.back())) field.remove_suffix(1);
    double value = 0;
    if (auto fault = Value(field, i < integers, symbols, value)) return fault;
    if (i < integers) {
      card.integers[i] = static_cast<int>(value);
    } else {
      card.reals[i - integers] = value;
    }
  }
  return std::nullopt;
}

}  // namespace

bool FieldSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

std::optional<std::string> ReadFields(std::string_view rest, std::size_t integers,
                                      std::size_t reals, const Symbols& symbols, Card& card) {
  card.integers.assign(integers, 0);
  card.reals.assign(reals, 0);
  if (!rest.empty() && !FieldSeparator(rest[0]))
    return FixedFields(rest, integers, reals, symbols, card);
  const std::vector<std::string_view> words = Words(rest);
  if (words.size() > integers + reals) {
    return "it has " + std::to_string(words.size()) + " fields; a " + card.name + " card has " +
           std::to_string(integers + reals);
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    double value = 0;
    if (auto fault = Value(words[i], i < integers, symbols, value)) {
      // A line of the old card images may have fields that touch; read it by its columns.
      if (rest.size() <= 80 && rest.find(',') == std::string_view::npos &&
          !FixedFields(rest, integers, reals, symbols, card)) {
        return std::nullopt;
      }
      return fault;
    }
    if (i < integers) {
      card.integers[i] = static_cast<int>(value);
    } else {
      card.reals[i - integers] = value;
    }
  }
  return std::nullopt;
}

}  // namespace nec
