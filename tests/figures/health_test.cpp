#include "figures/health.h"

#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

namespace {

using Impedance = std::complex<double>;

// 41 frequencies from 0.8 to 1.2 of 14 MHz, as a design's sweep has them, each impedance what
// `z` gives at the frequency's ratio to 14 MHz.
template <typename Curve>
std::vector<figures::SweepPoint> Sweep(Curve z) {
  std::vector<figures::SweepPoint> sweep;
  for (int i = 0; i < 41; ++i) {
    const double ratio = 0.8 + 0.01 * i;
    const Impedance value = z(ratio);
    sweep.push_back({14 * ratio, value.real(), value.imag()});
  }
  return sweep;
}

// A series resonance at 1 of Q 10 and 50 ohm, and a parallel one of Q 30 and 5000 ohm: both
// smooth, the parallel one sampled only 0.6 of its half-power width apart.
Impedance Series(double f) { return {50, 50 * 10 * (f - 1 / f)}; }
Impedance Parallel(double f) { return 5000.0 / Impedance(1, 30 * (f - 1 / f)); }

TEST(ImpedanceSteps, FindsAStepNoSmoothCurveMakesAndNoneOnSmoothOrRipplingCurves) {
  struct Case {
    std::string name;
    std::vector<figures::SweepPoint> sweep;
    std::vector<std::size_t> want;
  };
  std::vector<Case> cases = {
      {"series", Sweep(Series), {}},
      {"parallel", Sweep(Parallel), {}},
      // A long wire's ripple, a period of 3 steps: every point is off its neighbours' curve, which
      // is the sweep's coarseness.
      {"ripple",
       Sweep([](double f) { return Impedance(800, 0) + 300.0 * std::polar(1.0, f * 200); }),
       {}},
  };
  // 30 ohm added at one frequency of the series curve, 1.05: 3 times what the curve moves there.
  std::vector<figures::SweepPoint> stepped = Sweep(Series);
  stepped[25].resistance_ohm += 30;
  cases.push_back({"step", stepped, {25}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(figures::ImpedanceSteps(c.sweep), c.want);
  }
}

std::vector<std::string> Codes(const figures::HealthInput& input) {
  std::vector<std::string> codes;
  for (const figures::HealthNote& note : figures::HealthCheck(input)) codes.push_back(note.code);
  return codes;
}

TEST(HealthCheck, SpeaksOfTheSweepTheAverageGainAndAStockEnginesGround) {
  struct Case {
    std::string name;
    figures::HealthInput input;
    std::vector<std::string> want;
  };
  figures::HealthInput sound;
  sound.sweep = Sweep(Series);
  sound.average_gain = 1.03;  // within 1.00 +- 0.04
  std::vector<Case> cases = {{"sound", sound, {}}};
  figures::HealthInput negative = sound;
  negative.sweep[40].resistance_ohm = -0.1;  // at the end, where no step is looked for
  cases.push_back({"negative", negative, {"negative-resistance"}});
  figures::HealthInput zero = sound;
  zero.sweep[0].resistance_ohm = 0;
  cases.push_back({"zero", zero, {"negative-resistance"}});
  figures::HealthInput power = sound;
  power.average_gain = 0.95;
  cases.push_back({"power", power, {"average-gain"}});
  figures::HealthInput real = sound;
  real.ground = nec::GroundKind::kReal;
  cases.push_back({"mended", real, {}});
  real.engine_ground_mended = false;
  cases.push_back({"stock", real, {"engine-ground"}});
  figures::HealthInput perfect = real;
  perfect.ground = nec::GroundKind::kPerfect;  // the stock engine's fault is its Sommerfeld code
  cases.push_back({"perfect", perfect, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Codes(c.input), c.want);
  }
  const std::vector<figures::HealthNote> notes = figures::HealthCheck(negative);
  ASSERT_EQ(notes.size(), 1U);
  EXPECT_EQ(notes[0].message,
            "Feed resistance -0.1 ohm at 16.800 MHz: no antenna has one; the figures are "
            "meaningless");
}

}  // namespace
