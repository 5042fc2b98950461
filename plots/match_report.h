#pragma once

#include <span>
#include <string>

#include "figures/impedance.h"
#include "figures/match.h"

namespace plots {

// A part's value as a builder buys it, to three figures or more: capacitors in pF, inductors in
// nH below 1 uH and in uH from there: "113.7 pF", "68.8 nH", "568 nH", "1.14 uH".
std::string PartValue(const figures::MatchPart& part);

// The matches of `match` as text, one line each with its leading blank and "\n": each L-network's
// parts from the antenna toward the line with their values, reactances and places, and where the
// SWR stays within 2 with it in place; the quarter-wave section or why there is none; the nearest
// balun or unun and the SWR it leaves; then a table of the SWR on the line at points across the
// sweep, bare and with each in place. Where no quarter-wave section will do, the text advises
// --trim first on a `trimmable` design, else the L-networks.
std::string MatchText(const figures::Match& match, std::span<const figures::SweepPoint> sweep,
                      bool trimmable = true);

}  // namespace plots
