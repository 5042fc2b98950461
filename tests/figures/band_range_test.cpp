#include "figures/band_range.h"

#include <gtest/gtest.h>

#include <string>

#include "plots/report.h"

namespace {

// A sweep every 0.2 MHz from 14.0 to 14.4 on 50 ohm (SWR 1.5 at 75 ohm, 2 at 100 and 3 at 150,
// each the ratio to 50) and band points between its points: the point at 14.05 MHz with SWR 1.2
// and the one at 14.35 with SWR 3.4 lie outside the sweep's SWR 1.5 to 3, so the range said for
// the band, as its table does, takes them in; the one at 14.5 lies past the band and is left out.
// The resistance and reactance are the sweep's alone.
TEST(BandRange, WidensTheSweepsSwrRangeWithTheBandPointsInTheBand) {
  figures::Summary summary;
  summary.design_mhz = 14.2;
  summary.reference_ohm = 50;
  summary.feed = {14.2, 100, 0};
  summary.swr = 2;
  summary.sweep = {{14.0, 75, 0}, {14.2, 100, 0}, {14.4, 150, 0}};
  summary.band_low_mhz = 14.0;
  summary.band_high_mhz = 14.4;
  summary.band = figures::BandFigures{{1.5, 3}, {75, 150}, {0, 0}};
  EXPECT_NE(plots::SummaryText(summary).find(" Across the band   : 14.000 to 14.400 MHz, SWR "
                                             "1.50 to 3.00\n"),
            std::string::npos);
  summary.band_points = {{14.05, 1.2, 5, {}}, {14.35, 3.4, 5, {}}, {14.5, 9.9, 5, {}}};
  const std::optional<figures::BandFigures> range = figures::BandRange(summary);
  ASSERT_TRUE(range);
  EXPECT_EQ(range->swr.lowest, 1.2);
  EXPECT_EQ(range->swr.highest, 3.4);
  EXPECT_EQ(range->resistance_ohm.lowest, 75);
  EXPECT_EQ(range->resistance_ohm.highest, 150);
  const std::string text = plots::SummaryText(summary);
  EXPECT_NE(text.find(" Across the band   : 14.000 to 14.400 MHz, SWR 1.20 to 3.40\n"
                      "                     R 75.0 to 150.0 ohm, X 0.0 to 0.0 ohm\n"),
            std::string::npos)
      << text;
  // Without a band there is no range, whatever the points.
  summary.band.reset();
  EXPECT_FALSE(figures::BandRange(summary));
}

}  // namespace
