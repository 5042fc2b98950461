#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace console {

// The number of a typed line: the run of characters after any leading blanks and tabs, up to the
// next blank, tab or the end of the line. Empty when the line holds no number at all.
std::string_view FirstToken(std::string_view line);

// A real is an optional sign, digits with an optional decimal point (the digits on one side of it
// may be left out, not on both) and an optional exponent: E or e, an optional sign and digits.
// "7.", ".7", "+7" and "7E0" are reals; "inf", "1,5", "1e", "." and "0x10" are not. A real beyond
// the range of double is kOutOfRange; one too small to represent reads as the nearest double.
struct RealReading {
  enum class Status { kOk, kNotANumber, kOutOfRange };
  Status status;
  double value = 0;
};
RealReading ParseReal(std::string_view token);

// A whole number is an optional sign and decimal digits, or an optional sign, "$" and hexadecimal
// digits, within the signed 32-bit range: "007", "+7", "$7F" and "-$10" are whole numbers; "7.",
// "$" and "7e0" are not.
std::optional<std::int32_t> ParseWhole(std::string_view token);

}  // namespace console
