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

// The curve of a cut on the unit plot, its gains relative to `maximum_dbi`, its angles turned
// counterclockwise by `turn_degrees` (90 puts angle 0 at the top): between two points of the cut
// the gain is interpolated linearly in dB every `step_degrees`, and a closed cut comes back to
// its first point. Gains more than 40 dB down (the engine's -999.99 where there is none) count
// as 40 dB down, so that a null is drawn as a line into the centre, not as a gap.
std::vector<PlotPoint> CurvePoints(const figures::Cut& cut, double maximum_dbi, double turn_degrees,
                                   double step_degrees);

// The plot of a cut in characters: 21 rows of 41 columns (11 rows, the upper half, when
// `upper_half`), the centre '+', the rings in '.', the curve in '*' and its maximum '#'. Two
// columns to a row keep the circle round on a terminal.
inline constexpr int kPlotRows = 21;
inline constexpr int kPlotColumns = 41;
std::vector<std::string> DrawCut(const figures::Cut& cut, double maximum_dbi, double turn_degrees,
                                 bool upper_half);

}  // namespace plots
