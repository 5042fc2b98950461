#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/impedance.h"
#include "nec/model.h"
#include "nec/output.h"

namespace figures {

// What the health check looks at: the segments as the engine cut the model (whatever its cards
// were), the ground, the frequencies the model was run from and to, the feed the model asks for
// and the one the engine reports (its tag and segment in the engine's own numbering), where the
// source is meant to sit when the model says so, the sweep's feed impedances, the average gain
// test where there was one, and whether the engine's Sommerfeld ground code is the mended one.
struct HealthInput {
  std::vector<nec::Segment> segments;
  nec::GroundKind ground = nec::GroundKind::kFree;
  double lowest_mhz = 0;
  double highest_mhz = 0;
  nec::Feed feed;
  std::optional<nec::FeedPoint> reported_feed;
  std::optional<nec::Point> feed_point;
  std::vector<SweepPoint> sweep;
  std::optional<double> average_gain;
  bool engine_ground_mended = true;
};

// One thing that makes the engine's figures doubtful: a short fixed name for programs reading
// the report ("negative-resistance") and a sentence for its reader.
struct HealthNote {
  std::string code;
  std::string message;
};

// The usual limits of NEC-2's thin-wire model and the signs of a broken run, each checked once:
// a resistance at or below 0 in the sweep; an impedance step between neighbouring frequencies
// that no smooth curve through the others makes; the average gain test out of 1 +- 0.04; a
// segment over 0.1 wavelength at the highest frequency or under 0.00001 at the lowest (the engine's
// kernel is in double precision), shorter than 8 radii, or of a radius over 0.01 wavelength; two
// segments meeting end to end more than 2.5 times different in length; wires closer than 2 of the
// larger radius without being joined; a segment under or in a real ground; a source elsewhere than
// the model puts it; a stock engine's Sommerfeld ground. Empty when none applies.
std::vector<HealthNote> HealthCheck(const HealthInput& input);

// The health check's input for a run of `model` that gave `output`: its segments, the ground, the
// lowest and highest of its sweep's and its pattern's frequencies, the feed asked for and the
// one the engine reports (that of its last frequency), and the sweep's feeds at the frequencies
// the model asks for. No average gain test, and the engine taken as mended.
HealthInput HealthInputFor(const nec::Model& model, const nec::Output& output);

// Where the sweep's impedance steps: the indices i of points that lie off the curve their four
// nearest neighbours make (i - 2, i - 1, i + 1, i + 2) by more than that curve's local change
// can account for, in the impedance and in the admittance alike (a parallel resonance is sharp
// in the one, a series one in the other); none where that is so of more than a third of the points
// that have four neighbours, as the impedance then swings faster than the sweep's steps.
std::vector<std::size_t> ImpedanceSteps(const std::vector<SweepPoint>& sweep);

}  // namespace figures
