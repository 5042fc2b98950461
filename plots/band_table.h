#pragma once

#include <string>

#include "figures/summary.h"
#include "plots/json.h"

namespace plots {

// The summary's band points as a table with a bar of the gain beside each row: a heading that
// says across what (the design's band, else the sweep) and on what line the SWR is taken, the
// columns' heading with the bars' scale, then one row a point: its frequency, the SWR, the gain
// and the front-to-back ratio where there is one. The bars are 30 columns for the top of their
// scale, 5, 10, 15... dBi, the first that holds every gain; a gain at or below 0 dBi has none.
// A line under the rows says that a negative F/B fires backward, where there is one. Every line
// begins with a blank and ends with "\n", within 80 columns.
std::string BandText(const figures::Summary& summary);

// The band points as JSON: [{"frequency_mhz", "swr" (null where infinite), "gain_dbi",
// "front_to_back_db" (null where there is none)}...].
Json BandJson(const std::vector<figures::BandPoint>& points);

}  // namespace plots
