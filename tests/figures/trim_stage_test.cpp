#include <gtest/gtest.h>

#include "figures/trim.h"

namespace {

TEST(TrimStage, NamesTheStepItsFactorAndOnceKnownTheMostTimeLeft) {
  EXPECT_EQ(figures::TrimStage(1, 1, std::nullopt), "trim: step 1 of at most 8, factor 1.0000");
  // 200 s for the steps that may follow: (200 + 30) / 60 = 3 whole minutes.
  EXPECT_EQ(figures::TrimStage(3, 0.99514, 200),
            "trim: step 3 of at most 8, factor 0.9951, at most about 3 min left");
  EXPECT_EQ(figures::TrimStage(8, 1.2, 45),
            "trim: step 8 of at most 8, factor 1.2000, at most "
            "about 45 s left");
}

}  // namespace
