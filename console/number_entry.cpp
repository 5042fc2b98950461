#include "console/number_entry.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace console {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// True when the whole token is a real by the grammar above.
bool IsReal(std::string_view token) {
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < token.size() && IsDigit(token[at])) ++at;
    return at - from;
  };
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
  std::size_t mantissa = digits();
  if (at < token.size() && token[at] == '.') {
    ++at;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    if (digits() == 0) return false;
  }
  return at == token.size();
}

}  // namespace

std::string_view FirstToken(std::string_view line) {
  std::size_t from = 0;
  while (from < line.size() && IsBlank(line[from])) ++from;
  std::size_t to = from;
  while (to < line.size() && !IsBlank(line[to])) ++to;
  return line.substr(from, to - from);
}

RealReading ParseReal(std::string_view token) {
  if (!IsReal(token)) return {RealReading::Status::kNotANumber};
  // The grammar leaves nothing for strtod to read differently; it rounds correctly to nearest.
  const std::string text(token);
  const double value = std::strtod(text.c_str(), nullptr);
  if (std::isinf(value)) return {RealReading::Status::kOutOfRange};
  return {RealReading::Status::kOk, value};
}

std::optional<std::int32_t> ParseWhole(std::string_view token) {
  std::size_t at = 0;
  bool negative = false;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
    negative = token[at] == '-';
    ++at;
  }
  int base = 10;
  if (at < token.size() && token[at] == '$') {
    base = 16;
    ++at;
  }
  if (at == token.size()) return std::nullopt;
  // Up to 2^31 in magnitude; anything past that is out of the 32-bit range either way.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (; at < token.size(); ++at) {
    const int digit =
        base == 16 ? HexDigit(token[at]) : (IsDigit(token[at]) ? token[at] - '0' : -1);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > kLimit) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value >= kLimit) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace console
