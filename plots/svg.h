#pragma once

#include <span>
#include <string>
#include <vector>

#include "figures/summary.h"

namespace plots {

// The outer ring of the patterns' absolute scale: 20 dBi, or the next ten above a stronger
// maximum (30 dBi for 23.4 dBi), so that nearly every drawing has the same scale and two
// designs, or one over two grounds, compare side by side.
double OuterRingDbi(double maximum_dbi);

// What a run of the model says as a plain, self-contained SVG drawing, for a web page or a
// printout: `title_lines` above; the azimuth and elevation patterns side by side (the elevation
// one a half circle over ground) on the absolute scale, rings every 5 dB from OuterRingDbi down
// 20 dB and at 30 dB below it, on the text plots' radii, spokes every 30 degrees with their
// angles, each cut's curve and its strongest point marked with its gain in dBi; below them the
// SWR chart and the Smith chart of the sweep, each with the measurement where one is given; in
// the SWR chart too, where given, the model at a feedline's radio end and the measurement after
// the advised cut.
std::string ModelSvg(const figures::Summary& summary, const std::vector<std::string>& title_lines,
                     std::span<const figures::SweepPoint> measured = {},
                     std::span<const figures::SweepPoint> radio = {},
                     std::span<const figures::SweepPoint> after_cut = {});

}  // namespace plots
