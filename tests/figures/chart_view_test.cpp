#include "figures/chart_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using figures::SweepPoint;

// A sweep from `first_mhz` every `step_mhz`, 50 ohm resistive (SWR 1) from `dip_low_mhz` to
// `dip_high_mhz` and 500 ohm (SWR 10 on 50) elsewhere.
std::vector<SweepPoint> Sweep(double first_mhz, double step_mhz, int count, double dip_low_mhz,
                              double dip_high_mhz) {
  std::vector<SweepPoint> sweep;
  for (int i = 0; i < count; ++i) {
    const double f = first_mhz + i * step_mhz;
    const bool dip = f >= dip_low_mhz - 1e-9 && f <= dip_high_mhz + 1e-9;
    sweep.push_back({f, dip ? 50.0 : 500.0, 0});
  }
  return sweep;
}

TEST(ViewOf, ShowsTheBandAndTheDipWithAQuarterOfTheirSpanEitherSide) {
  struct Case {
    std::vector<SweepPoint> sweep;
    double design_mhz;
    double first_mhz, last_mhz;  // of the view, or the sweep's ends for the whole
    bool whole;
  };
  const Case kCases[] = {
      // 20 m (14.0 to 14.35) and a dip at 14.1 to 14.2: a quarter of 0.35 is 0.0875, under 1 %
      // of 14.2, so 0.142 either side, 13.858 to 14.492; the points just outside, 13.85 and 14.5.
      {Sweep(11.36, 0.01, 569, 14.1, 14.2), 14.2, 13.85, 14.5, false},
      // The dip below the band, 13.5 to 13.6: 13.5 to 14.35, 0.2125 either side, 13.2875 to
      // 14.5625: 13.28 and 14.57.
      {Sweep(11.36, 0.01, 569, 13.5, 13.6), 14.2, 13.28, 14.57, false},
      // No dip below SWR 3 and no band at 14.5 MHz: the design frequency, 1 % of it either side,
      // 14.355 to 14.645: 14.35 and 14.65.
      {Sweep(11.6, 0.01, 581, 0, 0), 14.5, 14.35, 14.65, false},
      // A dip across most of the sweep: all of it.
      {Sweep(13.0, 0.1, 21, 13.1, 14.9), 14.0, 13.0, 15.0, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.first_mhz);
    const figures::ChartView view = figures::ViewOf(c.sweep, 50, c.design_mhz);
    EXPECT_EQ(view.whole, c.whole);
    EXPECT_NEAR(c.sweep[view.first].frequency_mhz, c.first_mhz, 1e-9);
    EXPECT_NEAR(c.sweep[view.last].frequency_mhz, c.last_mhz, 1e-9);
  }
}

}  // namespace
