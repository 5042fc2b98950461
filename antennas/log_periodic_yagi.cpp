#include "antennas/log_periodic_yagi.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "antennas/design_screen.h"
#include "console/number_output.h"
#include "console/operations.h"
#include "nec/geometry.h"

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
    const std::optional<std::string_view> refusal = LowestFrequencyRefusal(lowest_mhz);
    if (!refusal) return lowest_mhz;
    console::RefuseEntry(console, *refusal);
  }
}

double ReadHighest(console::Console& console, double lowest_mhz) {
  for (;;) {
    const double highest_mhz = console::ReadRealLine(console, kHighestPrompt);
    const std::optional<std::string> refusal = HighestFrequencyRefusal(lowest_mhz, highest_mhz);
    if (!refusal) return highest_mhz;
    if (highest_mhz < lowest_mhz) {
      // This refusal stands apart from the others by a blank line before the message too.
      console::Beep(console);
      console::WriteLine(console, "");
      console::WriteLine(console, *refusal);
      console::WriteLine(console, "");
    } else {
      console::RefuseEntry(console, *refusal);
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

std::optional<std::string_view> LowestFrequencyRefusal(double lowest_mhz) {
  if (!(lowest_mhz < 30)) return kMustBeBelow30;
  if (!(lowest_mhz > 0)) return kMustBeAbove0;
  // 30 MHz gives wider bandwidths than any highest frequency that can be accepted, so a lowest
  // frequency that passes here leaves nothing at the next prompt to overflow.
  if (!console::AllFinite(LogPeriodicYagi(lowest_mhz, 30))) return console::kOutOfRange;
  return std::nullopt;
}

std::optional<std::string> HighestFrequencyRefusal(double lowest_mhz, double highest_mhz) {
  if (!(highest_mhz < 30)) return std::string(kMustBeBelow30);
  if (highest_mhz < lowest_mhz) {
    std::string message = " Entry error!  Must be > ";
    console::AppendFixed(message, lowest_mhz, 3, 2);
    return message;
  }
  return std::nullopt;
}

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
  if (!lowest_mhz_) {
    console::NewScreen(console);
    console::ShowTitle(console);
    console::WriteLine(console, kHeading);
    console::WriteLine(console, "");
    const double lowest_mhz = ReadLowest(console);
    highest_mhz_ = ReadHighest(console, lowest_mhz);
    lowest_mhz_ = lowest_mhz;
  }
  const LogPeriodicYagiResult yagi = LogPeriodicYagi(*lowest_mhz_, *highest_mhz_);
  if (!on_data_) {
    ShowSketch(console, yagi);
    if (WaitOnResult(console, true)) return ModelStep(9, {*lowest_mhz_, *highest_mhz_});
    on_data_ = true;
  }
  ShowDataAndNotes(console, yagi);
  if (WaitOnResult(console, false)) return ModelStep(9, {*lowest_mhz_, *highest_mhz_});
  return {console::Step::Kind::kEnd};
}

namespace {

// The feed impedance every step of a hundredth of the lowest frequency, from the lowest to the
// highest, in at most 101 steps; a band of one frequency gets that one.
nec::Sweep BandSweep(double lowest_mhz, double highest_mhz) {
  const double steps = std::ceil((highest_mhz - lowest_mhz) / (lowest_mhz * 0.01));
  const int count = static_cast<int>(std::clamp(steps, 0.0, 100.0)) + 1;
  const double step_mhz = count > 1 ? (highest_mhz - lowest_mhz) / (count - 1) : 0;
  return {.first_mhz = lowest_mhz, .step_mhz = step_mhz, .count = count};
}

// The dimensions in the sketch's order (A, S1, B, ... E), the phasing line's figures, and how
// the model is laid out.
std::vector<std::string> Comments(const LogPeriodicYagiResult& yagi) {
  constexpr std::string_view kHalves[] = {"A = ", "B = ", "C = ", "D = ", "E = "};
  constexpr std::string_view kSpacings[] = {"S1 = ", "S2 = ", "S3 = ", "S4 = "};
  std::vector<std::string> comments;
  for (std::size_t i = 0; i < std::size(kHalves); ++i) {
    comments.push_back(Dimension(kHalves[i], yagi.half_lengths_feet[i]));
    if (i < std::size(kSpacings))
      comments.push_back(Dimension(kSpacings[i], yagi.spacings_feet[i]));
  }
  comments.push_back(Dimension("array length = ", yagi.array_length_feet));
  comments.push_back("array ZO = " + console::FormatFixed(yagi.line_impedance_ohms, 3, 2) +
                     " Ohms, spacing " + console::FormatFixed(yagi.line_spacing_inches, 1, 2) +
                     " in  <" + console::FormatFixed(yagi.line_spacing_cm, 3, 2) + " cm>");
  comments.push_back("Elements of 2A ... 2E along y: A at x = 0 fed at its centre, B to E");
  comments.push_back("behind it at x = -S1, -(S1 + S2), ...; between neighbouring centres");
  comments.push_back("TL cards of the phasing line, S1 ... S4 long, crossed.");
  return comments;
}

}  // namespace

nec::Model LogPeriodicYagiModel(double lowest_mhz, double highest_mhz,
                                const LogPeriodicYagiResult& yagi, const ModelOptions& options) {
  // Segments fine enough for the top of the band; the height is reckoned at its foot.
  const double wavelength_m = FreeSpaceWavelength(highest_mhz);
  const double height_m = HeightOr(options, FreeSpaceWavelength(lowest_mhz) / 2);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kFree);
  model.comments = Comments(yagi);
  const double line_ohm = options.line_ohm.value_or(yagi.line_impedance_ohms);
  AddLineRemark(model, "Phasing line", line_ohm);
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the elements", height_m);

  const WireMaker wire{model, wavelength_m, size.radius_m};
  double x_m = 0;
  std::array<int, 5> tags{};
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (i > 0) x_m -= console::FeetToMetres(yagi.spacings_feet[i - 1]);
    const double half_m = console::FeetToMetres(yagi.half_lengths_feet[i]);
    tags[i] = wire({x_m, -half_m, height_m}, {x_m, half_m, height_m}, true);
  }
  for (std::size_t i = 0; i + 1 < tags.size(); ++i) {
    model.lines.push_back({tags[i], wire.Centre(tags[i]), tags[i + 1], wire.Centre(tags[i + 1]),
                           -line_ohm, console::FeetToMetres(yagi.spacings_feet[i])});
  }
  model.feed = {tags[0], wire.Centre(tags[0])};
  model.sweep = BandSweep(lowest_mhz, highest_mhz);
  model.pattern = nec::WholePattern(lowest_mhz, model.ground.kind);
  return model;
}

}  // namespace antennas
