#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "figures/impedance.h"

namespace plots {

// How finely a text chart can draw on an output: in ASCII characters, one mark a character; in
// the half blocks of code page 437 (two dots a character, one above the other) with box-drawing
// frames; or in Unicode braille (2 x 4 dots a character).
enum class TextMode { kAscii, kBlocks, kBraille };

// The mode for an output, told from the environment as a terminal program reads it: the
// character set from the first of LC_ALL, LC_CTYPE and LANG that is not empty, UTF-8 when its
// codeset (after the ".", before any "@") is UTF-8 or utf8 in any case, as in "en_GB.UTF-8" or
// "C.utf8"; ASCII when it is not (a locale of "C", or none at all) or TERM is empty or "dumb";
// half blocks on the Linux console (TERM "linux"), whose fonts hold code page 437 but no braille;
// braille on any other terminal. An unset variable is given as "".
TextMode TextModeFor(std::string_view lc_all, std::string_view lc_ctype, std::string_view lang,
                     std::string_view term);

// The plot of a chart: 64 columns by 13 rows of characters.
inline constexpr int kChartColumns = 64;
inline constexpr int kChartRows = 13;

// What a chart of the SWR across the sweep shows.
struct SwrChart {
  std::span<const figures::SweepPoint> sweep;     // the model's, frequencies rising
  std::span<const figures::SweepPoint> measured;  // the analyser's, or none
  double reference_ohm = 50;
  double design_mhz = 0;
  std::span<const figures::SweepPoint> radio = {};  // the model at a feedline's radio end, or none
  std::span<const figures::SweepPoint> after_cut =
      {};  // the measurement moved by the advice, or none
  // Marked on the frame under the plot where given and within it: the resonance "R", the edges
  // of SWR 2 "<" and ">" (an edge at the sweep's end is none), the lowest SWR of the sweep "^".
  std::optional<double> resonance_mhz = std::nullopt;
  std::optional<double> swr2_low_mhz = std::nullopt;
  std::optional<double> swr2_high_mhz = std::nullopt;
};

// The SWR chart: a title ("SWR against frequency on 50 ohm"), the plot in a frame, frequency
// from the sweep's first point at the left to its last at the right and the SWR up on a scale
// linear in the reflection coefficient |G| = (SWR - 1) / (SWR + 1), so that the whole of it fits
// and nothing is clipped: the rows from the bottom are |G| = 0, 1/12, ... 1, labelled SWR 1,
// 1.4, 2, 3, 5, 11 and infinite every other row. In it: the model's SWR (a solid curve,
// interpolated in |G| between the sweep's points), the measured SWR one mark a column where the
// measurement reaches (beneath it, with marks of their own, the model at a feedline's radio end
// and the measurement as it will be after the advised cut), a line of "-" at SWR 2 and a line of
// ":" at the design frequency (marked on the frame below it). Under the frame the first, design and
// last frequencies, a bracket under the amateur band that holds the design frequency with its name
// and edges, and a line on what the marks mean (two with the further marks). Every line ends in
// "\n" and is at most 80 columns wide.
std::string SwrChartText(const SwrChart& chart, TextMode mode);

}  // namespace plots
