#include "figures/summary.h"

#include <gtest/gtest.h>

#include <string>

#include "plots/report.h"
#include "tests/support/nec_fixture.h"

namespace {

using testing_support::NecFixtureOutput;

// The models of the fixtures' decks, as far as the summary looks at them.
nec::Model DipoleModel() {
  nec::Model model;
  model.feed = {1, 6};
  model.sweep = nec::Sweep{13.2, 0.25, 9};
  model.pattern = nec::Pattern{14.2, 19, 12, 0, 0, 10, 30};
  return model;
}

nec::Model BeamModel() {
  nec::Model model;
  model.feed = {2, 6};
  model.ground.kind = nec::GroundKind::kReal;
  model.sweep = nec::Sweep{13.8, 0.2, 5};
  model.pattern = nec::Pattern{14.2, 19, 12, 0, 0, 5, 30};
  return model;
}

figures::Summary Summary(const nec::Model& model, const std::string& fixture,
                         const figures::SummaryRequest& request) {
  const figures::SummaryResult result =
      figures::Summarize(model, NecFixtureOutput(fixture), request);
  EXPECT_TRUE(result.summary) << result.error;
  return result.summary.value_or(figures::Summary{});
}

// The figures were worked out by hand from the feed and gain tables of the .out files (see
// impedance_test.cpp and pattern_test.cpp for the working); here they are as the summary rounds
// them.
TEST(SummaryText, SaysWhatTheDipoleDoesOnItsReferenceLine) {
  const figures::Summary summary = Summary(DipoleModel(), "dipole_sweep", {50, false, {}, {}});
  EXPECT_FALSE(summary.over_ground);
  EXPECT_FALSE(summary.front_to_back_db);  // not asked for: the design is not directional
  EXPECT_EQ(plots::SummaryText(summary),
            " Feed impedance    : 68.1 - j35.2 ohm at 14.200 MHz, SWR 1.95 on 50 ohm\n"
            " Resonance (X = 0) : 14.545 MHz, R 72.9 ohm\n"
            " SWR at most 2     : 14.185 to 14.870 MHz\n"
            " Maximum gain      : 2.06 dBi at azimuth 0 deg, elevation 0 deg\n"
            " Beamwidth at -3 dB: 73 deg in azimuth, from 323 to 37 deg\n"
            "                     within 3 dB all round in elevation\n"
            // 0.993: the gain table summed by trapezoids in a separate script, over 98.84 %
            " Average gain test : 0.99 (the model conserves power)\n");
}

TEST(SummaryText, GivesTheBeamsFrontToBackElevationAndBand) {
  // On 50 ohm the SWR is 3.447 at 14.0, 1.528 at 14.2 and 1.254 at 14.4 MHz; the resonance is
  // 14.2 + 0.2 (10.898 / 21.299) = 14.302 MHz at 35.640 + 10.926 (0.5117) = 41.2 ohm.
  const figures::Summary summary = Summary(BeamModel(), "beam_ground", {50, true, 14.0, 14.4});
  EXPECT_TRUE(summary.over_ground);
  EXPECT_EQ(plots::SummaryText(summary),
            " Feed impedance    : 35.6 - j10.9 ohm at 14.200 MHz, SWR 1.53 on 50 ohm\n"
            " Resonance (X = 0) : 14.302 MHz, R 41.2 ohm\n"
            " SWR at most 2     : 14.151 to 14.600 MHz (the sweep's end)\n"
            " Across the band   : 14.000 to 14.400 MHz, SWR 1.25 to 3.45\n"
            "                     R 23.9 to 46.6 ohm, X -37.3 to 10.4 ohm\n"
            " Maximum gain      : 10.56 dBi at azimuth 0 deg, elevation 30 deg\n"
            " Front-to-back     : 13.8 dB\n"
            " Beamwidth at -3 dB: 71 deg in azimuth, from 324 to 36 deg\n"
            "                     33 deg in elevation, from 13 to 46 deg\n"
            " Average gain test : none: a real ground's losses are not in nec2c's efficiency\n"
            // The fixture is Debian's nec2c's output over a real ground: its heading does not say
            // that its ground code is mended.
            " Model health      : This engine is a stock nec2c, whose Sommerfeld-ground code\n"
            "                     has four known faults: over a real ground, wires long and\n"
            "                     low over it may get wrong figures (zefna's own engine,\n"
            "                     zefna-nec2c, mends them)\n");
}

TEST(SummaryText, SaysSoWhereThereIsNoResonanceAndNoMatch) {
  // On 800 ohm the dipole's SWR is above 9 everywhere, and cut to its first four points the
  // sweep is capacitive throughout.
  nec::Model model = DipoleModel();
  nec::Output output = NecFixtureOutput("dipole_sweep");
  model.sweep->count = 4;
  output.feeds.erase(output.feeds.begin() + 4, output.feeds.end() - 1);
  const figures::SummaryResult result = figures::Summarize(model, output, {800, false, {}, {}});
  ASSERT_TRUE(result.summary) << result.error;
  const std::string text = plots::SummaryText(*result.summary);
  EXPECT_NE(text.find(" Resonance (X = 0) : no resonance between 13.200 and 13.950 MHz\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" SWR at most 2     : nowhere between 13.200 and 13.950 MHz\n"),
            std::string::npos)
      << text;
}

// A feed with no resistance reflects everything: its SWR is infinite, and the text says so in
// words, never as the "inf" of a number written out.
TEST(SummaryText, CallsAnInfiniteSwrInfinite) {
  nec::Output output = NecFixtureOutput("beam_ground");
  output.feeds[2].resistance_ohm = 0;      // 14.2 MHz in the sweep
  output.feeds.back().resistance_ohm = 0;  // and the pattern's own
  const figures::SummaryResult result =
      figures::Summarize(BeamModel(), output, {50, true, 14.0, 14.4});
  ASSERT_TRUE(result.summary) << result.error;
  const std::string text = plots::SummaryText(*result.summary);
  EXPECT_NE(
      text.find(" Feed impedance    : 0.0 - j10.9 ohm at 14.200 MHz, SWR infinite on 50 ohm\n"),
      std::string::npos)
      << text;
  // 1.254 at 14.4 MHz, as above; infinite at 14.2.
  EXPECT_NE(text.find(" Across the band   : 14.000 to 14.400 MHz, SWR 1.25 to infinite\n"),
            std::string::npos)
      << text;
  std::size_t inf = 0, infinite = 0;
  for (std::size_t at = text.find("inf"); at != std::string::npos; at = text.find("inf", at + 1)) {
    ++inf;
    infinite += text.compare(at, 8, "infinite") == 0;
  }
  EXPECT_EQ(inf, infinite) << text;
}

TEST(Summarize, RefusesAnOutputThatDoesNotMatchTheModel) {
  nec::Output output = NecFixtureOutput("dipole_sweep");
  output.feeds.pop_back();
  EXPECT_EQ(figures::Summarize(DipoleModel(), output, {}).error,
            "the engine reported 9 of 10 frequencies");
  output = NecFixtureOutput("dipole_sweep");
  output.gains.clear();
  EXPECT_EQ(figures::Summarize(DipoleModel(), output, {}).error,
            "the engine's output has no radiation pattern");
}

// Over ground the azimuth is cut at the maximum's elevation, 30 degrees for the beam (8.65 dBi
// at phi 30, theta 60); in free space at the horizon whatever the maximum's elevation (the same
// table read as free space: -999.99 all round at theta 90), and the text plot says which.
TEST(Summarize, CutsTheAzimuthAtTheMaximumOverGroundAndAtTheHorizonInFreeSpace) {
  const figures::Summary ground = Summary(BeamModel(), "beam_ground", {50, true, {}, {}});
  nec::Model free_model = BeamModel();
  free_model.ground.kind = nec::GroundKind::kFree;
  const figures::Summary free = Summary(free_model, "beam_ground", {50, true, {}, {}});
  ASSERT_EQ(free.maximum.direction.elevation_degrees, 30);
  ASSERT_EQ(ground.azimuth.points.size(), 12U);
  EXPECT_EQ(ground.azimuth.points[1].gain_dbi, 8.65);
  ASSERT_EQ(free.azimuth.points.size(), 12U);
  for (const figures::CutPoint& point : free.azimuth.points) {
    EXPECT_EQ(point.gain_dbi, -999.99) << point.angle_degrees;
  }
  EXPECT_EQ(plots::PatternText(free).rfind(" Azimuth pattern at 0 deg elevation", 0), 0U);
  EXPECT_EQ(plots::PatternText(ground).rfind(" Azimuth pattern at 30 deg elevation", 0), 0U);
}

TEST(PatternText, FramesTheAzimuthPlotAndOverGroundTheElevationPlotWithinEightyColumns) {
  const figures::Summary free = Summary(DipoleModel(), "dipole_sweep", {50, false, {}, {}});
  const figures::Summary ground = Summary(BeamModel(), "beam_ground", {50, true, {}, {}});
  const std::string free_text = plots::PatternText(free);
  const std::string ground_text = plots::PatternText(ground);
  EXPECT_EQ(free_text.find("Elevation pattern"), std::string::npos);
  EXPECT_NE(ground_text.find(" Elevation pattern toward azimuth 0 (right) and 180 (left)\n"),
            std::string::npos);
  // Bearings run clockwise, 0 at the top: 90 on the right, 270 on the left. A design with a
  // forward direction has it up; one without is not said to.
  EXPECT_EQ(ground_text.rfind(
                " Azimuth pattern at 30 deg elevation, bearings clockwise, forward (0) up\n", 0),
            0U);
  EXPECT_EQ(free_text.rfind(" Azimuth pattern at 0 deg elevation, bearings clockwise\n", 0), 0U);
  EXPECT_EQ(free_text.find("forward"), std::string::npos);
  int frame_tops = 0;
  std::size_t start = 0;
  while (start < ground_text.size()) {
    const std::size_t end = ground_text.find('\n', start);
    const std::string line = ground_text.substr(start, end - start);
    std::size_t characters = 0;  // a frame character is three bytes of UTF-8
    for (const char byte : line) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    EXPECT_LE(characters, 80U) << line;
    if (line.find("┌") != std::string::npos) ++frame_tops;
    start = end + 1;
  }
  EXPECT_EQ(frame_tops, 2);
  EXPECT_NE(ground_text.find("\n270 │"), std::string::npos);
  EXPECT_NE(ground_text.find("│ 90\n"), std::string::npos);
  EXPECT_NE(ground_text.find("180 │"), std::string::npos);
  EXPECT_NE(ground_text.find("│ 0\n"), std::string::npos);
}

}  // namespace
