#pragma once

#include <string>
#include <vector>

#include "figures/pattern.h"

namespace plots {

// The dB rings of every plot, relative to the maximum.
inline constexpr double kRingsDb[] = {0, -3, -10, -20};

// The radius a gain `relative_db` below the maximum (0 or less) is drawn at, the maximum's being
// 1: each 2 dB down shrinks it by the factor 0.89, so that -3 dB lies at 0.840, -10 dB at 0.558,
// -20 dB at 0.312 and a -30 dB side lobe still shows at 0.174.
double PlotRadius(double relative_db);

// A point on a plot of radius 1 about its centre, x to the right and y up.
struct PlotPoint {
  double x = 0;
  double y = 0;
};

// The innermost ring of every plot, kFloorDb below its outer one. A gain below it is drawn
// inside it, at a radius shrinking linearly to the centre kBelowFloorDb further down, so that a
// null is a line into the centre and no part of a pattern is flattened onto the floor:
// CurveRadius(-45) is half of PlotRadius(-40), CurveRadius(-50) and below 0.
inline constexpr double kFloorDb = -40;
inline constexpr double kBelowFloorDb = 10;
double CurveRadius(double relative_db);

// The curve of a cut on the unit plot, its gains relative to `maximum_dbi` at CurveRadius, its
// angles turned counterclockwise by `turn_degrees` (90 puts angle 0 at the top): between two
// points of the cut the gain is interpolated linearly in dB every `step_degrees` (from no deeper
// than the centre's, for the engine's -999.99 where there is no field), and a closed cut comes
// back to its first point.
std::vector<PlotPoint> CurvePoints(const figures::Cut& cut, double maximum_dbi, double turn_degrees,
                                   double step_degrees);

// The cut with its angles turned the other way round, 360 - a, in order: drawn with a turn of 90
// it reads as compass bearings, clockwise with 0 at the top.
figures::Cut Clockwise(const figures::Cut& cut);

// The plot of a cut in characters: 21 rows of 41 columns (11 rows, the upper half, when
// `upper_half`), the centre '+', the rings in '.', the curve in '*' and its maximum '#'. Two
// columns to a row keep the circle round on a terminal.
inline constexpr int kPlotRows = 21;
inline constexpr int kPlotColumns = 41;
std::vector<std::string> DrawCut(const figures::Cut& cut, double maximum_dbi, double turn_degrees,
                                 bool upper_half);

}  // namespace plots
