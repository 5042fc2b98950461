#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "figures/summary.h"

namespace plots {

// The summary's figures, one line each with its leading blank and "\n": the feed at the design
// frequency and its SWR, the resonance, where the SWR is at most 2, the band's figures when
// there is a band, the maximum gain and where it points, the front-to-back ratio of a
// directional design and the beamwidths at -3 dB, the average gain test, and a "Model health"
// line for each of the health check's notes, its message wrapped within kSummaryWidth.
std::string SummaryText(const figures::Summary& summary);

// The azimuth pattern at the maximum's elevation, forward up, framed and labelled; over ground
// the elevation pattern below it; then a line on what the marks mean.
std::string PatternText(const figures::Summary& summary);

// The summary's lines, and those of the reports beside it: " LABEL", padded to
// kSummaryLabelWidth, then ": VALUE"; a value's further lines start under the values.
inline constexpr std::size_t kSummaryLabelWidth = 18;
inline constexpr std::size_t kSummaryValueColumn = kSummaryLabelWidth + 3;
// No line of the summary is wider than this.
inline constexpr std::size_t kSummaryWidth = 80;
void AddSummaryLine(std::string& text, std::string_view label, std::string_view value);
void AddContinuedLine(std::string& text, std::string_view value);

// The "Model health" lines of SummaryText alone, added to `text`.
void AddHealthLines(std::string& text, const figures::Summary& summary);

// An SWR as the summary writes it: two decimals, or "infinite".
std::string SwrText(double swr);

// An angle as the summary writes it: whole degrees when it is whole, else one decimal.
std::string Degrees(double degrees);

// An elevation-cut angle as an elevation: past 180 it is below the horizon, and counts down from
// 0 (an angle of 324 is -36).
double CutAngleAsElevation(double angle_degrees);

}  // namespace plots
