#include "figures/feedline.h"

#include <cmath>
#include <limits>

namespace figures {

namespace {

constexpr double kSpeedOfLightMPerS = 299792458;
constexpr double kFeetPerHundred = 30.48;  // metres in 100 ft
constexpr double kPi = 3.14159265358979323846;

// Each fit passes through two points of published attenuation tables, in dB per 100 ft (at 10
// and 100 MHz unless said otherwise): for 10 and 100 MHz k2 = (a100 - sqrt(10) a10) / (100 - 10
// sqrt(10)) and k1 = (a10 - 10 k2) / sqrt(10), worked with python3; the LMR lines are their maker's
// own formula.
// clang-format off
constexpr LineKind kLineKinds[] = {
    // Solid polyethylene RG-58/U (Belden 8240 class): 1.4 dB at 10 MHz, 4.9 at 100 MHz.
    {"RG-58",          50,  0.66, 0.4209, 0.00691},
    // Foamed mini-8 RG-8X (Belden 9258 class): 1.0 dB at 10 MHz, 3.7 at 100 MHz.
    {"RG-8X",          50,  0.82, 0.2914, 0.00786},
    // Solid polyethylene RG-213/U: 0.6 dB at 10 MHz (Belden 8267), 2.7 at 150 MHz (a repeater
    // builder's table of RG-213/U).
    {"RG-213",         50,  0.66, 0.179,  0.00338},
    // Times Microwave LMR-240, -400 and -600 data sheets: 0.24208 sqrt(f) + 0.00033 f, and so on.
    {"LMR-240",        50,  0.84, 0.24208, 0.00033},
    {"LMR-400",        50,  0.85, 0.12229, 0.00026},
    {"LMR-600",        50,  0.87, 0.07555, 0.00026},
    // Solid polyethylene RG-59/U (Belden 8241): 1.1 dB at 10 MHz, 3.4 at 100 MHz, fitted by
    // sqrt(f) alone (a second term of its own would come out below 0).
    {"RG-59",          75,  0.66, 0.34,    0},
    // Foamed RG-6/U (Belden 1694A class): 0.6 dB at 10 MHz, 2.0 at 100 MHz.
    {"RG-6",           75,  0.82, 0.185,   0.0015},
    // Flat 300-ohm twin lead, dry (Belden 8225 class): 0.36 dB at 10 MHz, 1.4 at 100 MHz.
    {"twin-lead-300",  300, 0.82, 0.1,     0.004},
    // 450-ohm window line, dry (Wireman 551 class): 0.16 dB at 10 MHz, 0.7 at 100 MHz.
    {"window-450",     450, 0.91, 0.0416,  0.00284},
    // 600-ohm open wire of 12 AWG spaced 6 in: 0.06 dB at 10 MHz, 0.2 at 100 MHz, all in the
    // wire's skin.
    {"open-wire-600",  600, 0.97, 0.02,    0},
};
// clang-format on

// The propagation constant times the length: alpha l in neper, beta l in radians.
std::complex<double> GammaLength(const Feedline& line, double frequency_mhz) {
  const double alpha_l = MatchedLossDb(line, frequency_mhz) * std::log(10.0) / 20;
  const double beta_l =
      2 * kPi * frequency_mhz * 1e6 / (line.velocity_factor * kSpeedOfLightMPerS) * line.length_m;
  return {alpha_l, beta_l};
}

bool IsOpen(std::complex<double> z) { return !std::isfinite(z.real()); }

}  // namespace

std::span<const LineKind> LineKinds() { return kLineKinds; }

double MatchedLossDb(const Feedline& line, double frequency_mhz) {
  const double per_hundred_feet_db =
      line.k1_db * std::sqrt(frequency_mhz) + line.k2_db * frequency_mhz;
  return per_hundred_feet_db * line.length_m / kFeetPerHundred;
}

AtRadio ThroughLine(const Feedline& line, double frequency_mhz, std::complex<double> load_ohm) {
  const std::complex<double> gl = GammaLength(line, frequency_mhz);
  const std::complex<double> z0 = line.z0_ohm;
  const std::complex<double> ch = std::cosh(gl);
  const std::complex<double> sh = std::sinh(gl);
  // The voltage at the load is 1; an open load takes no current.
  const std::complex<double> load_amp = IsOpen(load_ohm) ? 0.0 : 1.0 / load_ohm;
  const std::complex<double> radio_volt = ch + load_amp * z0 * sh;
  const std::complex<double> radio_amp = sh / z0 + load_amp * ch;
  AtRadio at;
  at.z_ohm = radio_volt / radio_amp;
  at.matched_loss_db = MatchedLossDb(line, frequency_mhz);
  const double power_in = (radio_volt * std::conj(radio_amp)).real();
  const double power_load = std::conj(load_amp).real();
  at.total_loss_db = power_load > 0 ? 10 * std::log10(power_in / power_load)
                                    : std::numeric_limits<double>::infinity();
  return at;
}

std::complex<double> DeEmbedded(const Feedline& line, double frequency_mhz,
                                std::complex<double> radio_ohm) {
  const std::complex<double> t = std::tanh(GammaLength(line, frequency_mhz));
  const std::complex<double> z0 = line.z0_ohm;
  // An open at the radio end is a load that makes Z0 + ZL tanh(gamma l) vanish.
  if (IsOpen(radio_ohm)) return -z0 / t;
  const std::complex<double> denominator = z0 - radio_ohm * t;
  if (denominator == 0.0) return {std::numeric_limits<double>::infinity(), 0};
  return z0 * (radio_ohm - z0 * t) / denominator;
}

std::vector<SweepPoint> AtRadioEnd(const Feedline& line, std::span<const SweepPoint> feed) {
  std::vector<SweepPoint> radio;
  for (const SweepPoint& point : feed) {
    const std::complex<double> z =
        ThroughLine(line, point.frequency_mhz, {point.resistance_ohm, point.reactance_ohm}).z_ohm;
    radio.push_back({point.frequency_mhz, z.real(), z.imag()});
  }
  return radio;
}

std::vector<SweepPoint> AtAntennaEnd(const Feedline& line, std::span<const SweepPoint> radio) {
  std::vector<SweepPoint> antenna;
  for (const SweepPoint& point : radio) {
    const std::complex<double> z =
        DeEmbedded(line, point.frequency_mhz, {point.resistance_ohm, point.reactance_ohm});
    antenna.push_back({point.frequency_mhz, z.real(), IsOpen(z) ? 0 : z.imag()});
  }
  return antenna;
}

LinePoint LinePointAt(const Feedline& line, const SweepPoint& feed, double reference_ohm) {
  const AtRadio at =
      ThroughLine(line, feed.frequency_mhz, {feed.resistance_ohm, feed.reactance_ohm});
  return {.frequency_mhz = feed.frequency_mhz,
          .r_ohm = at.z_ohm.real(),
          .x_ohm = at.z_ohm.imag(),
          .swr = StandingWaveRatio(at.z_ohm.real(), at.z_ohm.imag(), reference_ohm),
          .matched_loss_db = at.matched_loss_db,
          .total_loss_db = at.total_loss_db,
          .watts_at_antenna = kRadioWatts / std::pow(10.0, at.total_loss_db / 10)};
}

LineFigures LineFiguresOf(const Feedline& line, const Summary& summary) {
  LineFigures figures;
  figures.at_design = LinePointAt(line, summary.feed, summary.reference_ohm);
  for (const SweepPoint& point : summary.sweep) {
    figures.sweep.push_back(LinePointAt(line, point, summary.reference_ohm));
  }
  return figures;
}

}  // namespace figures
