#pragma once

#include <vector>

#include "figures/pattern.h"
#include "figures/summary.h"
#include "nec/model.h"
#include "nec/output.h"

namespace figures {

// How far either way of the maximum the finer pattern reaches, in degrees of azimuth and of
// elevation; it is sampled every degree, so that a lobe as narrow as the rhombic's (about 11
// degrees) is drawn and measured from points 1 degree apart.
inline constexpr int kFineSpanDegrees = 10;

// The directions of the finer pattern about `maximum`, at the frequency of `whole`: every degree
// within kFineSpanDegrees of it in azimuth and in elevation, no lower than the horizon over
// ground; `behind` turns the patch to the opposite azimuth, where the front-to-back ratio looks.
// About a maximum at azimuth 0 and elevation 12 over ground: theta 68 to 88 and phi -10 to 10,
// 21 by 21 directions.
nec::Pattern FinePatch(const nec::Pattern& whole, const Maximum& maximum, bool over_ground,
                       bool behind);

// The finer patterns to run about `maximum`: FinePatch ahead, and behind for a directional
// design. (A patch all round the azimuth circle would draw the side lobes every degree too, but
// over a ground its 7560 directions cost the rhombic more than the second matrix they spare.)
std::vector<nec::Pattern> FinePatterns(const nec::Pattern& whole, const Maximum& maximum,
                                       bool over_ground, bool directional);

// Puts the finer patterns run about the summary's maximum (their gains together) into its
// pattern's figures: the maximum from the directions within kFineSpanDegrees of the coarse one,
// where one is stronger (of equal gains the direction nearest the coarse maximum, which
// therefore stays where the finer pattern only ties it); in the azimuth and elevation cuts
// through it, the finer points in place of every coarse point within half a degree of one of
// them; the beamwidths from those cuts; and the front-to-back ratio of a design that has one
// against the finer maximum, where the finer pattern has the opposite direction.
void AddFinePattern(Summary& summary, const std::vector<nec::GainPoint>& gains);

}  // namespace figures
