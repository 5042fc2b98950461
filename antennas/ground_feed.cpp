#include "antennas/ground_feed.h"

#include <cmath>
#include <numbers>

#include "console/number_output.h"

namespace antennas {

GroundFeed PlanGroundFeed(const ModelOptions& options, const nec::Ground& ground,
                          double real_ground_lower_ends_m) {
  const bool perfect = ground.kind == nec::GroundKind::kPerfect;
  const int radials = options.radials.value_or(perfect ? 0 : kDefaultRadials);
  GroundFeed feed{.radials = radials, .lower_ends_m = 0, .hub_m = 0};
  if (options.height_m) {
    // Raised as built: radials under the lower ends, over any ground.
    feed.radials = options.radials.value_or(kDefaultRadials);
    feed.lower_ends_m = *options.height_m;
    feed.hub_m = feed.lower_ends_m - kLeadM;
    return feed;
  }
  if (radials == 0) {
    feed.lower_ends_m = kRadialHeightM + kLeadM;
    return feed;
  }
  feed.lower_ends_m = std::max(real_ground_lower_ends_m, kRadialHeightM + kLeadM);
  feed.hub_m = feed.lower_ends_m - kLeadM;
  return feed;
}

std::optional<std::string> GroundFeedRefusal(const ModelOptions& options, nec::GroundKind ground) {
  if (options.radials && (*options.radials < 0 || *options.radials > kMostRadials)) {
    return "--radials takes a number of radials from 0 to " + std::to_string(kMostRadials);
  }
  if (options.height_m) {
    if (options.radials && *options.radials == 0) {
      return "--radials 0 feeds the antenna at the ground rod: --height cannot raise it without "
             "a long feed wire into the ground";
    }
    if (!(*options.height_m >= kRadialHeightM + kLeadM)) {
      return "a height of " + console::FormatFixed(*options.height_m, 1, 2) +
             " m leaves no room for the radials under the lower ends: it must be at least " +
             console::FormatFixed(kRadialHeightM + kLeadM, 1, 2) + " m";
    }
    return std::nullopt;
  }
  if (ground == nec::GroundKind::kPerfect && options.radials && *options.radials > 0) {
    return "a perfect ground needs no radials: --radials counts over a real ground (average, "
           "wet, very-dry, EPS,SIGMA and the rest) or with --height";
  }
  return std::nullopt;
}

double LeadLength(const GroundFeed& feed) { return feed.lower_ends_m - feed.hub_m; }

int AddGroundFeed(const WireMaker& wire, const GroundFeed& feed, double x_m, double y_m) {
  const int lead = wire({x_m, y_m, feed.hub_m}, {x_m, y_m, feed.lower_ends_m});
  const double radial_m = wire.wavelength_m / 4;
  for (int i = 0; i < feed.radials; ++i) {
    const double angle = 2 * std::numbers::pi * (i + 0.5) / feed.radials;
    wire.Tapered({x_m, y_m, feed.hub_m},
                 {x_m + radial_m * std::cos(angle), y_m + radial_m * std::sin(angle), feed.hub_m},
                 {LeadLength(feed), 0});
  }
  return lead;
}

void AddGroundFeedRemarks(nec::Model& model, const GroundFeed& feed, double wavelength_m) {
  const std::string lead = console::FormatFixed(LeadLength(feed), 1, 2) + " m";
  if (feed.radials > 0) {
    AddRemark(model, "Ground system: " + std::to_string(feed.radials) + " radials of " +
                         console::FormatFixed(wavelength_m / 4, 1, 2) + " m at " +
                         console::FormatFixed(feed.hub_m, 1, 2) + " m, a lead of " + lead +
                         " to the feed");
    // Radials just above a real ground are what a builder lays on it, but NEC-2 has no
    // buried wires: the model's are elevated radials, which lose less.
    if (model.ground.kind == nec::GroundKind::kReal && feed.hub_m <= kRadialHeightM) {
      AddRemark(model, "Note: the radials are elevated ones to NEC-2, which cannot bury wires");
      AddRemark(model, "Note: radials laid on or in the ground lose more than the model shows");
    }
    return;
  }
  if (model.ground.kind == nec::GroundKind::kPerfect) {
    AddRemark(model,
              "Ground system: the perfect ground itself, a lead of " + lead + " up to the feed");
    return;
  }
  AddRemark(model, "Ground system: none, a ground rod and a lead of " + lead + " up to the feed");
  AddRemark(model, "Warning: no radials; these figures are the ground's, not the antenna's");
}

}  // namespace antennas
