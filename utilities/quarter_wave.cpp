#include "utilities/quarter_wave.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "console/number_output.h"
#include "console/operations.h"

namespace utilities {

namespace {

// clang-format off
constexpr std::string_view kHeading[] = {
    " Quarter Wave Matching Section",
    "",
    " Formula used: Zt = sqrt(Zo * Zl)",
    "",
};
constexpr std::string_view kLoadPrompt = " Enter load impedance <Ω> [0 to quit]: ";
constexpr std::string_view kSourcePrompt = " Enter source impedance <Ω>: ";
constexpr std::string_view kMustBePositive = " Entry error!  Must be > 0";
constexpr std::string_view kChoices[] = {
    "",
    "",
    " <0> Another calculation",
    " <9> Return to Main Menu",
    "",
};
// clang-format on

// The load impedance, or nullopt when the user leaves with 0. Only a negative load is refused: 0 is
// the way out, however many entries were refused before it (-0 counts as 0).
std::optional<double> ReadLoad(console::Console& console) {
  for (;;) {
    const double load_ohms = console::ReadRealLine(console, kLoadPrompt);
    if (load_ohms == 0) return std::nullopt;
    if (load_ohms > 0) return load_ohms;
    console::RefuseEntry(console, kMustBePositive);
  }
}

// The source impedance; 0 is refused like a negative value. A source whose product with the load
// leaves the range of double is refused here, since the section impedance could not be shown.
double ReadSource(console::Console& console, double load_ohms) {
  for (;;) {
    const double source_ohms = console::ReadRealLine(console, kSourcePrompt);
    if (!(source_ohms > 0)) {
      console::RefuseEntry(console, kMustBePositive);
    } else if (!std::isfinite(SectionImpedance(load_ohms, source_ohms))) {
      console::RefuseEntry(console, console::kOutOfRange);
    } else {
      return source_ohms;
    }
  }
}

void WriteImpedance(console::Console& console, std::string_view label, double ohms) {
  std::string line(label);
  console::AppendFixed(line, ohms, 4, 2);
  line += " Ω";
  console::WriteLine(console, line);
}

}  // namespace

double SectionImpedance(double load_ohms, double source_ohms) {
  return std::sqrt(load_ohms * source_ohms);
}

console::Step QuarterWaveMatchingSection::Resume(console::Console& console) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLines(console, kHeading);
  const std::optional<double> load_ohms = ReadLoad(console);
  if (!load_ohms) return {console::Step::Kind::kMainMenu};
  const double source_ohms = ReadSource(console, *load_ohms);

  // The source comes first on the result lines, although the load is asked for first.
  console::WriteLine(console, "");
  WriteImpedance(console, " Source <Zo> = ", source_ohms);
  WriteImpedance(console, " Load   <Zl> = ", *load_ohms);
  WriteImpedance(console, " Xfmr   <Zt> = ", SectionImpedance(*load_ohms, source_ohms));
  console::WriteLines(console, kChoices);
  console.Write(" Selection: ");
  // Another calculation starts afresh in this screen's place; any other answer goes back.
  if (console::ReadIntegerLine(console) == 0) {
    return {console::Step::Kind::kHandOver, console::Make<QuarterWaveMatchingSection>};
  }
  return {console::Step::Kind::kMainMenu};
}

}  // namespace utilities
