#include "antennas/rhombic.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "console/operations.h"
#include "nec/geometry.h"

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

// The wave angle for an accepted frequency, or nullopt when it is out of its bounds and the
// frequency is to be asked anew. An angle so flat that the results overflow is only asked again:
// the frequency is good, since a steeper angle suits it.
std::optional<double> ReadWaveAngle(console::Console& console, double frequency_mhz) {
  for (;;) {
    const double wave_angle_degrees = console::ReadRealLine(console, kWaveAnglePrompt);
    if (const auto refusal = WaveAngleBoundsRefusal(wave_angle_degrees)) {
      console::RefuseEntry(console, *refusal);
      return std::nullopt;
    }
    if (console::AllFinite(Rhombic(frequency_mhz, wave_angle_degrees))) {
      return wave_angle_degrees;
    }
    console::RefuseEntry(console, console::kOutOfRange);
  }
}

// A length in feet and metres, both 3:3, after `label`.
std::string Length(std::string_view label, double feet, double metres) {
  return std::string(label) + console::FeetAndMetres(feet, metres, {3, 3}, {3, 3});
}

// An angle 3:1 and " degrees" after `label`.
std::string Angle(std::string_view label, double degrees) {
  std::string line(label);
  console::AppendFixed(line, degrees, 3, 1);
  line += " degrees";
  return line;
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
  console::WriteLine(console,
                     Length(" Dimensions:  length per side   = ", d.side_feet, d.side_metres));
  console::WriteLine(console, Angle("              angle a <degrees> = ", d.angle_a_degrees));
  console::WriteLine(console, Angle("              angle b <degrees> = ", d.angle_b_degrees));
  console::WriteLine(console, "              term resistor R   = 800 Ω");
  console::WriteLine(console,
                     Length("              antenna height    = ", d.height_feet, d.height_metres));
}

}  // namespace

bool RhombicFrequencyFinite(double frequency_mhz) {
  return console::AllFinite({FreeSpaceWavelength(frequency_mhz)}) &&
         console::AllFinite(Rhombic(frequency_mhz, 90));
}

std::optional<std::string_view> WaveAngleBoundsRefusal(double wave_angle_degrees) {
  if (!(wave_angle_degrees > 0)) return " Entry error!  Must be > 0";
  if (wave_angle_degrees > 90) return " Entry error!  Must be <= 90";
  return std::nullopt;
}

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
  if (!frequency_mhz_) {
    console::NewScreen(console);
    console::ShowTitle(console);
    console::WriteLine(console, kHeading);
    console::WriteLine(console, "");
    double frequency_mhz = 0;
    std::optional<double> wave_angle_degrees;
    // The frequency typed before a refused wave angle counts for nothing: both are asked anew.
    do {
      frequency_mhz = console::ReadDesignFrequency(console, RhombicFrequencyFinite);
      wave_angle_degrees = ReadWaveAngle(console, frequency_mhz);
    } while (!wave_angle_degrees);
    frequency_mhz_ = frequency_mhz;
    wave_angle_degrees_ = wave_angle_degrees;
  }
  console::DesignFrequency = *frequency_mhz_;
  console::Wavelength = FreeSpaceWavelength(*frequency_mhz_);
  WriteResult(console, Rhombic(*frequency_mhz_, *wave_angle_degrees_));
  if (WaitOnResult(console, false)) return ModelStep(12, {*frequency_mhz_, *wave_angle_degrees_});
  return {console::Step::Kind::kEnd};
}

namespace {

constexpr double kTerminationOhm = 800;

}  // namespace

nec::Model RhombicModel(double frequency_mhz, const RhombicResult& rhombic,
                        const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  const double height_m = HeightOr(options, rhombic.height_metres);
  const double end_m = nec::ShortWireMetres(wavelength_m);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kReal);
  model.comments = {
      WavelengthComment(wavelength_m),
      Length("length per side   = ", rhombic.side_feet, rhombic.side_metres),
      Angle("angle a <degrees> = ", rhombic.angle_a_degrees),
      Angle("angle b <degrees> = ", rhombic.angle_b_degrees),
      "term resistor R   = 800 ohm",
      Length("antenna height    = ", rhombic.height_feet, rhombic.height_metres),
      "Legs flat, the feed corner at x = 0, the terminated corner on +x (the",
      "main lobe), each leg at b/2 to the x axis. Across each of those corners a",
      "short wire (" + Metres(end_m) + "): the feed's, and the resistor's (LD 4).",
  };
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the legs", height_m);

  const double half_b_radians = rhombic.angle_b_degrees / 2 * std::numbers::pi / 180;
  const double along_m = rhombic.side_metres * std::cos(half_b_radians);
  const double across_m = rhombic.side_metres * std::sin(half_b_radians);
  const double w = end_m / 2;
  const WireMaker wire{model, wavelength_m, size.radius_m};
  for (const double side : {1.0, -1.0}) {
    wire({0, side * w, height_m}, {along_m, side * (w + across_m), height_m});
    wire({along_m, side * (w + across_m), height_m}, {2 * along_m, side * w, height_m});
  }
  const int feed = wire({0, -w, height_m}, {0, w, height_m});
  const int termination = wire({2 * along_m, -w, height_m}, {2 * along_m, w, height_m});
  model.loads = {{termination, 1, kTerminationOhm, 0}};
  model.feed = {feed, 1};
  // It is broadband, long and over real ground: a coarser sweep keeps the run short.
  model.sweep =
      nec::Sweep{.first_mhz = frequency_mhz * 0.8, .step_mhz = frequency_mhz * 0.05, .count = 9};
  model.pattern = nec::WholePattern(frequency_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
