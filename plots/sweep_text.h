#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/impedance.h"
#include "figures/measured.h"
#include "figures/summary.h"

namespace plots {

// The rows of the sweep table: 11 points spread evenly over the sweep by index (the first, the
// last and the nine at round(i (n - 1) / 10) between), or every point of a shorter sweep. A
// sweep of 41 points gives its points 0, 4, 8, ... 40.
std::vector<std::size_t> TableRows(std::size_t points);

// The table of the sweep under the chart: a heading, then for each of TableRows the frequency,
// R, X and the SWR on the reference line, and with a measurement the measured SWR at that
// frequency (interpolated, "-" where the measurement does not reach).
std::string SweepTableText(std::span<const figures::SweepPoint> sweep,
                           std::span<const figures::SweepPoint> measured, double reference_ohm);

// What a measurement says beside the model, in the summary's manner: the file and its points
// within the sweep, the measured resonance beside the model's, the lowest SWR and where the SWR
// is at most 2, and the advice: "the antenna resonates 1.7 % above the model: lengthen the fed
// element by about 18 cm in all (factor 1.017)", the centimetres of `cut_length_m`, the length
// of what a builder cuts (where it is 0, the factor alone, said in words).
// `notes` adds lines before the advice (each a label and its value) and may give the advice in
// place of TuningAdvice's.
struct MeasuredNotes {
  std::vector<std::pair<std::string, std::string>> lines;
  std::optional<std::string> advice;
};
std::string MeasuredText(const figures::MeasuredFigures& measured, const figures::Summary& summary,
                         std::string_view file_name, double cut_length_m,
                         const MeasuredNotes& notes = {});

// The advice alone, as one sentence without its line end.
std::string TuningAdvice(const figures::MeasuredFigures& measured, const figures::Summary& summary,
                         double cut_length_m);

}  // namespace plots
