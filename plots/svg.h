#pragma once

#include <span>
#include <string>
#include <vector>

#include "figures/summary.h"

namespace plots {

// The outer ring of the patterns' scale: the next ten dBi at or above the maximum (10 dBi for
// 7.75, 30 for 23.4, -30 for -30.4), so that the scale follows the pattern and its floor,
// kFloorDb below, lies 30 to 40 dB below the maximum.
double OuterRingDbi(double maximum_dbi);

// What a run of the model says as a plain, self-contained SVG drawing, for a web page or a
// printout: `title_lines` above (more than six push the rest down); the azimuth and elevation
// patterns side by side (the elevation one a half circle over ground) on the scale OuterRingDbi
// gives, rings every 5 dB from it down 20 dB, at 30 dB and the floor 40 dB below it, labelled
// every 10 dB, on the text plots' radii (a pattern below the floor drawn inside it toward the
// centre), spokes every 30 degrees with their angles (the azimuth's as compass bearings,
// clockwise with 0 up, cut as AzimuthCutElevation says), each cut's curve and the maximum marked
// where the summary puts it, with its gain in dBi; below them the SWR chart and the Smith chart
// of the sweep, each with the measurement where one is given; in the SWR chart too, where given,
// the model at a feedline's radio end and the measurement after the advised cut; for a band's
// points, their gain and front-to-back under the SWR chart.
std::string ModelSvg(const figures::Summary& summary, const std::vector<std::string>& title_lines,
                     std::span<const figures::SweepPoint> measured = {},
                     std::span<const figures::SweepPoint> radio = {},
                     std::span<const figures::SweepPoint> after_cut = {});

}  // namespace plots
