#pragma once

#include <optional>

#include "nec/model.h"

namespace nec {

// `deck` with every wire segment cut in three, as a check of its convergence: each GW, GA and
// GH count tripled, a GC taper's ratio the cube root of its own (so that its segments' thirds
// end where its segments ended), copies, reflections and scaling as they were (they copy the
// tripled wires). What names a segment moves to the middle third of it, whose centre is the
// old one's (on a taper nearly so): segment s to 3 (s - 1) + 2, by tag or counted over the whole
// structure alike, since every segment becomes three in its place. So do sources, lines, networks,
// the printing of currents and charges, lumped loads (one card on each old segment's middle third
// where a card loaded a range); a load per unit length or the wire's conductivity covers all three
// thirds of its range (m..n to 3 (m - 1) + 1..3 n). A field of 0 that means all segments stays 0.
//
// Nullopt where it cannot be done soundly: surface patches (SP, SM, SC: a patch is not cut as a
// segment is), a GC that follows no GW, a wire whose thirds would be shorter than 8 radii
// (where the thin-wire model fails), a card it does not know, and a card the engine itself
// would stop on (a source or line on segment 0 or beyond the structure's, a load's range
// backwards or beyond the structure, a load type beyond 5), and lumped loads on ranges that
// would make more cards than a deck may have (kMostCards), so that no figure is drawn from a
// tripled deck that means something else.
std::optional<DeckCards> TripledDeck(const DeckCards& deck);

}  // namespace nec
