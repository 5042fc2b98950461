#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "console/console.h"

namespace console {

// The frequency of the design being computed, in MHz, and its free-space wavelength in metres
// (300 / DesignFrequency). Every design sets both before it shows them.
extern double DesignFrequency;
extern double Wavelength;

inline constexpr std::string_view kNotANumber = " Entry error!  Not a number";
inline constexpr std::string_view kOutOfRange = " Entry error!  Out of range";

void WriteLine(Console& console, std::string_view line);
void WriteLines(Console& console, std::span<const std::string_view> lines);

// The beep sounds on every refused entry.
void Beep(Console& console);
// A blue screen, cleared, the cursor at the top left.
void NewScreen(Console& console);
// An empty line, " Zefna v" and the version (" Zefna v1.5"), an empty line.
void ShowTitle(Console& console);
// An empty line, the frequency and the wavelength lines (3:3), an empty line.
void ShowFreqLambda(Console& console);
// The two "<enter>" waits: an empty line, the prompt, and one input line discarded.
void WaitMainMenu(Console& console);
void WaitMoreData(Console& console);

// Beep, the message line and an empty line: how most prompts refuse an entry before they ask again.
void RefuseEntry(Console& console, std::string_view message);

// Writes `prompt` and reads one real from the next line that holds anything, discarding the rest
// of that line. A run that is not a real, or one beyond the range of double, is refused with
// kNotANumber or kOutOfRange (beep, message, empty line) and the prompt is written again, so
// only a finite value is returned.
double ReadRealLine(Console& console, std::string_view prompt);

// Reads one whole number from the next line that holds anything, discarding the rest of that
// line. A run that is not a whole number, or one outside the signed 16-bit range, names no choice:
// nullopt.
std::optional<std::int16_t> ReadIntegerLine(Console& console);

// Whether every number a design's result screens would write is finite for this frequency.
using FiniteCheck = std::function<bool(double frequency_mhz)>;
bool AllFinite(std::initializer_list<double> values);

namespace finite_detail {

// Converts to double and to nothing else, so brace initialisation counts how many doubles a
// struct takes: an array of doubles counts one for each element, any other kind of field stops
// the count.
struct AnyDouble {
  operator double() const;
};

template <class Result, class... Given>
constexpr std::size_t DoubleCount() {
  if constexpr (requires { Result{Given{}..., AnyDouble{}}; }) {
    return DoubleCount<Result, Given..., AnyDouble>();
  } else {
    return sizeof...(Given);
  }
}

}  // namespace finite_detail

// Whether every value of a design's result struct is finite. The struct holds doubles only
// (arrays of doubles too), so it is read whole as an array of doubles and no list of its fields
// has to be kept in step with it: a field added to the struct is checked at once.
template <class Result>
bool AllFinite(const Result& result) {
  constexpr std::size_t kCount = sizeof(Result) / sizeof(double);
  static_assert(std::is_aggregate_v<Result> && finite_detail::DoubleCount<Result>() == kCount &&
                    kCount * sizeof(double) == sizeof(Result),
                "a result struct holds doubles and nothing else");
  for (const double value : std::bit_cast<std::array<double, kCount>>(result)) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

// Why the standard design-frequency entry refuses a value, its first failing check, or nullopt when
// it is accepted; ReadDesignFrequency below makes these checks.
std::optional<std::string_view> DesignFrequencyRefusal(double frequency_mhz,
                                                       const FiniteCheck& finite);

// The standard design-frequency entry: " Enter design frequency <mhz>: ", read into
// DesignFrequency, refused with " Entry error!  Must be < 30" when not below 30 (checked first, so
// a value gets one message), " Entry error!  Must be > 0" when not above 0, and kOutOfRange when
// `finite` says the results would overflow; asked again until accepted.
double ReadDesignFrequency(Console& console, const FiniteCheck& finite);

}  // namespace console
