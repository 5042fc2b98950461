#pragma once

#include <complex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figures/impedance.h"
#include "figures/summary.h"

namespace figures {

// A kind of line from the feed point to the radio: its name as a ham writes it ("RG-58"), its
// characteristic impedance (taken as real: at HF a cable's is within a few per cent of it), its
// velocity factor, and its matched loss in dB per 100 ft as k1 sqrt(f) + k2 f with f in MHz,
// the form the makers publish (k1 the conductors' skin loss, k2 the dielectric's).
struct LineKind {
  std::string_view name;
  double z0_ohm = 50;
  double velocity_factor = 1;
  double k1_db = 0;
  double k2_db = 0;
};

// The lines hams run to the shack, in the order --help lists them.
std::span<const LineKind> LineKinds();

// A line of `length_m` metres of one kind: `name` is the kind's, or "Z0,VF,K1,K2" as given.
struct Feedline {
  std::string name;
  double z0_ohm = 50;
  double velocity_factor = 1;
  double k1_db = 0;
  double k2_db = 0;
  double length_m = 0;
};

// The loss of the line matched at `frequency_mhz`, in dB: (k1 sqrt(f) + k2 f) times the length
// in hundreds of feet. 30.48 m of a line with k1 0.1 and k2 0.01 loses 0.1 * 2 + 0.01 * 4 = 0.24
// dB at 4 MHz.
double MatchedLossDb(const Feedline& line, double frequency_mhz);

// What the radio end of the line sees with `load_ohm` at the far end, by the exact equations of
// a lossy line of propagation constant gamma = alpha + j beta (alpha the matched loss in neper
// a metre, beta 2 pi f / (VF c)): Z = Z0 (ZL + Z0 tanh(gamma l)) / (Z0 + ZL tanh(gamma l)); the
// matched loss, and the total loss 10 log10(Pin / Pload), the power into the line over the power
// its load takes, worked from the voltage and current at both ends (infinite where the load
// takes none). A load of Z0 has no loss beyond the matched one; an open line (an infinite
// resistance) loses everything, and its input impedance is Z0 / tanh(gamma l).
struct AtRadio {
  std::complex<double> z_ohm;
  double matched_loss_db = 0;
  double total_loss_db = 0;
};
AtRadio ThroughLine(const Feedline& line, double frequency_mhz, std::complex<double> load_ohm);

// The impedance at the far end of the line that shows `radio_ohm` at its radio end: the line's
// equations taken backward, ZL = Z0 (Z - Z0 tanh(gamma l)) / (Z0 - Z tanh(gamma l)). Infinite
// resistance where the denominator is 0 (an open at the antenna).
std::complex<double> DeEmbedded(const Feedline& line, double frequency_mhz,
                                std::complex<double> radio_ohm);

// The points of a sweep as seen at the radio end, and back at the antenna from the radio end.
std::vector<SweepPoint> AtRadioEnd(const Feedline& line, std::span<const SweepPoint> feed);
std::vector<SweepPoint> AtAntennaEnd(const Feedline& line, std::span<const SweepPoint> radio);

// The line's figures at one frequency: the impedance at the radio and its SWR on the summary's
// reference line, the matched and the total loss, and what reaches the antenna of kRadioWatts
// put into the line at the radio.
inline constexpr double kRadioWatts = 100;
struct LinePoint {
  double frequency_mhz = 0;
  double r_ohm = 0;
  double x_ohm = 0;
  double swr = 0;
  double matched_loss_db = 0;
  double total_loss_db = 0;
  double watts_at_antenna = 0;
};
LinePoint LinePointAt(const Feedline& line, const SweepPoint& feed, double reference_ohm);

// The line's figures at the summary's design frequency and at each point of its sweep.
struct LineFigures {
  LinePoint at_design;
  std::vector<LinePoint> sweep;
};
LineFigures LineFiguresOf(const Feedline& line, const Summary& summary);

}  // namespace figures
