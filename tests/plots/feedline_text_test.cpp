#include "plots/feedline_text.h"

#include <gtest/gtest.h>

#include <string>

#include "figures/feedline.h"

namespace {

const figures::Feedline kRg58{"RG-58", 50, 0.66, 0.4209, 0.00691, 30};

figures::Summary ThreePoints() {
  figures::Summary summary;
  summary.design_mhz = 14;
  summary.reference_ohm = 50;
  summary.feed = {14, 100, 50};
  summary.sweep = {{13.5, 80, -20}, {14, 100, 50}, {14.5, 150, 120}};
  return summary;
}

// Every figure worked with python3 apart from the program: Gin = GL e^(-2 gamma l) for the
// impedance at the radio, 10 log10((a^2 - |GL|^2) / (a (1 - |GL|^2))) for the total loss
// (a the matched loss as a power ratio), and 100 W over that ratio.
TEST(FeedlineText, GivesTheRadioEndAtTheDesignFrequencyAndAcrossTheSweep) {
  const figures::Summary summary = ThreePoints();
  EXPECT_EQ(plots::FeedlineText(kRg58, figures::LineFiguresOf(kRg58, summary), summary),
            " Feedline          : 30.00 m of RG-58 to the radio\n"
            "                     50 ohm, velocity factor 0.66\n"
            " At the radio      : 56.4 - j33.5 ohm at 14.000 MHz, SWR 1.88 on 50 ohm\n"
            " Line loss         : 1.65 dB matched, 2.19 dB with the mismatch\n"
            " Of 100 W          : 60.4 W reaches the antenna\n"
            "\n"
            " At the radio end of 30.00 m of RG-58, on 50 ohm:\n"
            "       MHz      R ohm      X ohm  feed SWR  radio SWR   loss dB  W of 100\n"
            "    13.500       57.4      -19.2      1.76       1.47      1.80      66.1\n"
            "    14.000       56.4      -33.5      2.62       1.88      2.19      60.4\n"
            "    14.500       23.1      -22.1      5.06       2.67      3.25      47.3\n");
}

TEST(MatchPlaceText, SaysWhereTheNetworksGoAndWhatTheLineLosesThen) {
  const figures::Summary summary = ThreePoints();
  EXPECT_EQ(plots::MatchPlaceText(kRg58, figures::LineFiguresOf(kRg58, summary)),
            " Where they go     : at the feed: then 30.00 m of RG-58\n"
            "                     is matched and loses 1.65 dB\n"
            " Or a tuner        : at the radio, matching 56.4 - j33.5 ohm: the line\n"
            "                     then loses 2.19 dB with the mismatch\n");
}

TEST(FeedlineJson, HoldsTheLineAndItsFiguresAtTheDesignFrequencyAndEachPoint) {
  const figures::Summary summary = ThreePoints();
  const std::string text =
      plots::FeedlineJson(kRg58, figures::LineFiguresOf(kRg58, summary)).Text();
  for (const std::string want :
       {"\"type\": \"RG-58\"", "\"length_m\": 30", "\"z0_ohm\": 50", "\"velocity_factor\": 0.66",
        "\"matched_loss_db\": 1.64527912804", "\"total_loss_db\": 2.18685646047",
        "\"z_at_radio\": {\"r_ohm\": 56.3557895781, \"x_ohm\": -33.5498787582}",
        "\"frequency_mhz\": 14.5"}) {
    EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
  }
}

}  // namespace
