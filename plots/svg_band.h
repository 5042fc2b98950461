#pragma once

#include <string>

#include "figures/summary.h"
#include "plots/svg_sweep.h"

namespace plots {

// The beam's figures at its band's points (Summary::band_points) as an SVG group on the SWR
// chart's frequency axis (the same box across gives the same place to a frequency): the maximum
// gain, a solid curve on the scale at the left in dBi, and the front-to-back ratio, a dashed
// one on the scale at the right in dB (a point with no radiation to the back left out), each
// point marked, with a title and a key. Empty without band points.
std::string BandChartSvg(const figures::Summary& summary, const SvgBox& box);

// How much taller the drawing of ModelSvg is with the band chart under the SWR chart.
inline constexpr double kBandChartHeight = 270;

}  // namespace plots
