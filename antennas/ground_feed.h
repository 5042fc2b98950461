#pragma once

#include <optional>
#include <string>

#include "antennas/design_model.h"
#include "nec/model.h"

namespace antennas {

// How a design fed against ground meets it. A lead of one segment carries the feed, from the
// ground system up to the antenna's feed point: from the ground itself over a perfect ground
// (which needs no radials) and for a bare ground rod (no radials), otherwise from the hub of
// quarter-wave radials laid just above the ground (nec2c cannot bury them) or, raised with
// --height, level with the antenna's lower ends less the lead.
struct GroundFeed {
  int radials = 0;
  double lower_ends_m = 0;  // the height of the antenna's lower ends and its feed point
  double hub_m = 0;         // the lead's lower end: 0 at the ground, else the radials' height
};

// The radials a builder lays by default over a real ground, and how many a model may have.
inline constexpr int kDefaultRadials = 16;
inline constexpr int kMostRadials = 120;
// Radials on the ground lie this far above it in the model; the lead from their hub to the feed
// is as long, so that the lower ends stand twice as high.
inline constexpr double kRadialHeightM = 0.05;
inline constexpr double kLeadM = 0.05;

// The ground feed of a design whose lower ends stand `real_ground_lower_ends_m` high over a real
// ground by default and `kRadialHeightM + kLeadM` over a perfect one; with --height they stand
// there with radials under them, over any ground.
GroundFeed PlanGroundFeed(const ModelOptions& options, const nec::Ground& ground,
                          double real_ground_lower_ends_m);

// Why the options cannot be modelled for a design fed against ground, or nullopt.
std::optional<std::string> GroundFeedRefusal(const ModelOptions& options, nec::GroundKind ground);

// Adds the lead up to the feed point at (`x_m`, `y_m`) and the radials around its foot, each
// turned half a step off the x axis so that none runs under the antenna's own wires in the x-z
// plane, and returns the lead's tag: the feed is its one segment. The radials' inner ends taper
// to the lead's length.
int AddGroundFeed(const WireMaker& wire, const GroundFeed& feed, double x_m, double y_m);

// The lead's length, to which the antenna's wires at the feed point taper.
double LeadLength(const GroundFeed& feed);

// The remarks on the ground system (see AddRemark): "Ground system: 16 radials of 10.56 m at
// 0.05 m, from the foot of a lead of 0.05 m up to the feed" and the like; over a real ground
// without radials, a warning that the figures are the ground's, and with radials just above it
// (kRadialHeightM), two notes that NEC-2 takes them for elevated radials, which lose less than
// radials laid on the ground.
void AddGroundFeedRemarks(nec::Model& model, const GroundFeed& feed, double wavelength_m);

}  // namespace antennas
