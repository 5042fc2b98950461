#include "plots/report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A trimmed feed's reactance is a few hundredths of an ohm either side of 0: shown to a tenth, it
// is j0.0 with a plus sign whatever its own.
TEST(SummaryText, WritesAReactanceThatRoundsToZeroWithAPlusSign) {
  struct Case {
    double reactance_ohm;
    const char* want;
  };
  constexpr Case kCases[] = {
      {-0.04, " Feed impedance    : 154.4 + j0.0 ohm at 14.200 MHz, SWR 3.09 on 50 ohm\n"},
      {0.04, " Feed impedance    : 154.4 + j0.0 ohm at 14.200 MHz, SWR 3.09 on 50 ohm\n"},
      {-0.05, " Feed impedance    : 154.4 - j0.1 ohm at 14.200 MHz, SWR 3.09 on 50 ohm\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.reactance_ohm);
    figures::Summary summary;
    summary.design_mhz = 14.2;
    summary.feed = {14.2, 154.4, c.reactance_ohm};
    summary.swr = 3.088;
    summary.reference_ohm = 50;
    const std::string text = plots::SummaryText(summary);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.want);
  }
}

// An elevation cut's angle past 180 is below the horizon, written as a negative elevation; an
// azimuth is written as it is. A lobe below the horizon in free space has both its edges there.
TEST(SummaryText, WritesTheElevationBeamsEdgesBelowTheHorizonAsNegative) {
  struct Case {
    figures::Beam elevation;
    const char* want;
  };
  constexpr Case kCases[] = {
      {{310, 50, 100}, "                     100 deg in elevation, from -50 to 50 deg\n"},
      {{310, 355, 45}, "                     45 deg in elevation, from -50 to -5 deg\n"},
      {{13, 46, 33}, "                     33 deg in elevation, from 13 to 46 deg\n"},
      {{100, 180, 80}, "                     80 deg in elevation, from 100 to 180 deg\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    figures::Summary summary;
    summary.design_mhz = 14.2;
    summary.feed = {14.2, 50, 0};
    summary.swr = 1;
    summary.reference_ohm = 50;
    summary.azimuth_beam = figures::Beam{323, 37, 74};
    summary.elevation_beam = c.elevation;
    const std::string text = plots::SummaryText(summary);
    EXPECT_NE(text.find(" Beamwidth at -3 dB: 74 deg in azimuth, from 323 to 37 deg\n" +
                        std::string(c.want)),
              std::string::npos)
        << text;
  }
}

}  // namespace
