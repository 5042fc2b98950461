#include "figures/uncertainty.h"

#include <gtest/gtest.h>

namespace {

TEST(UncertaintyOf, IsHowFarEachFigureMovesAndNoneWhereARunLacksIt) {
  figures::Summary fine;
  fine.feed = {14.2, 50, 10};
  fine.resonance = figures::Resonance{14.1, 48};
  fine.swr_band = figures::SwrBand{13.9, 14.4, false, false};
  fine.maximum.gain_dbi = 7.75;
  fine.front_to_back_db = 20.5;
  figures::Summary coarse = fine;
  coarse.feed = {14.2, 52, 7};
  coarse.resonance = figures::Resonance{14.0, 47};
  coarse.swr_band = figures::SwrBand{13.8, 14.5, true, false};  // the low edge at the sweep's end
  coarse.maximum.gain_dbi = 7.70;
  coarse.front_to_back_db.reset();
  const figures::Uncertainty u = figures::UncertaintyOf(fine, coarse);
  EXPECT_NEAR(u.resistance_ohm, 2, 1e-12);
  EXPECT_NEAR(u.reactance_ohm, 3, 1e-12);
  ASSERT_TRUE(u.resonance_mhz);
  EXPECT_NEAR(*u.resonance_mhz, 0.1, 1e-12);
  EXPECT_FALSE(u.swr_low_mhz);
  ASSERT_TRUE(u.swr_high_mhz);
  EXPECT_NEAR(*u.swr_high_mhz, 0.1, 1e-12);
  EXPECT_NEAR(u.gain_db, 0.05, 1e-12);
  EXPECT_FALSE(u.front_to_back_db);
  coarse.resonance.reset();
  EXPECT_FALSE(figures::UncertaintyOf(fine, coarse).resonance_mhz);
}

}  // namespace
