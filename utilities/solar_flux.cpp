#include "utilities/solar_flux.h"

#include <cmath>
#include <string>
#include <string_view>

#include "console/number_output.h"
#include "console/operations.h"
#include "utilities/sub_menu.h"

namespace utilities {

using console::Make;
using console::Step;

// What differs between the two converters; the screen and the entry handling are shared.
struct Converter {
  std::string_view heading;
  std::string_view formula;
  std::string_view prompt;
  std::string_view entered_label;
  std::string_view computed_label;
  double least_value;  // a value below it is refused with `refusal`
  std::string_view refusal;
  double ends_below;  // a value from `least_value` up to this one ends the screen
  double (*convert)(double value);
};

namespace {

// clang-format off
const Converter kFluxToSunspot = {
    .heading        = " Solar Flux => Sunspot Number",
    .formula        = " Formula used:  SSN = 33.52 * sqrt(85.12 + SF) - 408.99",
    .prompt         = " Enter solar flux value [0 to quit]: ",
    .entered_label  = " Solar Flux     = ",
    .computed_label = " Sunspot Number = ",
    .least_value    = 65,
    .refusal        = " Entry error!  Must be >= 65",
    .ends_below     = 65,
    .convert        = SunspotNumber,
};

// The message names 1 although only negative numbers are refused: a number below 1 ends the
// screen instead, without a message.
const Converter kSunspotToFlux = {
    .heading        = " Sunspot Number => Solar Flux",
    .formula        = " Formula used:  SF = 63.75 + (0.728 * SSN) + (0.00089 * SSN^2)",
    .prompt         = " Enter sunspot number [0 to quit]: ",
    .entered_label  = " Sunspot Number = ",
    .computed_label = " Solar Flux     = ",
    .least_value    = 0,
    .refusal        = " Entry error!  Must be >= 1",
    .ends_below     = 1,
    .convert        = SolarFlux,
};

constexpr std::string_view kMenuLines[] = {
    " Solar Flux  <=>  Sunspot Number Calculations",
    "",
    " <1> Solar Flux => Sunspot Number",
    " <2> Sunspot Number => Solar Flux",
    " <3> General Information",
    " <9> Return to Main Menu",
    "",
};

constexpr std::string_view kInfoLines[] = {
    " Solar Flux Information",
    "",
    " The current solar flux value is broadcast by radio station WWV at",
    " 18 minutes past the hour.  WWV transmits on 2.5, 5, 10, 15 and",
    " 20 MHz from Fort Collins, Colorado.",
    "",
    " Solar flux is measured at 2800 MHz (10.7 cm) at the Algonquin",
    " Radio Observatory near Ottawa, Canada.  The daily value is read",
    " at 1700 UTC.",
    "",
    " One solar flux unit is equivalent to:",
    "",
    "",
    "         10E-22   Joules/second/square meter/hertz",
    "",
    "",
};
// clang-format on

constexpr SubMenuChoice kMenuChoices[] = {
    {1, Make<FluxToSunspot>},
    {2, Make<SunspotToFlux>},
    {3, Make<SolarFluxInfo>},
};

// What a converter does with a value, in the order the checks are made.
enum class Verdict { kOpenMenu, kRefuse, kEnd, kOutOfRange, kConvert };

// `menu_ended` is set when the value is the 0 that opened the menu, which has now ended.
Verdict Judge(const Converter& converter, double value, bool menu_ended) {
  if (value == 0 && !menu_ended) return Verdict::kOpenMenu;
  if (value < converter.least_value) return Verdict::kRefuse;
  if (value < converter.ends_below) return Verdict::kEnd;
  // The entered value is shown too, but it is finite already.
  if (!console::AllFinite({converter.convert(value)})) return Verdict::kOutOfRange;
  return Verdict::kConvert;
}

void WriteEntryScreen(console::Console& console, const Converter& converter) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, converter.heading);
  console::WriteLine(console, "");
  console::WriteLine(console, converter.formula);
  console::WriteLine(console, "");
}

void WriteResult(console::Console& console, std::string_view label, double value) {
  std::string line(label);
  console::AppendFixed(line, value, 3, 2);
  console::WriteLine(console, line);
}

void ShowConversion(console::Console& console, const Converter& converter, double value) {
  console::WriteLine(console, "");
  WriteResult(console, converter.entered_label, value);
  WriteResult(console, converter.computed_label, converter.convert(value));
  console::WriteLine(console, "");
  console.Write(" <enter> ");
  console.ReadLine();
}

}  // namespace

double SunspotNumber(double solar_flux) { return (std::sqrt(85.12 + solar_flux) * 33.52) - 408.99; }

double SolarFlux(double sunspot_number) {
  return ((0.728 * sunspot_number) + 63.75) + ((0.00089 * sunspot_number) * sunspot_number);
}

Step SolarFluxMenu::Resume(console::Console& console) {
  return RunSubMenu(console, kMenuLines, kMenuChoices);
}

Step ConverterScreen::Resume(console::Console& console) {
  bool menu_ended = stage_ == Stage::kMenuEnded;
  stage_ = Stage::kFreshScreen;
  if (!menu_ended) WriteEntryScreen(console, converter_);
  for (;;) {
    const double value = menu_ended ? 0 : console::ReadRealLine(console, converter_.prompt);
    const Verdict verdict = Judge(converter_, value, menu_ended);
    menu_ended = false;
    switch (verdict) {
      case Verdict::kOpenMenu:
        // A converter that the 0 ends once the menu has ended need not stay beneath it.
        if (Judge(converter_, 0, true) == Verdict::kEnd) {
          return {Step::Kind::kHandOver, Make<SolarFluxMenu>};
        }
        stage_ = Stage::kMenuEnded;
        return {Step::Kind::kOpen, Make<SolarFluxMenu>};
      case Verdict::kRefuse:
        console::RefuseEntry(console, converter_.refusal);
        break;
      case Verdict::kOutOfRange:
        console::RefuseEntry(console, console::kOutOfRange);
        break;
      case Verdict::kEnd:
        return {Step::Kind::kEnd};
      case Verdict::kConvert:
        ShowConversion(console, converter_, value);
        WriteEntryScreen(console, converter_);
        break;
    }
  }
}

FluxToSunspot::FluxToSunspot() : ConverterScreen(kFluxToSunspot) {}

SunspotToFlux::SunspotToFlux() : ConverterScreen(kSunspotToFlux) {}

Step SolarFluxInfo::Resume(console::Console& console) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLines(console, kInfoLines);
  console.Write(" <enter> for Solar Flux Menu...");
  console.ReadLine();
  // Once the menu opened here has ended this screen would only end as well.
  return {Step::Kind::kHandOver, Make<SolarFluxMenu>};
}

}  // namespace utilities
