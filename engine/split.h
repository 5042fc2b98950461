#pragma once

#include <vector>

#include "nec/model.h"
#include "nec/output.h"

namespace engine {

// Roughly how many of the sweep's frequencies the pattern's directions are worth. Measured with
// nec2c 1.3, a frequency of N segments takes about 4.5e-4 N^2 + 7.4e-7 N^3 ms in free space
// (filling the matrix, then factoring it; filling takes about twice as long over ground) and a
// pattern of D directions about 1e-4 N D ms, so the pattern weighs D / (5.5 N + 0.007 N^2)
// frequencies: 14.9 for the W2PV Yagi's 73 segments and 6552 directions, 0.14 for the rhombic's
// 1494 segments and 3312 directions. 0 without a pattern.
double PatternWeight(const nec::Model& model);

// The runs of the engine that together report what one run of `model` reports, for `processes`
// to run at once.
//
// In free space and over a perfect ground, at most `processes` runs, each with about as much
// work: what nec2c reports at a frequency there does not depend on the run's other frequencies.
// The pattern's run does its own frequency and the pattern; it takes as many of the sweep's last
// frequencies as bring it up to an even share, and the rest of the sweep is shared out in order
// over the other runs, in shares that differ by at most one. A pattern that alone is more than
// an even share is itself shared out by azimuth over the number of runs that leaves the busiest
// run least busy. The W2PV Yagi's 41 frequencies and pattern over 4 processes give sweeps of 14,
// 14 and 13, then the pattern; over 15, eight sweeps of 4 and three of 3, then the pattern in
// four runs of 18 azimuths. One process gives the model itself.
//
// Over a real ground, one run for each frequency of the sweep, and the pattern's frequency alone,
// however many processes there are: nec2c keeps its Sommerfeld ground tables from one frequency
// to the next within a run and at some frequencies reuses them, so that what it reports there
// (in the fourth digit of the resistance) depends on which frequency the run began at. Alone, a
// frequency gets tables of its own, the same on every machine and the most accurate. The pattern
// is shared out by azimuth over the number of runs that makes the longer of a slice's run and an
// even share of all the work in the queue least, where each slice, which solves the matrix
// again, must save half a frequency's time: the rhombic's 9 frequencies over 15 give 9 runs of
// one and the pattern whole. A deck's ground of reflection coefficients (GN 0), which has no
// such tables, is split as free space is.
//
// A model with nothing to run gives the model itself.
std::vector<nec::Model> SplitRun(const nec::Model& model, int processes);

// The number of frequencies a run of `model` reports a feed for: the sweep's, and one more for
// the pattern.
int FrequencyCount(const nec::Model& model);

// What one run of the whole model would have reported, from the outputs of the runs SplitRun
// gave, in their order: the wire table of the first, every sweep feed in order, then the
// pattern's feed and its gains. A run that reported another number of feeds than it was asked
// for gives an error instead.
nec::ReadResult JoinRuns(const std::vector<nec::Model>& runs,
                         const std::vector<nec::Output>& outputs);

}  // namespace engine
