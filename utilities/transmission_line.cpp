/*
 * Works out the wire spacing of an open-wire line for a wanted impedance, and the physical length
 * of a quarter or half wavelength of line. The menu hands over to one of three calculators, which
 * read their values, check them, write the results and close with AskAfterResult. The quarter-wave
 * and half-wave screens share RunElectricalLength and differ only in the ElectricalLength they
 * pass to it. No entry outlives a run: another calculation begins with a new screen object.
 */
#include "utilities/transmission_line.h"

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
    " Transmission Line Design",
    "",
    " <1> Open-wire Dimensions",
    " <2> Electrical quarter-wave",
    " <3> Electrical half-wave",
    " <9> Return to Main Menu",
    "",
};
// clang-format on

constexpr SubMenuChoice kMenuChoices[] = {
    {1, console::Make<OpenWireLineDesign>},
    {2, console::Make<ElectricalQuarterWave>},
    {3, console::Make<ElectricalHalfWave>},
};

constexpr std::string_view kReturnLine = " <1> Return to T-line Menu";

// An American Wire Gauge size: its row label and half its wire diameter in inches.
struct Gauge {
  std::string_view label;
  double radius_in;
};

// clang-format off
constexpr Gauge kGauges[] = {
    {"  #10  =  ", 0.051},
    {"  #12  =  ", 0.0404},
    {"  #14  =  ", 0.03205},
    {"  #16  =  ", 0.0254},
    {"  #18  =  ", 0.02015},
    {"  #20  =  ", 0.016},
};

constexpr std::string_view kGaugeHeading[] = {
    " gauge         spacing",
    " -----    ------------------",
};
// clang-format on

// Whether every spacing the screen would write is finite: they grow as e^(Z / 118.68).
bool SpacingsFinite(double impedance_ohm) {
  // These are the same two products that OpenWireLineDesign::Resume writes for each gauge, so a
  // change to the numbers there has to be made here too. The exponential overflows first, at an
  // impedance of about 84237 Ω, since each radius times 2.54 is less than 1.
  for (const Gauge& gauge : kGauges) {
    const double spacing_in = OpenWireSpacingInches(impedance_ohm, gauge.radius_in);
    if (!console::AllFinite({spacing_in, spacing_in * 2.54})) return false;
  }
  return true;
}

double ReadImpedance(console::Console& console) {
  for (;;) {
    const double impedance_ohm = console::ReadRealLine(console, " Enter desired impedance <Ω>: ");
    // Negated so that a NaN is refused as well; impedance_ohm <= 0 would let it through to the
    // next test.
    if (!(impedance_ohm > 0)) {
      console::RefuseEntry(console, " Entry error!  Must be > 0");
    } else if (!SpacingsFinite(impedance_ohm)) {
      console::RefuseEntry(console, console::kOutOfRange);
    } else {
      return impedance_ohm;
    }
  }
}

// What tells the quarter-wave and the half-wave calculators apart.
struct ElectricalLength {
  std::string_view heading;
  std::string_view length_label;
  // The part of a wavelength the line is to span, before the velocity factor shortens it.
  double fraction;
  // Has to make the same calculator that owns this entry, since AskAfterResult opens it for answer
  // 0.
  console::ScreenFactory again;
};

// clang-format off
constexpr ElectricalLength kQuarterWave = {
    " Electrical Quarter-Wave Calculation", " 1/4 Wave   = ", 0.25,
    console::Make<ElectricalQuarterWave>};
constexpr ElectricalLength kHalfWave = {
    " Electrical Half-Wave Calculation", " Half Wave  = ", 0.5,
    console::Make<ElectricalHalfWave>};
// clang-format on

// No fraction is above one half and no velocity factor above 1, so no number on the screen is
// larger than the wavelength in feet: when it is finite, so is everything else.
bool WavelengthFinite(double frequency_mhz) {
  // A frequency of 0, or one so small that the division overflows, gives infinity here and so
  // makes the result false.
  const double wavelength_ft = LineWavelengthFeet(frequency_mhz);
  return console::AllFinite({wavelength_ft, console::FeetToMetres(wavelength_ft)});
}

// The upper bound is checked first, so a factor gets one message.
double ReadVelocityFactor(console::Console& console) {
  for (;;) {
    const double vf = console::ReadRealLine(console, " Enter velocity factor <0.1 to 1.0>: ");
    // A NaN fails this comparison and is refused here, so it never gets as far as the lower bound.
    // Both 0.1 and 1 themselves are accepted.
    if (!(vf <= 1)) {
      console::RefuseEntry(console, " Entry error!  Must be <= 1.0");
    } else if (!(vf >= 0.1)) {
      console::RefuseEntry(console, " Entry error!  Must be >= 0.1");
    } else {
      return vf;
    }
  }
}

// `label`, then `value` as width:decimals, then `tail`, as one line.
void WriteValueLine(console::Console& console, std::string_view label, double value, int width,
                    int decimals, std::string_view tail) {
  std::string text(label);
  console::AppendFixed(text, value, width, decimals);
  text += tail;
  console::WriteLine(console, text);
}

console::Step RunElectricalLength(console::Console& console, const ElectricalLength& calculator) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, calculator.heading);
  console::WriteLine(console, "");
  const double frequency_mhz = console::ReadDesignFrequency(console, WavelengthFinite);
  const double vf = ReadVelocityFactor(console);
  // This is the wavelength without the velocity factor, which enters only into length_ft. The
  // Lambda line therefore stays the same whatever factor is typed.
  const double wavelength_ft = LineWavelengthFeet(frequency_mhz);
  const double length_ft = LineLengthFeet(wavelength_ft, calculator.fraction, vf);
  console::WriteLine(console, "");
  WriteValueLine(console, " Frequency  = ", frequency_mhz, 3, 3, " mhz");
  WriteValueLine(console, " Lambda     = ", console::FeetToMetres(wavelength_ft), 3, 3, " meters");
  WriteValueLine(console, " Vel Factor = ", vf, 1, 2, "");
  console::WriteLine(
      console, std::string(calculator.length_label) + console::FeetAndMetres(length_ft, {3, 3}));
  console::WriteLine(console, "");
  return AskAfterResult(console, kReturnLine, calculator.again,
                        console::Make<TransmissionLineMenu>);
}

}  // namespace

// Solves Z = 118.68 * ln(spacing / radius) for the spacing, which comes out in the unit of the
// radius. For 600 Ω and #12 wire, x is about 5.056 and e^x about 156.9, so the spacing is 156.9 *
// 0.0404, about 6.34 inches.
double OpenWireSpacingInches(double impedance_ohm, double radius_in) {
  const double x = impedance_ohm / 118.68;
  return std::exp(x) * radius_in;
}

double LineWavelengthFeet(double frequency_mhz) { return 984 / frequency_mhz; }

// At 10 MHz the wavelength is 98.4 feet; a quarter of it is 24.6 feet, and a velocity factor of
// 0.66 leaves 16.236 feet.
double LineLengthFeet(double wavelength_ft, double fraction, double vf) {
  return (wavelength_ft * fraction) * vf;
}

console::Step TransmissionLineMenu::Resume(console::Console& console) {
  // The 9 shown in kMenuLines has no entry in kMenuChoices, because RunSubMenu handles it before
  // it looks through the choices.
  return RunSubMenu(console, kMenuLines, kMenuChoices);
}

console::Step OpenWireLineDesign::Resume(console::Console& console) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, " Open-Wire Transmission Line Design");
  console::WriteLine(console, "");
  const double impedance_ohm = ReadImpedance(console);
  console::WriteLine(console, "");
  WriteValueLine(console, " Data for: ", impedance_ohm, 4, 2, " Ω");
  console::WriteLine(console, "");
  console::WriteLines(console, kGaugeHeading);
  // One row per gauge, for the same impedance. The spacing is proportional to the radius, so the
  // thinner wires further down the table need less of it.
  for (const Gauge& gauge : kGauges) {
    const double spacing_in = OpenWireSpacingInches(impedance_ohm, gauge.radius_in);
    std::string text(gauge.label);
    console::AppendFixed(text, spacing_in, 2, 2);
    text += " in  <";
    console::AppendFixed(text, spacing_in * 2.54, 2, 2);
    text += " cm>";
    console::WriteLine(console, text);
  }
  console::WriteLine(console, "");
  console::WriteLine(console, "");
  return AskAfterResult(console, kReturnLine, console::Make<OpenWireLineDesign>,
                        console::Make<TransmissionLineMenu>);
}

console::Step ElectricalQuarterWave::Resume(console::Console& console) {
  return RunElectricalLength(console, kQuarterWave);
}

console::Step ElectricalHalfWave::Resume(console::Console& console) {
  return RunElectricalLength(console, kHalfWave);
}

}  // namespace utilities
