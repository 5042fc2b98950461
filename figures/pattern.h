#pragma once

#include <optional>
#include <vector>

#include "nec/output.h"

namespace figures {

// A direction as a user reads it: azimuth from the x axis (the forward direction) toward y,
// 0 to 360 degrees, and elevation above the horizontal plane, -90 to 90 degrees.
struct Direction {
  double azimuth_degrees = 0;
  double elevation_degrees = 0;
};

// The strongest direction of a pattern and its total gain. The engine writes gains to 0.01 dB,
// so a broad lobe ties over several directions: of those, the one nearest the horizon, then
// nearest azimuth 0, then the first in the engine's order. The gains must not be empty.
struct Maximum {
  Direction direction;
  double gain_dbi = 0;
};
Maximum FindMaximum(const std::vector<nec::GainPoint>& gains);

// A plane cut through a pattern: the total gain along a circle of directions, by an angle that
// rises counterclockwise as the cut is drawn, sorted and each angle once. `closed` when the
// points go all the way round; otherwise the cut is an arc from the first angle to the last.
struct CutPoint {
  double angle_degrees = 0;
  double gain_dbi = 0;
};
struct Cut {
  std::vector<CutPoint> points;
  bool closed = false;
};

// The horizontal cone through the maximum: every azimuth at the maximum's elevation, the angle
// being the azimuth.
Cut AzimuthCut(const std::vector<nec::GainPoint>& gains, const Maximum& maximum);

// Every azimuth at `elevation_degrees`, the angle being the azimuth.
Cut AzimuthCutAt(const std::vector<nec::GainPoint>& gains, double elevation_degrees);

// The elevation the azimuth pattern is cut at: over ground the maximum's, where a builder aims
// it; in free space 0, the plane broadside to the designs' horizontal wires, where a pattern
// nearly the same all round would otherwise be cut wherever its maximum happens to lie.
double AzimuthCutElevation(const Maximum& maximum, bool over_ground);

// The vertical plane through the maximum's azimuth, seen from its side with the forward
// direction to the right: the angle is the elevation toward the maximum's azimuth (0 at the
// horizon, 90 at the zenith) and 180 minus the elevation toward the opposite azimuth, where the
// pattern has it. Over ground the cut is the arc from 0 to 180; in free space, a closed circle.
Cut ElevationCut(const std::vector<nec::GainPoint>& gains, const Maximum& maximum);

// Where a lobe is at least its peak minus 3 dB, between two angles of its cut (interpolated in
// dB between the cut's points); `low` may be above `high` when the beam spans the cut's 0. An
// end of an arc that is still within 3 dB is that end. A closed cut within 3 dB all round has
// no beam.
struct Beam {
  double low_degrees = 0;
  double high_degrees = 0;
  double width_degrees = 0;
};
std::optional<Beam> HalfPowerBeam(const Cut& cut);

// The forward gain (azimuth 0, where a design's front is) less the backward one (azimuth 180),
// both at the maximum's elevation, where the pattern has both directions: negative when the
// back is the stronger, as when a beam fires backward.
std::optional<double> FrontToBack(const std::vector<nec::GainPoint>& gains, const Maximum& maximum);

}  // namespace figures
