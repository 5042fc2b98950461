#include "figures/cut_advice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace figures {
namespace {

TEST(BuiltFactor, SolvesTheResonancesCurveThroughTheScaledRunsForTheMeasuredResonance) {
  // Resonances made by hand from ln(f / f0) = a u + b u^2, u = ln(factor): the quadratic the
  // solver fits goes through them exactly, so the built factor comes back to rounding.
  struct Case {
    double a, b, built;
    std::vector<double> factors;
  };
  const Case kCases[] = {
      {-2.2, 0, 0.98, {0.98, 1.02}},      // a quad's driven loop 2 % short, measured 4.5 % high
      {-1, 0, 1.03, {1.0152, 1.0375}},    // a dipole 3 % long, between the runs
      {-0.95, -5.2, 1.03, {0.98, 1.02}},  // bent, and past the runs
      {-1.1, 3, 0.96, {0.97, 1.03}},      // bent the other way
      {-2.2, 0, 1.05, {1.02}},            // one run: a straight line
  };
  constexpr double kModelMhz = 14.2;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.built);
    const auto resonance = [&](double factor) {
      const double u = std::log(factor);
      return kModelMhz * std::exp(c.a * u + c.b * u * u);
    };
    std::vector<ScaledResonance> scaled;
    for (const double factor : c.factors) scaled.push_back({factor, resonance(factor)});
    const std::optional<double> built = BuiltFactor(kModelMhz, scaled, resonance(c.built));
    ASSERT_TRUE(built);
    EXPECT_NEAR(*built, c.built, 1e-9);
  }
  // 0.98^-2.2 is 1.04545: the loop measured 4.5 % high, by hand.
  EXPECT_NEAR(*BuiltFactor(kModelMhz, std::vector<ScaledResonance>{{0.98, kModelMhz * 1.04545}},
                           kModelMhz * 1.04545),
              0.98, 1e-9);
}

TEST(BuiltFactor, IsNoneWhereTheScaledRunsDoNotMoveTheResonance) {
  const std::vector<ScaledResonance> still = {{0.98, 14.2}, {1.02, 14.2}};
  EXPECT_FALSE(BuiltFactor(14.2, still, 14.5));
  EXPECT_FALSE(BuiltFactor(14.2, {}, 14.5));
}

TEST(SensitivityFactors, BracketTheMeasuredOffsetOrStepTwoPerCentEitherWay) {
  struct Case {
    std::optional<double> ratio;
    double low, high;
  };
  const Case kCases[] = {
      {1.034, 1.015159, 1.037463},  // 1.034^0.45 and 1.034^1.1, worked with python3
      {0.957, 0.980416, 0.952803},  // a quad resonating 4.5 % high: 0.957^0.45 and ^1.1
      {1.005, 0.98, 1.02},          // within 1 % of the design frequency
      {std::nullopt, 0.98, 1.02},   // nothing measured of the design's kind
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.ratio.value_or(0));
    const std::vector<double> factors = SensitivityFactors(c.ratio);
    ASSERT_EQ(factors.size(), 2u);
    EXPECT_NEAR(factors[0], c.low, 1e-6);
    EXPECT_NEAR(factors[1], c.high, 1e-6);
  }
}

TEST(SensitivitySweep, SpansWhereTheScaledRunsCanResonateWithinTheModelsSweep) {
  struct Case {
    double design_mhz, measured_mhz, first_mhz, last_mhz;
    double want_first_mhz;
    int want_count;
  };
  // Worked with python3: the farthest is design x (measured / design)^2.5, 3 % beyond either end,
  // steps of 0.5 % of the design frequency (0.071 MHz at 14.2).
  const Case kCases[] = {
      // Measured low: 13.0564 x 0.97 = 12.6647 to 14.2 x 1.03 = 14.626, 27.6 steps.
      {14.2, 13.731, 11.36, 17.04, 12.664692, 29},
      // Measured high: 14.2 x 0.97 = 13.774 to 14.2 x (14.841 / 14.2)^2.5 x 1.03 = 16.3329,
      // 36.04 steps.
      {14.2, 14.841, 11.36, 17.04, 13.774, 38},
      // Far low, clipped to the model's sweep: 11.36 to 14.626, 46 steps.
      {14.2, 12.0, 11.36, 17.04, 11.36, 47},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.measured_mhz);
    const nec::Sweep sweep =
        SensitivitySweep(c.design_mhz, c.measured_mhz, c.first_mhz, c.last_mhz);
    EXPECT_NEAR(sweep.first_mhz, c.want_first_mhz, 1e-6);
    EXPECT_NEAR(sweep.step_mhz, 0.071, 1e-12);
    EXPECT_EQ(sweep.count, c.want_count);
  }
}

TEST(AdviseCut, GivesEachPieceWhatTheFactorMakesOfItAsBuilt) {
  // The quad's sides of 5.37 m built 2 % short (5.2626 m) take 5.37 - 5.2626 = 0.1074 m each; a
  // Yagi's halves of 5.17 m built 3 % long (5.3251 m) lose 0.1551 m each, by hand.
  const std::vector<ModelPiece> quad = {{"sides of the driven loop A", 4, 5.37}};
  const CutAdvice lengthen = AdviseCut(0.98, quad);
  EXPECT_NEAR(lengthen.factor, 1 / 0.98, 1e-12);
  ASSERT_EQ(lengthen.pieces.size(), 1u);
  EXPECT_EQ(lengthen.pieces[0].part, "sides of the driven loop A");
  EXPECT_EQ(lengthen.pieces[0].pieces, 4);
  EXPECT_NEAR(lengthen.pieces[0].each_m, 0.1074, 1e-12);
  const std::vector<ModelPiece> yagi = {{"halves of the driven element", 2, 5.17},
                                        {"outer elements A", 2, 2.0}};
  const CutAdvice shorten = AdviseCut(1.03, yagi);
  ASSERT_EQ(shorten.pieces.size(), 2u);
  EXPECT_NEAR(shorten.pieces[0].each_m, -0.1551, 1e-12);
  EXPECT_NEAR(shorten.pieces[1].each_m, -0.06, 1e-12);
}

TEST(ResonanceOfKind, TakesTheCrossingOfTheKindAskedForNearestTheFrequencyGiven) {
  // Series crossings (X rising) at 13.5 and 15.5 MHz, a parallel one (falling) at 14.5 MHz.
  const SweepPoint sweep[] = {{13, 50, -10}, {14, 50, 10}, {15, 50, -10}, {16, 50, 10}};
  EXPECT_NEAR(*ResonanceOfKind(sweep, true, 14.9), 15.5, 1e-12);
  EXPECT_NEAR(*ResonanceOfKind(sweep, true, 14.4), 13.5, 1e-12);
  EXPECT_NEAR(*ResonanceOfKind(sweep, false, 13), 14.5, 1e-12);
  const SweepPoint rising_only[] = {{13, 50, -10}, {14, 50, 10}};
  EXPECT_FALSE(ResonanceOfKind(rising_only, false, 13.5));
}

TEST(AfterCut, MovesEachPointWithTheResonanceToTheModels) {
  const SweepPoint measured[] = {{13.5, 40, -20}, {14.0, 30, 5}};
  const std::vector<SweepPoint> moved = AfterCut(measured, 14.0, 14.7);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_NEAR(moved[0].frequency_mhz, 14.175, 1e-12);  // 13.5 x 1.05
  EXPECT_NEAR(moved[1].frequency_mhz, 14.7, 1e-12);
  EXPECT_EQ(moved[1].resistance_ohm, 30);
  EXPECT_EQ(moved[1].reactance_ohm, 5);
}

}  // namespace
}  // namespace figures
