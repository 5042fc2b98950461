#include "figures/average_gain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// A gain table every `theta_step` degrees from the zenith to `last_theta` and every `phi_step`
// round the circle (from 0, below 360), of the gain `dbi(theta, phi)`.
std::vector<nec::GainPoint> Table(double theta_step, double last_theta, double phi_step,
                                  const std::function<double(double, double)>& dbi) {
  std::vector<nec::GainPoint> gains;
  for (double phi = 0; phi < 360 - 1e-9; phi += phi_step) {
    for (double theta = 0; theta <= last_theta + 1e-9; theta += theta_step) {
      const double total = dbi(theta, phi);
      gains.push_back({theta, phi, total, -999.99, total});
    }
  }
  return gains;
}

double Isotropic(double, double) { return 0; }

TEST(AverageGainTest, IsOneForAPatternThatHoldsThePowerTheFeedGivesIt) {
  struct Case {
    const char* what;
    std::vector<nec::GainPoint> gains;
    double efficiency_percent;
    bool upper_half;
    double want;
  };
  // The trapezoids of sin(theta) over 0 to 180 degrees in steps of h sum to h cot(h / 2):
  // 1.99980 for h = 2 degrees, 1.99873 for 5, where the integral is 2.
  const double two_degrees = 0.99990;
  const double five_degrees = 0.99937;
  const Case kCases[] = {
      {"isotropic, 0 dBi, lossless", Table(2, 180, 5, Isotropic), 100, false, two_degrees},
      // 3.01 dBi into the upper half: twice the power density into half the sphere.
      {"the upper half at 3.01 dBi", Table(2, 90, 5, [](double, double) { return 3.0103; }), 100,
       true, two_degrees},
      // -3.01 dBi at 50 %: the half that the losses leave over, spread evenly.
      {"isotropic at half power, 50 % efficient",
       Table(5, 180, 30, [](double, double) { return -3.0103; }), 50, false, five_degrees},
      // A cos^2 pattern about the z axis holds a third of the isotropic power.
      {"cos^2 theta",
       Table(2, 180, 5,
             [](double theta, double) {
               const double c = std::cos(theta * std::numbers::pi / 180);
               return c * c < 1e-30 ? -999.99 : 10 * std::log10(c * c);
             }),
       100, false, 1.0 / 3},
      // Twice the power that the efficiency allows: the model makes power.
      {"3.01 dBi all round", Table(2, 180, 5, [](double, double) { return 3.0103; }), 100, false,
       2 * two_degrees},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> test =
        figures::AverageGainTest(c.gains, c.efficiency_percent, c.upper_half);
    ASSERT_TRUE(test);
    EXPECT_NEAR(*test, c.want, 2e-4);  // the trapezoids of cos^2 fall 1e-4 short
  }
}

TEST(AverageGainTest, NeedsAPatternThatClosesAndAnEfficiency) {
  // Azimuths only to 180, elevations only to the horizon in free space, a missing direction, a
  // column at 360 that repeats 0 (taken, and left out), no efficiency.
  std::vector<nec::GainPoint> half_circle = Table(5, 180, 10, Isotropic);
  std::erase_if(half_circle, [](const nec::GainPoint& gain) { return gain.phi_degrees >= 180; });
  EXPECT_FALSE(figures::AverageGainTest(half_circle, 100, false));
  EXPECT_FALSE(figures::AverageGainTest(Table(5, 90, 10, Isotropic), 100, false));
  std::vector<nec::GainPoint> holed = Table(5, 180, 10, Isotropic);
  holed.erase(holed.begin() + 40);
  EXPECT_FALSE(figures::AverageGainTest(holed, 100, false));
  std::vector<nec::GainPoint> closing = Table(5, 180, 10, Isotropic);
  for (double theta = 0; theta <= 180; theta += 5) closing.push_back({theta, 360, 0, 0, 20});
  ASSERT_TRUE(figures::AverageGainTest(closing, 100, false));
  EXPECT_NEAR(*figures::AverageGainTest(closing, 100, false), 0.99937, 2e-5);
  EXPECT_FALSE(figures::AverageGainTest(Table(5, 180, 10, Isotropic), 0, false));
}

}  // namespace
