#include "antennas/rhombic.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "console/operations.h"

namespace antennas {

namespace {

constexpr std::string_view kHeading = " Rhombic Design";
constexpr std::string_view kWaveAnglePrompt = " Enter desired wave angle <0 to 90>: ";

// clang-format off
constexpr std::string_view kSketch[] = {
    "                                    *                           ",
    "                               *  \\   /  *                      ",
    "                          *         a         *                 ",
    "                     *                             *            ",
    "                *                                    /  *       ",
    "           feed                                     b    <R>    ",
    "                *                                    \\  *       ",
    "                     *                             *            ",
    "                          *                   *                 ",
    "                               *        *                       ",
    "                                    *                           ",
};
// clang-format on

// A straight-up wave angle gives the shortest side and the lowest height of all, so a frequency
// whose results overflow even there can never be built and is refused at its own prompt.
bool FrequencyFinite(double frequency_mhz) {
  return console::AllFinite({FreeSpaceWavelength(frequency_mhz)}) &&
         console::AllFinite(Rhombic(frequency_mhz, 90));
}

// The wave angle for an accepted frequency, or nullopt when it is out of its bounds and the
// frequency is to be asked anew. An angle so flat that the results overflow is only asked again:
// the frequency is good, since a steeper angle suits it.
std::optional<double> ReadWaveAngle(console::Console& console, double frequency_mhz) {
  for (;;) {
    const double wave_angle_degrees = console::ReadRealLine(console, kWaveAnglePrompt);
    if (!(wave_angle_degrees > 0)) {
      console::RefuseEntry(console, " Entry error!  Must be > 0");
      return std::nullopt;
    }
    if (wave_angle_degrees > 90) {
      console::RefuseEntry(console, " Entry error!  Must be <= 90");
      return std::nullopt;
    }
    if (console::AllFinite(Rhombic(frequency_mhz, wave_angle_degrees))) {
      return wave_angle_degrees;
    }
    console::RefuseEntry(console, console::kOutOfRange);
  }
}

void WriteLength(console::Console& console, std::string_view label, double feet, double metres) {
  console::WriteLine(console,
                     std::string(label) + console::FeetAndMetres(feet, metres, {3, 3}, {3, 3}));
}

void WriteAngle(console::Console& console, std::string_view label, double degrees) {
  std::string line(label);
  console::AppendFixed(line, degrees, 3, 1);
  line += " degrees";
  console::WriteLine(console, line);
}

void WriteResult(console::Console& console, const RhombicResult& d) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, kHeading);
  console::WriteLine(console, "");
  // The frequency block without its closing empty line: the sketch follows at once.
  std::string block = " freq  : ";
  console::AppendFixed(block, console::DesignFrequency, 3, 3);
  block += " mhz\n lambda: ";
  console::AppendFixed(block, console::Wavelength, 3, 3);
  block += " meters";
  console::WriteLine(console, block);
  console::WriteLines(console, kSketch);
  console::WriteLine(console, "");
  WriteLength(console, " Dimensions:  length per side   = ", d.side_feet, d.side_metres);
  WriteAngle(console, "              angle a <degrees> = ", d.angle_a_degrees);
  WriteAngle(console, "              angle b <degrees> = ", d.angle_b_degrees);
  console::WriteLine(console, "              term resistor R   = 800 Ω");
  WriteLength(console, "              antenna height    = ", d.height_feet, d.height_metres);
  console::WaitMainMenu(console);
}

}  // namespace

double RhombicAngleA(double wave_angle_degrees) { return 2 * (90 - wave_angle_degrees); }

double RhombicAngleB(double angle_a_degrees) { return 180 - angle_a_degrees; }

double WaveAngleRadians(double wave_angle_degrees) {
  return wave_angle_degrees * std::numbers::pi / 180;
}

double RhombicHeightWavelengths(double wave_angle_radians) {
  return 1 / (std::sin(wave_angle_radians) * 4);
}

double RhombicSideWavelengths(double wave_angle_radians) {
  return 1 / ((std::sin(wave_angle_radians) * 2) * std::sin(wave_angle_radians));
}

double RhombicFeet(double metres) { return metres * 3.28; }

RhombicResult Rhombic(double frequency_mhz, double wave_angle_degrees) {
  const double wavelength_metres = FreeSpaceWavelength(frequency_mhz);
  RhombicResult d;
  d.angle_a_degrees = RhombicAngleA(wave_angle_degrees);
  d.angle_b_degrees = RhombicAngleB(d.angle_a_degrees);
  const double wave_angle_radians = WaveAngleRadians(wave_angle_degrees);
  d.height_metres = RhombicHeightWavelengths(wave_angle_radians) * wavelength_metres;
  d.height_feet = RhombicFeet(d.height_metres);
  d.side_metres = RhombicSideWavelengths(wave_angle_radians) * wavelength_metres;
  d.side_feet = RhombicFeet(d.side_metres);
  return d;
}

console::Step RhombicDesign::Resume(console::Console& console) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, kHeading);
  console::WriteLine(console, "");
  double frequency_mhz = 0;
  std::optional<double> wave_angle_degrees;
  // The frequency typed before a refused wave angle counts for nothing: both are asked anew.
  do {
    frequency_mhz = console::ReadDesignFrequency(console, FrequencyFinite);
    wave_angle_degrees = ReadWaveAngle(console, frequency_mhz);
  } while (!wave_angle_degrees);
  console::Wavelength = FreeSpaceWavelength(frequency_mhz);
  WriteResult(console, Rhombic(frequency_mhz, *wave_angle_degrees));
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
