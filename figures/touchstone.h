#pragma once

#include <complex>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "figures/impedance.h"

namespace figures {

// The reflection coefficient S11 = (Z - Z0) / (Z + Z0) of R + jX on `reference_ohm`: 25 + j0 on
// 50 ohm is -1/3; 50 + j50 is (1 + 2j) / 5.
std::complex<double> Reflection(double resistance_ohm, double reactance_ohm, double reference_ohm);

// The impedance Z0 (1 + S) / (1 - S) of a reflection coefficient; an open circuit (S = 1) has an
// infinite resistance and no reactance.
SweepPoint ImpedanceOf(double frequency_mhz, std::complex<double> reflection, double reference_ohm);

// The sweep as a Touchstone version 1 file of one port: each comment line after "! " (a byte
// outside printable ASCII, which the format does not allow, as "?"), the option line
// "# MHz S RI R 50" (the reference as the shortest number that reads back the same), then one
// line a frequency: the frequency in MHz to 1 Hz and the real and imaginary parts of S11 to 12
// decimals. A point whose S11 is not finite (Z = -Z0) is left out, with a comment that says so.
std::string TouchstoneText(std::span<const SweepPoint> sweep, double reference_ohm,
                           std::span<const std::string> comments);

// What reading a file takes at most: a measurement of one port needs a few hundred kilobytes at
// the most (an analyser's 10001 points are about 400 kB), so a larger file is no such measurement.
inline constexpr std::size_t kMaxTouchstoneBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxTouchstoneLineLength = 4096;
inline constexpr std::size_t kMaxTouchstonePoints = 100001;

// A one-port file as read: its points, frequencies in MHz rising, each with the impedance its S11
// gives on the file's reference resistance, and that resistance.
struct TouchstoneData {
  std::vector<SweepPoint> points;
  double reference_ohm = 50;
};

// Why a text is not a one-port Touchstone file: the line at fault (counted from 1; 0 where the
// file as a whole is at fault) and what is wrong with it ("\"abc\" is not a number").
struct TouchstoneError {
  std::size_t line = 0;
  std::string message;
};

// Reads a Touchstone version 1 file of one port. Case does not matter; "!" starts a comment to the
// end of its line; lines may end in CR LF. The option line ("# [Hz|kHz|MHz|GHz] [S] [DB|MA|RI]
// [R n]", any order) must come before the data, and a field it leaves out takes the default: GHz,
// S, MA and R 50; a later option line is ignored. Each data line holds three numbers: the
// frequency and S11 as real and imaginary part (RI), magnitude and angle in degrees (MA) or
// 20 log10 of the magnitude and the angle (DB). Refused: parameters other than S, Touchstone 2
// keywords, two-port or other data, a word that is not a finite number, a frequency that does not
// rise, a file with no data line, and a file, a line or a number of points past the limits above.
std::variant<TouchstoneData, TouchstoneError> ParseTouchstone(std::string_view text);

}  // namespace figures
