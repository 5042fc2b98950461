#pragma once

#include <string>
#include <vector>

#include "figures/summary.h"

namespace plots {

// The azimuth and elevation patterns of `summary` as a plain, self-contained SVG drawing, for a
// web page or a printout: two polar grids side by side (the elevation one a half circle over
// ground) with rings at 0, -3, -10, -20 and -30 dB relative to the maximum on the scale of the
// text plots, spokes every 30 degrees with their angles, each cut's curve and its maximum, and
// `title_lines` above them.
std::string PatternSvg(const figures::Summary& summary,
                       const std::vector<std::string>& title_lines);

}  // namespace plots
