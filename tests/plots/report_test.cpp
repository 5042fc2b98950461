#include "plots/report.h"

#include <gtest/gtest.h>

#include <optional>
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

// A summary built by hand: each uncertainty beside its figure (on the line under it where the line
// would pass 80 columns), none shown under its last digit, and the health check's notes wrapped
// under their label.
TEST(SummaryText, PutsEachUncertaintyBesideItsFigureAndTheHealthNotesLast) {
  figures::Summary summary;
  summary.design_mhz = 14.2;
  summary.feed = {14.2, 35.64, -10.93};
  summary.swr = 1.528;
  summary.reference_ohm = 50;
  summary.resonance = figures::Resonance{14.302, 41.2};
  summary.swr_band = figures::SwrBand{14.151, 14.6, false, true};
  summary.maximum = {{355, -12}, -10.3};
  summary.front_to_back_db = -5.07;
  summary.azimuth_beam = figures::Beam{324, 36, 72};
  summary.elevation_beam = figures::Beam{13, 46, 33};
  summary.real_ground = true;
  summary.uncertainty = figures::Uncertainty{.resistance_ohm = 0.26,
                                             .reactance_ohm = 0.004,
                                             .resonance_mhz = 0.0143,  // 0.1 % of 14.302
                                             .swr_low_mhz = 0.0071,    // 0.05 % of 14.151
                                             .swr_high_mhz = std::nullopt,
                                             .gain_db = 0.144,
                                             .front_to_back_db = 1.25};
  summary.health = {{"impedance-step",
                     "The feed impedance steps at 14.100 MHz: no smooth curve makes it; the "
                     "engine's figures are in doubt"}};
  EXPECT_EQ(plots::SummaryText(summary),
            " Feed impedance    : 35.6 - j10.9 ohm at 14.200 MHz, SWR 1.53 on 50 ohm\n"
            "                     (+- 0.3 ohm in R, 0.1 ohm in X)\n"
            " Resonance (X = 0) : 14.302 MHz (+- 0.10 %), R 41.2 ohm\n"
            " SWR at most 2     : 14.151 to 14.600 MHz (the sweep's end)\n"
            "                     (+- 0.05 % at the low edge)\n"
            " Maximum gain      : -10.30 dBi at azimuth 355 deg, elevation -12 deg\n"
            "                     (+- 0.14 dB)\n"
            " Front-to-back     : -5.1 dB: the beam fires backward (+- 1.3 dB)\n"
            " Beamwidth at -3 dB: 72 deg in azimuth, from 324 to 36 deg\n"
            "                     33 deg in elevation, from 13 to 46 deg\n"
            " Average gain test : none: a real ground's losses are not in nec2c's efficiency\n"
            " Model health      : The feed impedance steps at 14.100 MHz: no smooth curve\n"
            "                     makes it; the engine's figures are in doubt\n");
}

}  // namespace

// Out of its bounds the average gain test says by how much and in which way, on one line of at
// most 80 columns however far out it is.
TEST(SummaryText, SaysHowFarTheAverageGainTestIsOutWithinEightyColumns) {
  struct Case {
    double ratio;
    const char* want;
  };
  constexpr Case kCases[] = {
      {0.94, " Average gain test : 0.94: 6 % too little power; its figures are in doubt\n"},
      {1.12, " Average gain test : 1.12: 12 % too much power; its figures are in doubt\n"},
      {1.03, " Average gain test : 1.03 (the model conserves power)\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.ratio);
    figures::Summary summary;
    summary.design_mhz = 14.2;
    summary.feed = {14.2, 50, 0};
    summary.swr = 1;
    summary.reference_ohm = 50;
    summary.average_gain = c.ratio;
    const std::string text = plots::SummaryText(summary);
    EXPECT_NE(text.find(c.want), std::string::npos) << text;
    EXPECT_LE(std::string(c.want).size(), 81U);  // 80 columns and the line end
  }
}
