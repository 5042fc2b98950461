#include "console/operations.h"

#include <cmath>
#include <string>

#include "console/number_entry.h"
#include "console/number_output.h"
#include "console/version.h"

namespace console {

double DesignFrequency = 0;
double Wavelength = 0;

void WriteLine(Console& console, std::string_view line) {
  console.Write(line);
  console.Write("\n");
}

void WriteLines(Console& console, std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) WriteLine(console, line);
}

void Beep(Console& console) { console.Beep(); }

void NewScreen(Console& console) { console.NewScreen(Background::kBlue); }

void ShowTitle(Console& console) {
  static const std::string kTitle = std::string("\n Zefna v").append(kVersion).append("\n\n");
  console.Write(kTitle);
}

void ShowFreqLambda(Console& console) {
  std::string text = "\n freq  : ";
  AppendFixed(text, DesignFrequency, 3, 3);
  text += " mhz\n lambda: ";
  AppendFixed(text, Wavelength, 3, 3);
  text += " meters\n\n";
  console.Write(text);
}

void WaitMainMenu(Console& console) {
  console.Write("\n <enter> for Main Menu...");
  console.ReadLine();
}

void WaitMoreData(Console& console) {
  console.Write("\n <enter> for more data...");
  console.ReadLine();
}

void RefuseEntry(Console& console, std::string_view message) {
  Beep(console);
  WriteLine(console, message);
  WriteLine(console, "");
}

double ReadRealLine(Console& console, std::string_view prompt) {
  console.Write(prompt);
  for (;;) {
    const std::string line = console.ReadLine();
    const std::string_view token = FirstToken(line);
    // An empty or blank line does not answer: the prompt stands, the cursor on the next line.
    if (token.empty()) continue;
    const RealReading reading = ParseReal(token);
    if (reading.status == RealReading::Status::kOk) return reading.value;
    RefuseEntry(console,
                reading.status == RealReading::Status::kOutOfRange ? kOutOfRange : kNotANumber);
    console.Write(prompt);
  }
}

std::optional<std::int16_t> ReadIntegerLine(Console& console) {
  for (;;) {
    const std::string line = console.ReadLine();
    const std::string_view token = FirstToken(line);
    if (token.empty()) continue;
    const std::optional<std::int32_t> whole = ParseWhole(token);
    if (!whole || *whole < INT16_MIN || *whole > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(*whole);
  }
}

bool AllFinite(std::initializer_list<double> values) {
  for (const double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

std::optional<std::string_view> DesignFrequencyRefusal(double frequency_mhz,
                                                       const FiniteCheck& finite) {
  if (!(frequency_mhz < 30)) return " Entry error!  Must be < 30";
  if (!(frequency_mhz > 0)) return " Entry error!  Must be > 0";
  if (!finite(frequency_mhz)) return kOutOfRange;
  return std::nullopt;
}

double ReadDesignFrequency(Console& console, const FiniteCheck& finite) {
  for (;;) {
    DesignFrequency = ReadRealLine(console, " Enter design frequency <mhz>: ");
    const std::optional<std::string_view> refusal = DesignFrequencyRefusal(DesignFrequency, finite);
    if (!refusal) return DesignFrequency;
    RefuseEntry(console, *refusal);
  }
}

}  // namespace console
