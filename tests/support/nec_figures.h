#pragma once

#include <span>
#include <vector>

#include "nec/output.h"

namespace testing_support {

// The frequencies in `feeds` (in rising order) where the feed reactance goes through zero, each
// put between its two neighbours by a straight line.
std::vector<double> Resonances(std::span<const nec::FeedPoint> feeds);

// The standing-wave ratio of a feed of resistance r and reactance x on a line of `reference_ohm`.
double Swr(double resistance_ohm, double reactance_ohm, double reference_ohm);

// The direction of the highest total gain of a pattern.
nec::GainPoint Strongest(std::span<const nec::GainPoint> gains);

// The total gain in the direction (theta, phi), which the pattern must hold.
double GainAt(std::span<const nec::GainPoint> gains, double theta_degrees, double phi_degrees);

// The wire of a tag in the engine's wire table, from the first end of its first row to the last
// end of its last (a tapered wire is several rows of one tag), and its length.
nec::WireRow WireOfTag(const nec::Output& output, int tag);
double Length(const nec::WireRow& wire);

}  // namespace testing_support
