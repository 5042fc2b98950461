#pragma once

#include <optional>

#include "figures/summary.h"

namespace figures {

// The band's figures over every modelled point in it: the sweep's (summary.band) with the SWR of
// each band point from summary.band_low_mhz to band_high_mhz widening its range, so that the
// range said for the band holds every SWR the band's table shows. Only the sweep gives the
// resistance and reactance. Nullopt without summary.band.
std::optional<BandFigures> BandRange(const Summary& summary);

}  // namespace figures
