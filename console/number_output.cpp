#include "console/number_output.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace console {

namespace {

// True when `value` lies exactly halfway between two neighbours of `decimals` decimals: then
// value * 2 * 10^decimals, which is value * 2^(decimals+1) * 5^decimals, is an odd whole number,
// and since 5^decimals is odd that holds when value * 2^(decimals+1) is odd.
bool IsExactTie(double value, int decimals) {
  const double scaled = std::ldexp(std::fabs(value), decimals + 1);
  return scaled < 0x1p53 && scaled == std::floor(scaled) && std::fmod(scaled, 2) == 1;
}

// Appends |value| in fixed notation with `decimals` decimals, as printf rounds it: exactly, to
// nearest, ties to even.
void AppendMagnitude(std::string& out, double value, int decimals) {
  const double magnitude = std::fabs(value);
  char small[64];
  const int size = std::snprintf(small, sizeof small, "%.*f", decimals, magnitude);
  if (size < static_cast<int>(sizeof small)) {
    out.append(small, static_cast<std::size_t>(size));
    return;
  }
  std::vector<char> large(static_cast<std::size_t>(size) + 1);
  std::snprintf(large.data(), large.size(), "%.*f", decimals, magnitude);
  out.append(large.data(), static_cast<std::size_t>(size));
}

// Adds one unit in the last place to the digits from `start` on ("9.99" becomes "10.00").
void IncrementDigits(std::string& out, std::size_t start) {
  std::size_t at = out.size();
  while (at > start) {
    --at;
    if (out[at] == '.') continue;
    if (out[at] != '9') {
      ++out[at];
      return;
    }
    out[at] = '0';
  }
  out.insert(start, 1, '1');
}

}  // namespace

namespace rounding_paths {

// A magnitude below 2^53 with at most 3 decimals is m * 2^e exactly, so magnitude * 10^decimals
// = m * 10^decimals * 2^e stays below 2^63 and is rounded in whole numbers, a remainder of one
// half or more going up (away from zero). False when the value is out of this range.
bool AppendExactly(std::string& out, double magnitude, int decimals) {
  constexpr std::uint64_t kPowers[] = {1, 10, 100, 1000};
  if (decimals < 0 || decimals > 3 || !(magnitude < 0x1p53)) return false;
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  const std::uint64_t scaled = mantissa * kPowers[decimals];
  std::uint64_t rounded = 0;
  if (exponent >= 0) {
    rounded = scaled << exponent;
  } else if (exponent > -64) {
    const int shift = -exponent;
    rounded = scaled >> shift;
    const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
    if (remainder >= (std::uint64_t{1} << (shift - 1))) ++rounded;
  }
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  } while (rounded != 0 || count <= decimals);
  while (count > 0) {
    out.push_back(digits[--count]);
    if (count == decimals && decimals > 0) out.push_back('.');
  }
  return true;
}

// Through printf, which writes the exact binary value correctly rounded, ties to even; an exact
// tie is mended to go away from zero.
void AppendByPrintf(std::string& out, double value, int decimals) {
  const std::size_t digits = out.size();
  if (IsExactTie(value, decimals)) {
    // The tie has exactly one decimal more, a 5: drop it and round the rest away from zero.
    AppendMagnitude(out, value, decimals + 1);
    out.pop_back();
    if (decimals == 0) out.pop_back();
    IncrementDigits(out, digits);
  } else {
    AppendMagnitude(out, value, decimals);
  }
}

}  // namespace rounding_paths

void AppendFixed(std::string& out, double value, int width, int decimals) {
  const std::size_t start = out.size();
  if (std::signbit(value) && value != 0) out.push_back('-');
  // The common case goes without printf; any other finite value through it.
  if (!rounding_paths::AppendExactly(out, std::fabs(value), decimals)) {
    rounding_paths::AppendByPrintf(out, value, decimals);
  }
  const std::size_t written = out.size() - start;
  if (written < static_cast<std::size_t>(width)) {
    out.insert(start, static_cast<std::size_t>(width) - written, ' ');
  }
}

std::string FormatFixed(double value, int width, int decimals) {
  std::string out;
  AppendFixed(out, value, width, decimals);
  return out;
}

double FeetToMetres(double feet) { return feet / 3.28; }

std::string FeetAndMetres(double feet, double metres, Fixed feet_as, Fixed metres_as) {
  std::string out;
  AppendFixed(out, feet, feet_as.width, feet_as.decimals);
  out += " ft  <";
  AppendFixed(out, metres, metres_as.width, metres_as.decimals);
  out += " m>";
  return out;
}

std::string FeetAndMetres(double feet, Fixed as) {
  return FeetAndMetres(feet, FeetToMetres(feet), as, as);
}

}  // namespace console
