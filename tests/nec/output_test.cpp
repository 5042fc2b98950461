#include "nec/output.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/nec_fixture.h"

namespace {

using testing_support::NecFixture;

// The expected figures below were read off the fixtures' .out files, nec2c's output for the decks
// beside them.

TEST(ReadOutput, TakesTheWireTableTheFeedOfEachFrequencyAndThePattern) {
  const nec::ReadResult result = nec::ReadOutput(NecFixture("dipole_free.out"));
  ASSERT_TRUE(result.output) << result.error;
  const nec::Output& output = *result.output;

  ASSERT_EQ(output.wires.size(), 1U);
  EXPECT_EQ(output.wires[0].tag, 1);
  EXPECT_EQ(output.wires[0].segments, 5);
  EXPECT_DOUBLE_EQ(output.wires[0].from.y_m, -5.0);
  EXPECT_DOUBLE_EQ(output.wires[0].to.y_m, 5.0);
  EXPECT_DOUBLE_EQ(output.wires[0].to.z_m, 10.0);
  EXPECT_DOUBLE_EQ(output.wires[0].radius_m, 0.001);

  // The sweep 14.0, 14.1, 14.2 MHz, then the pattern's own 14.1 MHz.
  struct Want {
    double frequency_mhz, resistance_ohm, reactance_ohm, efficiency_percent;
  };
  constexpr Want kFeeds[] = {{14.0, 66.450, -57.990, 98.83},
                             {14.1, 67.648, -47.500, 98.84},
                             {14.2, 68.863, -37.054, 98.85},
                             {14.1, 67.648, -47.5, 98.84}};
  ASSERT_EQ(output.feeds.size(), std::size(kFeeds));
  for (std::size_t i = 0; i < std::size(kFeeds); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(output.feeds[i].frequency_mhz, kFeeds[i].frequency_mhz);
    EXPECT_EQ(output.feeds[i].tag, 1);
    EXPECT_EQ(output.feeds[i].segment, 3);
    EXPECT_DOUBLE_EQ(output.feeds[i].resistance_ohm, kFeeds[i].resistance_ohm);
    EXPECT_DOUBLE_EQ(output.feeds[i].reactance_ohm, kFeeds[i].reactance_ohm);
    EXPECT_EQ(output.feeds[i].efficiency_percent, kFeeds[i].efficiency_percent);
  }

  // Theta 0, 90, 180 by phi 0, 90, 180, 270: twelve directions, theta changing fastest.
  EXPECT_DOUBLE_EQ(output.pattern_frequency_mhz, 14.1);
  ASSERT_EQ(output.gains.size(), 12U);
  EXPECT_DOUBLE_EQ(output.gains[1].theta_degrees, 90.0);
  EXPECT_DOUBLE_EQ(output.gains[1].phi_degrees, 0.0);
  EXPECT_DOUBLE_EQ(output.gains[1].vertical_dbi, -999.99);
  EXPECT_DOUBLE_EQ(output.gains[1].horizontal_dbi, 2.00);
  EXPECT_DOUBLE_EQ(output.gains[1].total_dbi, 2.00);
  EXPECT_DOUBLE_EQ(output.gains[11].theta_degrees, 180.0);
  EXPECT_DOUBLE_EQ(output.gains[11].phi_degrees, 270.0);
}

TEST(ReadOutput, ReadsTwoWiresALineAndGroundAndRowsWithNoPolarisation) {
  const nec::ReadResult result = nec::ReadOutput(NecFixture("pair_ground.out"));
  ASSERT_TRUE(result.output) << result.error;
  const nec::Output& output = *result.output;
  ASSERT_EQ(output.wires.size(), 2U);
  EXPECT_EQ(output.wires[1].tag, 2);
  EXPECT_DOUBLE_EQ(output.wires[1].from.x_m, 3.0);
  ASSERT_EQ(output.feeds.size(), 3U);
  EXPECT_DOUBLE_EQ(output.feeds[0].resistance_ohm, 73.217);
  EXPECT_DOUBLE_EQ(output.feeds[0].reactance_ohm, 15.739);
  EXPECT_DOUBLE_EQ(output.feeds[1].frequency_mhz, 14.2);
  // Theta 45 and 90 by phi 0, 90, 180; the horizon rows have a blank polarisation sense.
  ASSERT_EQ(output.gains.size(), 6U);
  EXPECT_DOUBLE_EQ(output.gains[1].total_dbi, -999.99);
  EXPECT_DOUBLE_EQ(output.gains[4].phi_degrees, 180.0);
  EXPECT_DOUBLE_EQ(output.gains[4].total_dbi, 6.84);
  EXPECT_DOUBLE_EQ(output.gains[5].theta_degrees, 90.0);
}

TEST(ReadOutput, GivesTheEnginesOwnMessageForACardItRejects) {
  const nec::ReadResult result = nec::ReadOutput(NecFixture("bad_card.out"));
  EXPECT_FALSE(result.output);
  EXPECT_EQ(result.error, "FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION");
}

TEST(ReadOutput, TakesNoWordOfTheDecksCommentsForTheEnginesMessage) {
  const nec::ReadResult result = nec::ReadOutput(NecFixture("comment_words.out"));
  ASSERT_TRUE(result.output) << result.error;
  ASSERT_EQ(result.output->feeds.size(), 1U);
  EXPECT_DOUBLE_EQ(result.output->feeds[0].frequency_mhz, 14.0);
}

TEST(ReadOutput, RefusesAnOutputCutShortAnywhere) {
  const std::string whole = NecFixture("dipole_free.out");
  // Cut in the wire table, in the sweep, and in the pattern: none is a finished run.
  for (const std::string_view mark : {"TOTAL SEGMENTS", "1.4200E+01 MHz", "RADIATION PATTERNS"}) {
    SCOPED_TRACE(mark);
    const std::size_t at = whole.find(mark);
    ASSERT_NE(at, std::string::npos);
    const nec::ReadResult result = nec::ReadOutput(std::string_view(whole).substr(0, at));
    EXPECT_FALSE(result.output);
    EXPECT_EQ(result.error, "the engine's output ends before its run is complete");
  }
  EXPECT_FALSE(nec::ReadOutput("").output);
}

}  // namespace
