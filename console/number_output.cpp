#include "console/number_output.h"

#include <cmath>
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

void AppendFixed(std::string& out, double value, int width, int decimals) {
  const std::size_t start = out.size();
  if (std::signbit(value) && value != 0) out.push_back('-');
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

std::string FeetAndMetres(double feet) {
  std::string out;
  AppendFixed(out, feet, 3, 2);
  out += " ft  <";
  AppendFixed(out, FeetToMetres(feet), 3, 2);
  out += " m>";
  return out;
}

}  // namespace console
