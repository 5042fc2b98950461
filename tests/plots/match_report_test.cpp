#include "plots/match_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using figures::MatchPart;

TEST(PartValue, WritesCapacitorsInPicofaradAndInductorsInNanoOrMicrohenry) {
  struct Case {
    MatchPart::Kind kind;
    double value;
    const char* want;
  };
  constexpr Case kCases[] = {
      {MatchPart::Kind::kCapacitor, 1.0298605e-10, "103.0 pF"},
      {MatchPart::Kind::kCapacitor, 4.7e-12, "4.7 pF"},
      {MatchPart::Kind::kCapacitor, 2.2e-8, "22000.0 pF"},
      {MatchPart::Kind::kInductor, 6.88e-8, "68.8 nH"},  // one decimal below 100 nH
      {MatchPart::Kind::kInductor, 8.0816508e-7, "808 nH"},
      {MatchPart::Kind::kInductor, 9.9e-7, "990 nH"},
      {MatchPart::Kind::kInductor, 1e-6, "1.00 uH"},  // from 1 uH on in uH
      {MatchPart::Kind::kInductor, 1.1745943e-5, "11.75 uH"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(plots::PartValue({MatchPart::Place::kSeries, c.kind, c.value, 0}), c.want);
  }
}

// 200 ohm on 50 at 14 MHz, w = 87964594.3 rad/s: the susceptance across the feed is
// +-sqrt(0.005 / 50 - 0.005^2) = +-0.0086603 S (-j115.5 or +j115.5 ohm, C = 98.5 pF or
// L = 1.31 uH), then +-0.0086603 x 50 / 0.005 = +-86.6 ohm in series (985 nH or 131.3 pF); the
// quarter-wave section sqrt(200 x 50) = 100 ohm, 299.79 / 14 / 4 = 5.35 m; a 4:1 balun, 50 ohm.
TEST(MatchText, ListsEachMatchAndTheSwrTableAtTheLinesEnd) {
  const std::vector<figures::SweepPoint> sweep = {{14, 200, 0}};
  const figures::Match match = figures::MatchFeed(sweep[0], sweep, 50);
  EXPECT_EQ(plots::MatchText(match, sweep),
            " Matching to 50 ohm at 14.000 MHz, parts from the antenna toward the line:\n"
            " L-network 1       : 98.5 pF across the feed (-j115.5 ohm),\n"
            "                     then 985 nH in series (+j86.6 ohm)\n"
            "                     SWR at most 2 across the whole sweep\n"
            " L-network 2       : 1.31 uH across the feed (+j115.5 ohm),\n"
            "                     then 131.3 pF in series (-j86.6 ohm)\n"
            "                     SWR at most 2 across the whole sweep\n"
            " Quarter-wave line : 100.0 ohm, 5.35 m times its velocity factor, SWR 1.00\n"
            "                     SWR at most 2 across the whole sweep\n"
            " Balun or unun     : 4:1 (antenna side to line side), SWR 1.00\n"
            "                     SWR at most 2 across the whole sweep\n"
            " SWR on 50 ohm with each in place, as at the line's end:\n"
            "       MHz      bare   L-net 1   L-net 2  1/4 wave       4:1\n"
            "    14.000      4.00      1.00      1.00      1.00      1.00\n");
}

// 25.6 +- j7.7 on 50: |X| is 0.30 times R either way; a section of sqrt(25.6 x 50) = 35.8 ohm
// gives 1280 / (25.6 + j7.7) = 45.86 - j13.79 ohm, |G| = |-4.14 - j13.79| / |95.86 - j13.79| =
// 0.1491, SWR 1.35 (the conjugate the same). A design that --trim cannot tune is sent to the
// L-networks instead.
TEST(MatchText, SaysWhyAQuarterWaveSectionWillNotDoAndWhatWill) {
  struct Case {
    double reactance_ohm;
    bool trimmable;
    const char* advice;
  };
  constexpr Case kCases[] = {
      {7.7, true, "--trim first"},
      {-7.7, true, "--trim first"},  // the ratio is of the size of X, whatever its sign
      {7.7, false, "an L-network above matches it"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.reactance_ohm);
    const std::vector<figures::SweepPoint> sweep = {{14.2, 25.6, c.reactance_ohm}};
    const std::string text =
        plots::MatchText(figures::MatchFeed(sweep[0], sweep, 50), sweep, c.trimmable);
    EXPECT_NE(text.find(" Quarter-wave line : none: the feed is not close to resistive (X is 0.30 "
                        "times R),\n"
                        "                     a 35.8-ohm section would leave SWR 1.35; " +
                        std::string(c.advice) + "\n"),
              std::string::npos)
        << text;
  }
}

}  // namespace
