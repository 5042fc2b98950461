#include "plots/band_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(BandText, TabulatesEachPointWithABarOfItsGain) {
  figures::Summary summary;
  summary.reference_ohm = 208;
  summary.band_low_mhz = 14;
  summary.band_high_mhz = 21.45;
  summary.band_points = {{14.0, 1.234, 4.78, 7.84},
                         {17.725, 3.28, 5.29, 10.0},
                         {21.45, std::numeric_limits<double>::infinity(), -0.5, std::nullopt}};
  // The strongest gain, 5.29 dBi, puts the scale's top at 10 dBi: 30 columns. 4.78 dBi is
  // 14.34 columns, 5.29 dBi 15.87; -0.5 dBi has no bar.
  EXPECT_EQ(plots::BandText(summary),
            " Across the band: SWR on 208 ohm, gain and front-to-back at 3 frequencies\n"
            "       MHz      SWR       gain       F/B   0                        10 dBi\n"
            "    14.000     1.23   4.78 dBi    7.8 dB   |##############\n"
            "    17.725     3.28   5.29 dBi   10.0 dB   |################\n"
            "    21.450 infinite  -0.50 dBi         -   |\n");
}

TEST(BandText, SaysItIsAcrossTheSweepForADesignWithoutABand) {
  figures::Summary summary;
  summary.reference_ohm = 50;
  summary.band_points = {{11.36, 1.5, 12.3, 20.0}};  // 12.3 dBi: the top is 15, 24.6 columns
  EXPECT_EQ(plots::BandText(summary),
            " Across the sweep: SWR on 50 ohm, gain and front-to-back at 1 frequency\n"
            "       MHz      SWR       gain       F/B   0                        15 dBi\n"
            "    11.360     1.50  12.30 dBi   20.0 dB   |#########################\n");
}

}  // namespace
