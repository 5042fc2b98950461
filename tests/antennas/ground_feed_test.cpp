#include "antennas/ground_feed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/design_model.h"

namespace {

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
