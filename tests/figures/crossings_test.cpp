#include "figures/crossings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

namespace {

using figures::SweepPoint;

// An antenna's feed impedance as a function of frequency, with figures known in closed form.
using Impedance = std::function<std::complex<double>(double frequency_mhz)>;

// A series resonance of 40 ohm at 14.07 MHz: X = 1500 (f / f0 - f0 / f). On 50 ohm the SWR is 2
// where 8 X^2 = (R + 50)^2 - 9 (R - 50)^2 = 7200, X = +-30 ohm: f / f0 = (+-0.02 + sqrt(4.0004))
// / 2, 13.930003... and 14.211403... MHz. Its band of SWR 2 is 2 % wide, two steps of the sweep.
std::complex<double> Series(double frequency_mhz) {
  const double u = frequency_mhz / 14.07;
  return {40, 1500 * (u - 1 / u)};
}
const double kSeriesLowMhz = 14.07 * (-0.02 + std::sqrt(4.0004)) / 2;
const double kSeriesHighMhz = 14.07 * (0.02 + std::sqrt(4.0004)) / 2;

// A parallel resonance of 6000 ohm at 7.03 MHz: Y = 1 / 6000 + j 0.005 (f / f0 - f0 / f). Its
// resistance peaks sharply there: 5629 and 5377 ohm at the sweep points either side.
std::complex<double> Parallel(double frequency_mhz) {
  const double u = frequency_mhz / 7.03;
  return 1.0 / std::complex<double>(1.0 / 6000, 0.005 * (u - 1 / u));
}

std::vector<SweepPoint> UsualSweep(const Impedance& impedance, double design_mhz) {
  std::vector<SweepPoint> sweep;
  for (int i = 0; i < 41; ++i) {
    const double frequency_mhz = design_mhz * 0.8 + i * design_mhz * 0.01;
    const std::complex<double> z = impedance(frequency_mhz);
    sweep.push_back({frequency_mhz, z.real(), z.imag()});
  }
  return sweep;
}

// Runs the impedance at each frequency it is asked for, and notes each call's sweeps.
struct Runs {
  Impedance impedance;
  std::vector<std::vector<nec::Sweep>> calls;

  std::optional<std::vector<std::vector<SweepPoint>>> operator()(
      const std::vector<nec::Sweep>& sweeps) {
    calls.push_back(sweeps);
    std::vector<std::vector<SweepPoint>> found;
    for (const nec::Sweep& sweep : sweeps) {
      found.emplace_back();
      for (int i = 0; i < sweep.count; ++i) {
        const double frequency_mhz = sweep.first_mhz + i * sweep.step_mhz;
        const std::complex<double> z = impedance(frequency_mhz);
        found.back().push_back({frequency_mhz, z.real(), z.imag()});
      }
    }
    return found;
  }
};

std::optional<figures::Crossings> Refined(const std::vector<SweepPoint>& sweep, double design_mhz,
                                          Runs& runs) {
  return figures::RefineCrossings(
      sweep, design_mhz, 50, 2,
      [&runs](const std::vector<nec::Sweep>& sweeps) { return runs(sweeps); });
}

TEST(RefineCrossings, PutsTheBandEdgesAndResonanceWhereTheCurveCrossesNotWhereTheSweepGuesses) {
  Runs runs{Series, {}};
  // Sweep points at 13.86, 14.0, 14.14 and 14.28 MHz: the resonance and each edge between two.
  const std::vector<SweepPoint> sweep = UsualSweep(Series, 14.0);
  // The sweep alone, interpolated in the SWR, puts the edges 0.07 % off (13.9409 and 14.2010).
  const std::optional<figures::SwrBand> guessed = figures::SwrWithin(sweep, 50, 2, 14.0);
  ASSERT_TRUE(guessed);
  EXPECT_GT(std::abs(guessed->low_mhz - kSeriesLowMhz), 7e-4 * kSeriesLowMhz);
  EXPECT_GT(std::abs(guessed->high_mhz - kSeriesHighMhz), 7e-4 * kSeriesHighMhz);

  const std::optional<figures::Crossings> found = Refined(sweep, 14.0, runs);
  ASSERT_TRUE(found);
  ASSERT_TRUE(found->resonance);
  EXPECT_NEAR(found->resonance->frequency_mhz, 14.07, 1e-6 * 14.07);
  EXPECT_NEAR(found->resonance->resistance_ohm, 40, 1e-9);
  ASSERT_TRUE(found->swr_band);
  EXPECT_FALSE(found->swr_band->low_open);
  EXPECT_FALSE(found->swr_band->high_open);
  EXPECT_NEAR(found->swr_band->low_mhz, kSeriesLowMhz, 1e-5 * kSeriesLowMhz);
  EXPECT_NEAR(found->swr_band->high_mhz, kSeriesHighMhz, 1e-5 * kSeriesHighMhz);

  // One round does it: the three crossings' frequencies go in one call, for each three 0.1 % of
  // the bracket's lower end apart about its likeliest place, all inside the sweep's bracket, and
  // the crossing between two of them.
  ASSERT_EQ(runs.calls.size(), 1U);
  ASSERT_EQ(runs.calls[0].size(), 3U);
  const double brackets[][3] = {
      {14.0, 14.14, 14.07}, {13.86, 14.0, kSeriesLowMhz}, {14.14, 14.28, kSeriesHighMhz}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const nec::Sweep& round = runs.calls[0][i];
    const double last_mhz = round.first_mhz + 2 * round.step_mhz;
    EXPECT_EQ(round.count, figures::kRoundFrequencies);
    EXPECT_NEAR(round.step_mhz, 0.001 * brackets[i][0], 1e-12);
    EXPECT_GT(round.first_mhz, brackets[i][0]);
    EXPECT_LT(last_mhz, brackets[i][1]);
    EXPECT_GT(brackets[i][2], round.first_mhz);
    EXPECT_LT(brackets[i][2], last_mhz);
  }
}

TEST(RefineCrossings, FindsTheResistanceAtTheTopOfASharpParallelResonance) {
  Runs runs{Parallel, {}};
  const std::vector<SweepPoint> sweep = UsualSweep(Parallel, 7.0);
  // Interpolated between 7.0 and 7.07 MHz the resistance is 5520 ohm or so, 8 % low.
  const std::optional<figures::Resonance> guessed = figures::NearestResonance(sweep, 7.0);
  ASSERT_TRUE(guessed);
  EXPECT_LT(guessed->resistance_ohm, 0.95 * 6000);

  const std::optional<figures::Crossings> found = Refined(sweep, 7.0, runs);
  ASSERT_TRUE(found);
  ASSERT_TRUE(found->resonance);
  EXPECT_NEAR(found->resonance->frequency_mhz, 7.03, 1e-5 * 7.03);
  EXPECT_NEAR(found->resonance->resistance_ohm, 6000, 0.004 * 6000);
  EXPECT_FALSE(found->swr_band);  // 6000 ohm on 50 is nowhere near SWR 2
}

TEST(RefineCrossings, NarrowsAWideBracketRoundByRoundAndLeavesAnOpenEdge) {
  // A sweep from 14.1 to 18 MHz: the high edge, 14.2114 MHz, lies in a bracket of 13.5 % of
  // 14.1, where the quadratic through the three points guesses 14.426 MHz. The first round's
  // frequencies about it all lie above the edge, the second's about a guess from them hold it.
  // The sweep starts within SWR 2, so its low edge stays there and needs no run.
  Runs runs{Series, {}};
  std::vector<SweepPoint> sweep;
  for (const double frequency_mhz : {14.1, 16.0, 18.0}) {
    const std::complex<double> z = Series(frequency_mhz);
    sweep.push_back({frequency_mhz, z.real(), z.imag()});
  }
  const std::optional<figures::Crossings> found = Refined(sweep, 14.1, runs);
  ASSERT_TRUE(found);
  ASSERT_TRUE(found->swr_band);
  EXPECT_TRUE(found->swr_band->low_open);
  EXPECT_EQ(found->swr_band->low_mhz, 14.1);
  EXPECT_NEAR(found->swr_band->high_mhz, kSeriesHighMhz, 1e-5 * kSeriesHighMhz);
  EXPECT_FALSE(found->resonance);  // the reactance is positive all along
  EXPECT_EQ(runs.calls.size(), 2U);
  for (const std::vector<nec::Sweep>& call : runs.calls) EXPECT_EQ(call.size(), 1U);
}

// The resonance at 14.07 MHz in brackets a few round spacings (0.1 % of the bracket's low end)
// wide. In one of 14.04 to 14.10 MHz, 4.3 spacings of 0.01404 MHz, three about the estimate fit
// inside (a centre from 14.0611 to 14.0789 MHz), so the round is centred on the cubic's estimate,
// within 0.001 % of 14.07 MHz. In one of 14.05 to 14.085 MHz, 2.5 spacings, three would not fit
// well inside: they split it evenly, a step of 0.035 / 4 = 0.00875 MHz from 14.05875. Either
// sweep stays within SWR 2 (X is -19.3 ohm at 13.98 MHz, +26.7 at 14.16), so the band's edges
// are open and run nothing.
TEST(RefineCrossings, CentresTheFirstRoundOnTheEstimateOrSplitsANarrowBracketEvenly) {
  struct Case {
    std::vector<double> sweep_mhz;
    double first_mhz, step_mhz;
  };
  const Case kCases[] = {
      {{13.98, 14.04, 14.10, 14.16}, 14.07 - 0.01404, 0.01404},
      {{13.98, 14.015, 14.05, 14.085, 14.12}, 14.05875, 0.00875},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.first_mhz);
    Runs runs{Series, {}};
    std::vector<SweepPoint> sweep;
    for (const double frequency_mhz : c.sweep_mhz) {
      const std::complex<double> z = Series(frequency_mhz);
      sweep.push_back({frequency_mhz, z.real(), z.imag()});
    }
    const std::optional<figures::Crossings> found = Refined(sweep, 14.07, runs);
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->resonance);
    EXPECT_NEAR(found->resonance->frequency_mhz, 14.07, 1e-6 * 14.07);
    ASSERT_FALSE(runs.calls.empty());
    ASSERT_EQ(runs.calls[0].size(), 1U);
    const nec::Sweep& round = runs.calls[0][0];
    EXPECT_EQ(round.count, figures::kRoundFrequencies);
    EXPECT_NEAR(round.step_mhz, c.step_mhz, 1e-9);
    EXPECT_NEAR(round.first_mhz, c.first_mhz, 1e-5 * 14.07);
  }
}

TEST(RefineCrossings, RunsNothingWithoutACrossingAndStopsWhenARunFails) {
  Runs runs{Parallel, {}};
  // Far below the parallel resonance the reactance stays positive and the SWR high.
  std::vector<SweepPoint> sweep = UsualSweep(Parallel, 3.0);
  const std::optional<figures::Crossings> none = Refined(sweep, 3.0, runs);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->resonance);
  EXPECT_FALSE(none->swr_band);
  EXPECT_TRUE(runs.calls.empty());

  sweep = UsualSweep(Series, 14.07);
  const std::optional<figures::Crossings> failed =
      figures::RefineCrossings(sweep, 14.07, 50, 2, [](const std::vector<nec::Sweep>&) {
        return std::optional<std::vector<std::vector<SweepPoint>>>();
      });
  EXPECT_FALSE(failed);
}

}  // namespace
