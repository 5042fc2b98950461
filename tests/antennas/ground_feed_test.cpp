#include "antennas/ground_feed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/design_model.h"

namespace {

// The wires of a model that lie flat and are a quarter wave long (300 / 7.1 / 4 = 10.5634 m),
// as the radials are and no other wire of entries 4 and 13 at 7.1 MHz: each one's bearing from
// its inner end in degrees anticlockwise from +x, 0 to 360, and where that end is.
constexpr double kQuarterWaveM = 300 / 7.1 / 4;
struct Radial {
  double angle_degrees;
  nec::Point hub;
};
std::vector<Radial> RadialsOf(const nec::Model& model) {
  std::vector<Radial> radials;
  for (const nec::Wire& wire : model.wires) {
    const double dx = wire.to.x_m - wire.from.x_m;
    const double dy = wire.to.y_m - wire.from.y_m;
    if (wire.from.z_m != wire.to.z_m || std::abs(std::hypot(dx, dy) - kQuarterWaveM) > 1e-4) {
      continue;
    }
    double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    radials.push_back({angle, wire.from});
  }
  return radials;
}

// N radials lie evenly round the hub at the foot of the fed vertical's lead, the first half a
// step round from +x, so that none lies under a wire of the antenna along x or y: for 4 at 45,
// 135, 225 and 315 degrees, for 3 at 60, 180 and 300, for 16 every 22.5 from 11.25.
TEST(GroundFeedGeometry, LaysTheRadialsEvenlyHalfAStepRoundFromX) {
  struct Case {
    std::string entry;
    int radials;
    double hub_m;  // the lower ends less the 0.05-m lead
  };
  const Case kCases[] = {{"13", 4, 0.05}, {"13", 3, 0.05}, {"13", 16, 0.05}, {"4", 16, 2.45}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.entry + " with " + std::to_string(c.radials));
    const antennas::DesignModel design = testing_support::BuiltDesign(
        {c.entry, "7.1", "--radials", std::to_string(c.radials), "--ground", "average"});
    const std::vector<Radial> radials = RadialsOf(design.model);
    ASSERT_EQ(radials.size(), static_cast<std::size_t>(c.radials));
    const double step_degrees = 360.0 / c.radials;
    for (int i = 0; i < c.radials; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(radials[i].angle_degrees, step_degrees * (i + 0.5), 1e-9);
      EXPECT_NEAR(radials[i].hub.z_m, c.hub_m, 1e-9);
      EXPECT_NEAR(radials[i].hub.x_m, radials[0].hub.x_m, 1e-12);
      EXPECT_NEAR(radials[i].hub.y_m, radials[0].hub.y_m, 1e-12);
    }
  }
}

constexpr std::string_view kElevated =
    "Note: the radials are elevated ones to NEC-2, which cannot bury wires";
constexpr std::string_view kLaid =
    "Note: radials laid on or in the ground lose more than the model shows";

bool Has(const std::vector<std::string>& remarks, std::string_view remark) {
  return std::find(remarks.begin(), remarks.end(), remark) != remarks.end();
}

// The radials 5 cm over a real ground are the ones a builder lays on it, which NEC-2 cannot:
// the report says so there, and not where the radials are high by design (the bobtail's at
// 2.45 m), where there are none, or over a perfect ground.
TEST(GroundFeedRemarks, SayThatRadialsJustAboveARealGroundAreElevatedOnesToTheEngine) {
  struct Case {
    std::vector<std::string> arguments;
    bool noted;
  };
  const Case kCases[] = {
      {{"13", "7.1", "--ground", "average"}, true},
      {{"13", "3.6", "--ground", "sea-water", "--radials", "4"}, true},
      {{"4", "7.1", "--ground", "city", "--height", "0.1"}, true},
      {{"4", "7.1", "--ground", "average"}, false},  // the radials at 2.45 m
      {{"13", "7.1", "--ground", "average", "--radials", "0"}, false},
      {{"13", "7.1", "--ground", "perfect"}, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const std::vector<std::string> remarks =
        testing_support::BuiltDesign(c.arguments).model.remarks;
    EXPECT_EQ(Has(remarks, kElevated), c.noted);
    EXPECT_EQ(Has(remarks, kLaid), c.noted);
  }
}

}  // namespace
