#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figures/impedance.h"
#include "figures/summary.h"
#include "plots/svg_parts.h"

namespace plots::chart {

// What the SWR chart and the Smith chart share: their colours, lines and text, and a few pieces.

// Told apart by a colour-blind reader and in grey as well as in colour: by lightness (the model
// dark blue, the limits a middle bluish green, the measurement a light orange) and by line (the
// model solid, the measurement in long dashes, the limits dot-dashed).
inline constexpr std::string_view kModelColour = "#1a3d8f";
inline constexpr std::string_view kMeasuredColour = "#e69f00";
inline constexpr std::string_view kLimitColour = "#009e73";
inline constexpr std::string_view kMeasuredDashes = "9,4";
inline constexpr std::string_view kLimitDashes = "7,3,1.5,3";
// The smallest text of the charts.
inline constexpr int kSmallText = 11;
// The model at the radio's end, sky blue, lighter than the model; the measurement after the
// cut, reddish purple, dashed.
inline constexpr std::string_view kRadioColour = "#56b4e9";
inline constexpr std::string_view kAfterCutColour = "#cc79a7";
inline constexpr std::string_view kGridStyle = "stroke=\"#cccccc\" stroke-width=\"0.7\"";

// How far a point's label keeps from the curves and the other labels where it can: it is close
// to the curve its point is on.
inline constexpr double kPointRoom = 2;

std::string Fixed(double value, int decimals);

// |G| on the reference line, at most 1 (a negative resistance is drawn on the rim).
double ReflectionMagnitude(const figures::SweepPoint& point, double reference_ohm);

// A curve through `points`, solid or in the measurement's dashes.
std::string Polyline(const std::vector<SvgPoint>& points, std::string_view colour, bool dashed);

// The points of `measured` within the summary's sweep.
std::vector<figures::SweepPoint> MeasuredWithin(const figures::Summary& summary,
                                                std::span<const figures::SweepPoint> measured);

}  // namespace plots::chart
