#include "utilities/lcf.h"

#include <cmath>
#include <string>
#include <string_view>

#include "console/number_output.h"
#include "console/operations.h"
#include "utilities/sub_menu.h"

namespace utilities {

namespace {

// clang-format off
constexpr std::string_view kMenuLines[] = {
    " L C F Calculations",
    "",
    " <1>  Find L from C and F",
    " <2>  Find C from L and F",
    " <3>  Find F from L and C",
    " <9>  Return to Main Menu",
    "",
};
// clang-format on

constexpr SubMenuChoice kMenuChoices[] = {
    {1, console::Make<FindLFromCF>},
    {2, console::Make<FindCFromLF>},
    {3, console::Make<FindFFromLC>},
};

// The two refusals of a value that is not above 0 differ: the second one starts in the first
// column. Neither has an empty line after it.
constexpr std::string_view kFirstNotPositive = " Entry error!  Must be > 0";
constexpr std::string_view kSecondNotPositive = "Entry error!  Must be > 0";

// Every computed quantity falls as the second value grows, and this one is still finite in every
// working unit: a first value that gives no finite result with it gives none with any.
constexpr double kLargestHelpfulSecond = 1e300;

// One result line: label, value as width:decimals, unit.
struct QuantityLine {
  std::string_view label;
  double Resonance::*value;
  int width;
  int decimals;
  std::string_view unit;
};

// clang-format off
constexpr QuantityLine kInductanceLine =
    {" Inductance  <L> = ", &Resonance::inductance_uh, 6, 6, " µH"};
constexpr QuantityLine kCapacitanceLine =
    {" Capacitance <C> = ", &Resonance::capacitance_pf, 6, 6, " pF"};
constexpr QuantityLine kFrequencyLine =
    {" Frequency   <F> = ", &Resonance::frequency_khz, 6, 3, " kHz"};
// clang-format on

// What tells the three calculators apart.
struct Calculator {
  std::string_view heading;
  std::string_view first_prompt;
  std::string_view second_prompt;
  Resonance (*compute)(double first, double second);
  // The two entered quantities first, the computed one last.
  QuantityLine lines[3];
  console::ScreenFactory again;
};

// clang-format off
constexpr Calculator kLFromCF = {
    " Find L from C and F", " Enter C <pF>: ", " Enter F <kHz>: ", InductanceFromCF,
    {kFrequencyLine, kCapacitanceLine, kInductanceLine}, console::Make<FindLFromCF>};
constexpr Calculator kCFromLF = {
    " Find C from L and F", " Enter L <µH>: ", " Enter F <kHz>: ", CapacitanceFromLF,
    {kInductanceLine, kFrequencyLine, kCapacitanceLine}, console::Make<FindCFromLF>};
constexpr Calculator kFFromLC = {
    " Find F from L and C", " Enter L <µH>: ", " Enter C <pF>: ", FrequencyFromLC,
    {kInductanceLine, kCapacitanceLine, kFrequencyLine}, console::Make<FindFFromLC>};
// clang-format on

bool AllShownFinite(const Resonance& shown) {
  return console::AllFinite({shown.inductance_uh, shown.capacitance_pf, shown.frequency_khz});
}

// Reads a value at `prompt` until it is above 0 and `finite(value)` says the results can be
// finite. A value not above 0 gets the beep and `not_positive`, and the prompt stands on the
// very next line.
template <class Check>
double ReadPositive(console::Console& console, std::string_view prompt,
                    std::string_view not_positive, Check finite) {
  for (;;) {
    const double value = console::ReadRealLine(console, prompt);
    if (!(value > 0)) {
      console::Beep(console);
      console::WriteLine(console, not_positive);
    } else if (!finite(value)) {
      console::RefuseEntry(console, console::kOutOfRange);
    } else {
      return value;
    }
  }
}

console::Step RunCalculator(console::Console& console, const Calculator& calculator) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, calculator.heading);
  console::WriteLine(console, "");
  const double first =
      ReadPositive(console, calculator.first_prompt, kFirstNotPositive, [&](double value) {
        return AllShownFinite(calculator.compute(value, kLargestHelpfulSecond));
      });
  const double second =
      ReadPositive(console, calculator.second_prompt, kSecondNotPositive,
                   [&](double value) { return AllShownFinite(calculator.compute(first, value)); });
  const Resonance shown = calculator.compute(first, second);
  console::WriteLine(console, "");
  for (const QuantityLine& line : calculator.lines) {
    std::string text(line.label);
    console::AppendFixed(text, shown.*line.value, line.width, line.decimals);
    text += line.unit;
    console::WriteLine(console, text);
  }
  console::WriteLine(console, "");
  return AskAfterResult(console, " <1> Return to LCF Menu", calculator.again,
                        console::Make<LcfMenu>);
}

}  // namespace

Resonance FrequencyFromLC(double inductance_uh, double capacitance_pf) {
  const double inductance_h = inductance_uh / 1000000;
  const double capacitance_f = (capacitance_pf / 1000000000) / 1000;
  const double frequency_hz = 1 / (std::sqrt(inductance_h * capacitance_f) * kTwoPi);
  return {inductance_h * 1000000, capacitance_f * 1000000 * 1000000, frequency_hz / 1000};
}

Resonance CapacitanceFromLF(double inductance_uh, double frequency_khz) {
  const double inductance_h = inductance_uh / 1000000;
  const double frequency_mhz = frequency_khz / 1000;
  const double twice_pi_f = kTwoPi * frequency_mhz;
  const double capacitance_pf = (1 / (twice_pi_f * twice_pi_f)) * (1 / inductance_h);
  return {inductance_h * 1000000, capacitance_pf, frequency_mhz * 1000};
}

Resonance InductanceFromCF(double capacitance_pf, double frequency_khz) {
  const double capacitance_f = (capacitance_pf / 1000000) / 1000000;
  const double frequency_hz = frequency_khz * 1000;
  const double twice_pi_f = kTwoPi * frequency_hz;
  const double inductance_h = (1 / (twice_pi_f * twice_pi_f)) * (1 / capacitance_f);
  return {inductance_h * 1000000, capacitance_f * 1000000 * 1000000, frequency_hz / 1000};
}

console::Step LcfMenu::Resume(console::Console& console) {
  return RunSubMenu(console, kMenuLines, kMenuChoices);
}

console::Step FindLFromCF::Resume(console::Console& console) {
  return RunCalculator(console, kLFromCF);
}

console::Step FindCFromLF::Resume(console::Console& console) {
  return RunCalculator(console, kCFromLF);
}

console::Step FindFFromLC::Resume(console::Console& console) {
  return RunCalculator(console, kFFromLC);
}

}  // namespace utilities
