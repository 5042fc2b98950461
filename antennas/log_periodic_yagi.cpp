#include "antennas/log_periodic_yagi.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "console/operations.h"

namespace antennas {

namespace {

constexpr double kTau = 0.9;
constexpr double kSigma = 0.05;
constexpr double kArrayBandwidth = 1.254;

constexpr std::string_view kHeading = " Five Element Log Periodic Yagi Design";
constexpr std::string_view kLowestPrompt = " Enter lowest design frequency <mhz>: ";
constexpr std::string_view kHighestPrompt = " Enter highest design frequency <mhz>: ";
constexpr std::string_view kMustBeBelow30 = " Entry error!  Must be < 30";
constexpr std::string_view kMustBeAbove0 = " Entry error!  Must be > 0";

// Every second row from the second on ends in a dimension: A, S1, B, S2, ... E, in that order.
// clang-format off
constexpr std::string_view kSketch[] = {
    "                            feed",
    "           ───────<A>────────┤├───────<A>───────        A = ",
    "        /                    ││                 ",
    "      S1                     └┐                        S1 = ",
    "        \\                    ││                 ",
    "          ────────<B>────────┤├───────<B>────────       B = ",
    "       /                     ││                  ",
    "     S2                      └┐                        S2 = ",
    "       \\                     ││                  ",
    "         ─────────<C>────────┤├───────<C>─────────      C = ",
    "      /                      ││                   ",
    "    S3                       └┐                        S3 = ",
    "      \\                      ││                   ",
    "        ──────────<D>────────┤├───────<D>──────────     D = ",
    "     /                       ││                    ",
    "   S4                        └┐                        S4 = ",
    "     \\                       ││                    ",
    "       ───────────<E>────────┘└───────<E>───────────    E = ",
};

constexpr std::string_view kNotes[] = {
    "",
    " The array is designed for #12 gauge copper-weld wire throughout and for a",
    " feed-point impedance of 208 ohms. With a 4:1 balun at the feed point this",
    " gives a near-perfect match to 52 ohm coaxial cable.",
    "",
    " Built as shown and mounted at least half a wavelength above ground at the",
    " lowest design frequency, the array should give a gain on the order of 6 to",
    " 8 dBi. An analysis with an antenna-modelling program shows an average gain",
    " of 7.1 dBi for various three-band and four-band arrays.",
};
// clang-format on

void WriteFigure(console::Console& console, std::string_view label, double value,
                 std::string_view tail = "") {
  std::string line(label);
  console::AppendFixed(line, value, 3, 2);
  line += tail;
  console::WriteLine(console, line);
}

double ReadLowest(console::Console& console) {
  for (;;) {
    const double lowest_mhz = console::ReadRealLine(console, kLowestPrompt);
    if (!(lowest_mhz < 30)) {
      console::RefuseEntry(console, kMustBeBelow30);
    } else if (!(lowest_mhz > 0)) {
      console::RefuseEntry(console, kMustBeAbove0);
    } else if (!console::AllFinite(LogPeriodicYagi(lowest_mhz, 30))) {
      // 30 MHz gives wider bandwidths than any highest frequency that can be accepted, so a
      // lowest frequency that passes here leaves nothing at the next prompt to overflow.
      console::RefuseEntry(console, console::kOutOfRange);
    } else {
      return lowest_mhz;
    }
  }
}

double ReadHighest(console::Console& console, double lowest_mhz) {
  for (;;) {
    const double highest_mhz = console::ReadRealLine(console, kHighestPrompt);
    if (!(highest_mhz < 30)) {
      console::RefuseEntry(console, kMustBeBelow30);
    } else if (highest_mhz < lowest_mhz) {
      // This refusal stands apart from the others by a blank line before the message too.
      console::Beep(console);
      console::WriteLine(console, "");
      WriteFigure(console, " Entry error!  Must be > ", lowest_mhz);
      console::WriteLine(console, "");
    } else {
      return highest_mhz;
    }
  }
}

void ShowSketch(console::Console& console, const LogPeriodicYagiResult& yagi) {
  const auto& half = yagi.half_lengths_feet;
  const auto& spacing = yagi.spacings_feet;
  const double dimensions[] = {half[0],    spacing[0], half[1],    spacing[1], half[2],
                               spacing[2], half[3],    spacing[3], half[4]};
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, kHeading);
  console::WriteLine(console, "");
  for (std::size_t row = 0; row < std::size(kSketch); ++row) {
    if (row % 2 == 1) {
      WriteDimension(console, kSketch[row], dimensions[row / 2]);
    } else {
      console::WriteLine(console, kSketch[row]);
    }
  }
}

void ShowDataAndNotes(console::Console& console, const LogPeriodicYagiResult& yagi) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, " 5-Element Log Periodic Yagi cont.");
  console::WriteLine(console, "");
  WriteFigure(console, " Additional data: tau            ", kTau);
  WriteFigure(console, "                  sigma          ", kSigma);
  WriteFigure(console, "                  operating BW   ", yagi.operating_bandwidth);
  WriteFigure(console, "                  structure BW   ", yagi.structure_bandwidth);
  WriteFigure(console, "                  array BW       ", kArrayBandwidth);
  WriteDimension(console, "                  array length   ", yagi.array_length_feet);
  WriteFigure(console, "                  array ZO       ", yagi.line_impedance_ohms,
              " Ohms   <phasing line>");
  std::string spacing_line = "                  spacing        ";
  console::AppendFixed(spacing_line, yagi.line_spacing_inches, 1, 2);
  spacing_line += " in  <";
  console::AppendFixed(spacing_line, yagi.line_spacing_cm, 3, 2);
  spacing_line += " cm>   <phasing line>";
  console::WriteLine(console, spacing_line);
  console::WriteLines(console, kNotes);
}

}  // namespace

double WorkingLowestMhz(double lowest_mhz) { return lowest_mhz - lowest_mhz * 0.05; }

double ShortestElementImpedanceOhms(double shortest_full_feet) {
  return (std::log(shortest_full_feet / 0.0808) - 2.25) * 120;
}

double PhasingLineImpedanceOhms(double element_ohms) {
  // The spacing factor enters as sigma over the square root of tau.
  const double sigma_mean = kSigma / std::sqrt(kTau);
  const double k1 = 43264 / ((8 * sigma_mean) * element_ohms);
  const double k2 = 208 / ((8 * sigma_mean) * element_ohms);
  return std::sqrt(k2 * k2 + 1) * 208 + k1;
}

double PhasingLineSpacingInches(double line_ohms) { return std::exp(line_ohms / 118.68) * 0.0404; }

LogPeriodicYagiResult LogPeriodicYagi(double lowest_mhz, double highest_mhz) {
  LogPeriodicYagiResult yagi;
  const double working_mhz = WorkingLowestMhz(lowest_mhz);
  yagi.operating_bandwidth = highest_mhz / working_mhz;
  yagi.structure_bandwidth = yagi.operating_bandwidth * kArrayBandwidth;

  std::array<double, 5> full_feet;
  full_feet[4] = 492 / working_mhz;
  for (int i = 3; i >= 0; --i) full_feet[i] = kTau * full_feet[i + 1];
  auto& spacing = yagi.spacings_feet;
  spacing[3] = (full_feet[4] - full_feet[3]) * 0.5 * 0.2 / 0.1;
  for (int i = 2; i >= 0; --i) spacing[i] = kTau * spacing[i + 1];
  yagi.array_length_feet = ((spacing[3] + spacing[2]) + spacing[1]) + spacing[0];

  yagi.shortest_element_ohms = ShortestElementImpedanceOhms(full_feet[0]);
  yagi.line_impedance_ohms = PhasingLineImpedanceOhms(yagi.shortest_element_ohms);
  yagi.line_spacing_inches = PhasingLineSpacingInches(yagi.line_impedance_ohms);
  yagi.line_spacing_cm = yagi.line_spacing_inches * 2.54;
  for (int i = 0; i < 5; ++i) yagi.half_lengths_feet[i] = full_feet[i] / 2;
  return yagi;
}

// Both frequencies stay on this screen: the shared design frequency is left as it was, and no
// frequency block is shown.
console::Step LogPeriodicYagiDesign::Resume(console::Console& console) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, kHeading);
  console::WriteLine(console, "");
  const double lowest_mhz = ReadLowest(console);
  const double highest_mhz = ReadHighest(console, lowest_mhz);
  const LogPeriodicYagiResult yagi = LogPeriodicYagi(lowest_mhz, highest_mhz);
  ShowSketch(console, yagi);
  console::WaitMoreData(console);
  ShowDataAndNotes(console, yagi);
  console::WaitMainMenu(console);
  return {console::Step::Kind::kEnd};
}

}  // namespace antennas
