#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "antennas/bobtail_curtain.h"
#include "antennas/bruce_array.h"
#include "antennas/dipole_curtain.h"
#include "antennas/extended_double_zepp.h"
#include "antennas/linear_loaded_vertical.h"
#include "antennas/log_periodic_yagi.h"
#include "antennas/rhombic.h"
#include "antennas/sterba_curtain.h"
#include "antennas/three_half_waves.h"
#include "antennas/two_element_quad.h"
#include "antennas/w2pv_wire_yagi.h"
#include "antennas/w8jk_lazy_h.h"
#include "antennas/zl_special.h"
#include "nec/deck.h"
#include "nec/geometry.h"
#include "shell/model_arguments.h"
#include "tests/support/design_model.h"
#include "tests/support/nec_engine.h"
#include "tests/support/nec_figures.h"

namespace {

using testing_support::BuiltDesign;

using testing_support::GainAt;
using testing_support::Length;
using testing_support::Resonances;
using testing_support::Strongest;
using testing_support::WireOfTag;

// One design at one set of values, modelled and run through the engine.
struct Modelled {
  std::vector<std::string> arguments;
  antennas::DesignModel design;
  nec::Output output;
  std::span<const nec::FeedPoint> sweep;  // the sweep's feeds, without the pattern's own
};

// A pattern coarse enough to be quick: every 5 degrees from the zenith and every 15 around.
void CoarsePattern(nec::Model& model) {
  const bool free = model.ground.kind == nec::GroundKind::kFree;
  model.pattern = nec::Pattern{.frequency_mhz = model.pattern->frequency_mhz,
                               .theta_count = free ? 37 : 19,
                               .phi_count = 24,
                               .theta_step_degrees = 5,
                               .phi_step_degrees = 15};
}

// Models each set of arguments, runs them all through the engine at once and checks what every
// run must show: the deck taken, a positive feed resistance at every frequency.
std::vector<Modelled> RunAll(const std::vector<std::vector<std::string>>& runs,
                             void (*quicken)(nec::Model&) = CoarsePattern) {
  std::vector<Modelled> modelled;
  std::vector<std::string> decks;
  for (const std::vector<std::string>& arguments : runs) {
    Modelled one{
        .arguments = arguments, .design = BuiltDesign(arguments), .output = {}, .sweep = {}};
    quicken(one.design.model);
    decks.push_back(nec::Deck(one.design.model));
    modelled.push_back(std::move(one));
  }
  const std::vector<nec::ReadResult> results = testing_support::RunEngine(decks);
  for (std::size_t i = 0; i < modelled.size(); ++i) {
    Modelled& one = modelled[i];
    SCOPED_TRACE(testing::PrintToString(one.arguments));
    EXPECT_TRUE(results[i].output) << results[i].error;
    if (!results[i].output) continue;
    one.output = *results[i].output;
    const int count = one.design.model.sweep ? one.design.model.sweep->count : 0;
    EXPECT_EQ(one.output.feeds.size(), static_cast<std::size_t>(count + 1));
    for (const nec::FeedPoint& feed : one.output.feeds) {
      EXPECT_GT(feed.resistance_ohm, 0) << feed.frequency_mhz << " MHz";
    }
    one.sweep =
        std::span(one.output.feeds)
            .first(std::min<std::size_t>(static_cast<std::size_t>(count), one.output.feeds.size()));
  }
  return modelled;
}

double Frequency(const Modelled& run) { return std::stod(run.arguments[1]); }

void ExpectLength(const nec::Output& output, int tag, double metres) {
  EXPECT_NEAR(Length(WireOfTag(output, tag)), metres, 0.005) << "tag " << tag;
}

// The resonance nearest the design frequency, as a share of it: 1.01 is 1 % above.
double NearestResonance(const Modelled& run) {
  double nearest = 0;
  for (const double resonance : Resonances(run.sweep)) {
    if (nearest == 0 || std::abs(resonance - Frequency(run)) < std::abs(nearest - Frequency(run))) {
      nearest = resonance;
    }
  }
  return nearest / Frequency(run);
}

// Metres as the screens show them beside the feet.
double Metres(double feet) { return feet / 3.28; }

double FrontToBack(const Modelled& run) {
  return GainAt(run.output.gains, 90, 0) - GainAt(run.output.gains, 90, 180);
}

// Each design below runs at the low, middle and high end of HF; the bounds are about the figures
// a study of hand-made decks measured at 14.2 MHz, with the geometry scaling with the wavelength.

TEST(NecModel, ExtendedDoubleZeppIsFarFromResonanceWithItsGain) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"0", "3.6"}, {"0", "14.2"}, {"0", "28.5"}})) {
    SCOPED_TRACE(run.arguments[1]);
    ExpectLength(run.output, 1, 2 * Metres(antennas::ExtendedDoubleZepp(Frequency(run)).half_feet));
    // Meant to be tuned at the feed: strongly capacitive at its own frequency (about -690 ohm).
    EXPECT_LT(run.output.feeds.back().reactance_ohm, -500);
    EXPECT_NEAR(Strongest(run.output.gains).total_dbi, 5.0, 0.5);
    EXPECT_NEAR(GainAt(run.output.gains, 90, 0), Strongest(run.output.gains).total_dbi, 0.5);
  }
}

TEST(NecModel, CollinearIsBroadsideAndResonatesJustAbove) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"1", "3.6"}, {"1", "14.2"}, {"1", "28.5"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::ThreeHalfWavesResult collinear = antennas::ThreeHalfWaves(Frequency(run));
    for (const int tag : {1, 3}) ExpectLength(run.output, tag, Metres(collinear.outer_feet));
    ExpectLength(run.output, 2, 2 * Metres(collinear.centre_half_feet));
    // Each stub C is two wires of B's length.
    for (const int tag : {4, 6, 7, 9})
      ExpectLength(run.output, tag, Metres(collinear.centre_half_feet));
    // 4.3 dBi at 3.6 MHz up to 5.0 at 28.5: the stubs' copper takes more at the low end.
    EXPECT_NEAR(GainAt(run.output.gains, 90, 0), 4.65, 0.5);
    EXPECT_GE(NearestResonance(run), 1.0);
    EXPECT_LE(NearestResonance(run), 1.05);
  }
}

TEST(NecModel, W8JKIsBidirectional) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"2", "3.6"}, {"2", "14.2"}, {"2", "28.5"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::W8JKLazyHResult w8jk = antennas::W8JKLazyH(Frequency(run));
    for (const int tag : {1, 2}) ExpectLength(run.output, tag, 2 * Metres(w8jk.dipole_half_feet));
    EXPECT_NEAR(WireOfTag(run.output, 2).from.x_m - WireOfTag(run.output, 1).from.x_m,
                Metres(w8jk.spacing_feet), 0.005);
    double line_m = 0;
    for (const nec::Line& line : run.design.model.lines) line_m += line.length_m;
    EXPECT_NEAR(line_m, Metres(w8jk.spacing_feet), 0.005);
    EXPECT_NEAR(Strongest(run.output.gains).total_dbi, 6.4, 0.5);
    EXPECT_LE(std::abs(FrontToBack(run)), 0.5);
  }
}

TEST(NecModel, ZLSpecialSendsItsLobeTowardA) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"3", "3.6"}, {"3", "14.2"}, {"3", "28.5"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::ZLSpecialResult zl = antennas::ZLSpecial(Frequency(run));
    for (const int tag : {1, 3}) ExpectLength(run.output, tag, Metres(zl.lower_feet));
    for (const int tag : {5, 7}) ExpectLength(run.output, tag, Metres(zl.upper_feet));
    EXPECT_NEAR(WireOfTag(run.output, 5).from.x_m - WireOfTag(run.output, 1).from.x_m,
                Metres(zl.spacing_feet), 0.005);
    // With the 200-ohm crossed line A, at +x, is the front; a line of 600 ohm turns it round.
    EXPECT_GE(FrontToBack(run), 3);
    EXPECT_NEAR(Strongest(run.output.gains).total_dbi, 7.0, 0.5);
  }
}

TEST(NecModel, BobtailOverPerfectGroundHasItsBroadsideGain) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"4", "3.6", "--ground", "perfect"},
                                     {"4", "14.2", "--ground", "perfect"},
                                     {"4", "28.5", "--ground", "perfect"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::BobtailCurtainResult bobtail = antennas::BobtailCurtain(Frequency(run));
    for (const int tag : {1, 2}) ExpectLength(run.output, tag, Metres(bobtail.top_section_feet));
    for (const int tag : {3, 4, 5}) ExpectLength(run.output, tag, Metres(bobtail.vertical_feet));
    EXPECT_EQ(run.design.model.ground.kind, nec::GroundKind::kPerfect);
    const nec::GainPoint strongest = Strongest(run.output.gains);
    EXPECT_NEAR(strongest.total_dbi, 10.0, 0.7);
    EXPECT_NEAR(GainAt(run.output.gains, strongest.theta_degrees, 0), strongest.total_dbi, 0.1);
  }
}

TEST(NecModel, BruceArrayAsDrawnRunsWithItsVerticalsInOpposition) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"5", "3.6"}, {"5", "14.2"}, {"5", "28.5"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const double section_m = Metres(antennas::BruceArray(Frequency(run)).section_feet);
    for (int tag = 1; tag <= 7; ++tag) ExpectLength(run.output, tag, section_m);
    // The feed at the middle of the lower portion, as drawn, makes the two halves mirror
    // images whose verticals carry opposite currents: broadside they cancel.
    EXPECT_LT(GainAt(run.output.gains, 90, 0), Strongest(run.output.gains).total_dbi - 10);
  }
}

TEST(NecModel, SterbaHasItsBroadsideGain) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"6", "3.6"}, {"6", "14.2"}, {"6", "28.5"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::SterbaCurtainResult sterba = antennas::SterbaCurtain(Frequency(run));
    for (const int tag : {1, 4, 5, 8})
      ExpectLength(run.output, tag, Metres(sterba.end_section_feet));
    for (const int tag : {2, 3, 6, 7, 9, 10}) {
      ExpectLength(run.output, tag, Metres(sterba.half_wave_section_feet));
    }
    // 6.5 dBi at 3.6 MHz up to 7.1 at 28.5, about the 2 x 2 curtain's: four half waves in
    // phase, with the lines as lines that do not radiate.
    EXPECT_NEAR(GainAt(run.output.gains, 90, 0), 6.8, 0.5);
    EXPECT_NEAR(Strongest(run.output.gains).total_dbi, 6.8, 0.5);
  }
}

TEST(NecModel, DipoleCurtainHasItsBroadsideGain) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"7", "3.6"}, {"7", "14.2"}, {"7", "28.5"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::DipoleCurtainResult curtain = antennas::DipoleCurtain(Frequency(run));
    for (int tag = 1; tag <= 4; ++tag) {
      ExpectLength(run.output, tag, 2 * Metres(curtain.dipole_half_feet));
    }
    EXPECT_NEAR(WireOfTag(run.output, 3).from.z_m - WireOfTag(run.output, 1).from.z_m,
                Metres(curtain.row_spacing_feet), 0.005);
    // 2.5 inches end to end within each row.
    EXPECT_NEAR(WireOfTag(run.output, 2).from.y_m - WireOfTag(run.output, 1).to.y_m,
                2.5 / 12 / 3.28, 0.001);
    EXPECT_NEAR(GainAt(run.output.gains, 90, 0), 7.5, 0.5);
  }
}

TEST(NecModel, QuadResonatesAtItsFrequencyWithGainAndAFrontToBack) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"8", "3.6"}, {"8", "14.2"}, {"8", "28.5"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::TwoElementQuadResult quad = antennas::TwoElementQuad(Frequency(run));
    for (int tag = 1; tag <= 4; ++tag) ExpectLength(run.output, tag, Metres(quad.fed_side_feet));
    for (int tag = 5; tag <= 8; ++tag) ExpectLength(run.output, tag, Metres(quad.rear_side_feet));
    EXPECT_NEAR(WireOfTag(run.output, 1).from.x_m - WireOfTag(run.output, 5).from.x_m,
                Metres(quad.spacing_feet), 0.005);
    EXPECT_NEAR(NearestResonance(run), 1, 0.01);
    EXPECT_NEAR(Strongest(run.output.gains).total_dbi, 7.0, 0.5);
    EXPECT_GE(FrontToBack(run), 12);
  }
}

TEST(NecModel, LogPeriodicMatches208OhmAtItsLowestFrequencyAndFiresForward) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run :
       RunAll({{"9", "3.5", "4"}, {"9", "14", "21.45"}, {"9", "24.89", "29.7"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::LogPeriodicYagiResult yagi =
        antennas::LogPeriodicYagi(std::stod(run.arguments[1]), std::stod(run.arguments[2]));
    double x_m = 0;
    for (int i = 0; i < 5; ++i) {
      ExpectLength(run.output, i + 1, 2 * Metres(yagi.half_lengths_feet[i]));
      EXPECT_NEAR(WireOfTag(run.output, i + 1).from.x_m, x_m, 0.005);
      if (i < 4) x_m -= Metres(yagi.spacings_feet[i]);
    }
    EXPECT_EQ(run.design.reference_ohm, 208);
    const nec::FeedPoint& lowest = run.sweep.front();
    EXPECT_DOUBLE_EQ(lowest.frequency_mhz, Frequency(run));
    EXPECT_LT(testing_support::Swr(lowest.resistance_ohm, lowest.reactance_ohm, 208), 1.5);
    EXPECT_GE(FrontToBack(run), 3);
  }
}

TEST(NecModel, W2PVYagiResonatesAtItsFrequencyWithGainAndAFrontToBack) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"10", "3.6"}, {"10", "14.2"}, {"10", "28.5"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::W2PVWireYagiResult yagi = antennas::W2PVWireYagi(Frequency(run));
    ExpectLength(run.output, 1, Metres(yagi.reflector_feet));
    ExpectLength(run.output, 2, Metres(yagi.driven_element_feet));
    ExpectLength(run.output, 3, Metres(yagi.director_feet));
    EXPECT_NEAR(WireOfTag(run.output, 3).from.x_m - WireOfTag(run.output, 1).from.x_m,
                2 * Metres(yagi.spacing_feet), 0.005);
    EXPECT_NEAR(NearestResonance(run), 1, 0.01);
    EXPECT_NEAR(Strongest(run.output.gains).total_dbi, 7.7, 0.5);
    EXPECT_GE(FrontToBack(run), 15);
  }
}

// The rhombic is large and its ground is real, so it runs at its own frequency only, with a
// pattern every degree of elevation ahead and behind.
void RhombicCut(nec::Model& model) {
  model.sweep.reset();
  model.pattern = nec::Pattern{.frequency_mhz = model.pattern->frequency_mhz,
                               .theta_count = 46,
                               .phi_count = 2,
                               .theta_first_degrees = 45,
                               .theta_step_degrees = 1,
                               .phi_step_degrees = 180};
}

TEST(NecModel, RhombicOverAverageGroundMatchesItsTerminationAndAimsAtItsWaveAngle) {
  SKIP_WITHOUT_ENGINE();
  const std::vector<std::vector<std::string>> runs = {
      {"12", "7.1", "25"}, {"12", "14.2", "15"}, {"12", "21.2", "20"}};
  for (const Modelled& run : RunAll(runs, RhombicCut)) {
    SCOPED_TRACE(run.arguments[1]);
    const double wave_angle_degrees = std::stod(run.arguments[2]);
    const antennas::RhombicResult rhombic = antennas::Rhombic(Frequency(run), wave_angle_degrees);
    for (int tag = 1; tag <= 4; ++tag) ExpectLength(run.output, tag, rhombic.side_metres);
    EXPECT_NEAR(WireOfTag(run.output, 1).from.z_m, rhombic.height_metres, 0.005);
    // Angle b between the two legs that meet at the terminated corner.
    const nec::WireRow& leg = WireOfTag(run.output, 2);
    const double half_b = std::atan2(leg.from.y_m - leg.to.y_m, leg.to.x_m - leg.from.x_m);
    EXPECT_NEAR(2 * half_b * 180 / std::numbers::pi, rhombic.angle_b_degrees, 0.01);
    EXPECT_EQ(run.design.model.ground.kind, nec::GroundKind::kReal);
    EXPECT_GE(run.output.feeds.back().resistance_ohm, 700);
    EXPECT_LE(run.output.feeds.back().resistance_ohm, 900);
    const nec::GainPoint lobe = Strongest(run.output.gains);
    EXPECT_EQ(lobe.phi_degrees, 0);
    EXPECT_NEAR(90 - lobe.theta_degrees, wave_angle_degrees, 5);
    EXPECT_GE(lobe.total_dbi - GainAt(run.output.gains, lobe.theta_degrees, 180), 15);
  }
}

TEST(NecModel, LoadedVerticalOverPerfectGroundResonatesAboveItsFrequency) {
  SKIP_WITHOUT_ENGINE();
  for (const Modelled& run : RunAll({{"13", "3.6", "--ground", "perfect"},
                                     {"13", "14.2", "--ground", "perfect"},
                                     {"13", "28.5", "--ground", "perfect"}})) {
    SCOPED_TRACE(run.arguments[1]);
    const antennas::LinearLoadedVerticalResult vertical =
        antennas::LinearLoadedVertical(Frequency(run));
    ExpectLength(run.output, 1, Metres(vertical.radiator_feet));
    ExpectLength(run.output, 3, Metres(vertical.hairpin_wire_feet));
    ExpectLength(run.output, 5, Metres(vertical.hairpin_wire_feet));
    EXPECT_EQ(run.design.model.ground.kind, nec::GroundKind::kPerfect);
    // Short of its resonance: 16.4 MHz for 14.2, 10 to 20 % above; at 3.6 MHz, whose wavelength
    // the 3 in of the hairpin's spacing does not follow, above the sweep's 1.2 times.
    EXPECT_LT(run.output.feeds.back().reactance_ohm, 0);
    if (Frequency(run) > 10) {
      EXPECT_GE(NearestResonance(run), 1.05);
      EXPECT_LE(NearestResonance(run), 1.2);
    }
    // A quarter-wave monopole over perfect ground gives 5.2 dBi at the horizon; the short
    // loaded one loses a little more in its copper, most at the low end.
    EXPECT_NEAR(Strongest(run.output.gains).total_dbi, 4.6, 0.4);
  }
}

// Over average ground, as a builder puts them up: the ground-fed designs stand on their radials,
// with no wire into the ground, and radiate as they should at the angles that count.
TEST(NecModel, GroundFedDesignsOverAverageGroundStandOnRadialsAndRadiateLow) {
  SKIP_WITHOUT_ENGINE();
  const std::vector<std::vector<std::string>> runs = {{"4", "7.1"},
                                                      {"4", "14.2"},
                                                      {"13", "7.1"},
                                                      {"13", "14.2"},
                                                      {"13", "14.2", "--radials", "32"}};
  // Over a real ground the engine fills its matrix slowly: the pattern's frequency only.
  const auto pattern_only = [](nec::Model& model) {
    model.sweep.reset();
    CoarsePattern(model);
  };
  for (const Modelled& run : RunAll(runs, pattern_only)) {
    SCOPED_TRACE(testing::PrintToString(run.arguments));
    const nec::Model& model = run.design.model;
    EXPECT_EQ(model.ground.kind, nec::GroundKind::kReal);
    EXPECT_FALSE(nec::TouchesGround(model));
    // The radials: level wires of a quarter wave from the lead's foot, the lowest of all.
    const nec::Wire& lead = nec::WireOfTag(model, model.feed.tag);
    int radials = 0;
    for (const nec::Wire& wire : model.wires) {
      EXPECT_GE(std::min(wire.from.z_m, wire.to.z_m), lead.from.z_m);
      if (wire.from.z_m == lead.from.z_m && wire.to.z_m == lead.from.z_m) {
        ++radials;
        EXPECT_NEAR(nec::Length(wire), 300 / Frequency(run) / 4, 1e-6);
      }
    }
    EXPECT_EQ(radials, run.arguments.size() > 2 ? 32 : 16);
    EXPECT_GT(lead.from.z_m, 0);
    const nec::GainPoint strongest = Strongest(run.output.gains);
    const double elevation = 90 - strongest.theta_degrees;
    EXPECT_GE(elevation, 10);
    EXPECT_LE(elevation, 40);
    if (run.arguments[0] == "4") {
      // Broadside: toward x, within 3 dB of the strongest gain.
      EXPECT_GE(GainAt(run.output.gains, strongest.theta_degrees, 0), strongest.total_dbi - 3);
    } else {
      EXPECT_GE(strongest.total_dbi, -3);
    }
  }
}

// The ZL-Special's default line points its lobe toward A (+x); the 450 and 600-ohm ladder line
// that --line can name turns it toward B.
TEST(NecModel, TheZLSpecialsLineSetsWhichWayItFires) {
  SKIP_WITHOUT_ENGINE();
  const std::vector<std::vector<std::string>> runs = {
      {"3", "14.2"}, {"3", "14.2", "--line", "450"}, {"3", "14.2", "--line", "600"}};
  const std::vector<Modelled> modelled = RunAll(runs);
  EXPECT_GE(FrontToBack(modelled[0]), 3);
  EXPECT_LE(FrontToBack(modelled[1]), -3);
  EXPECT_LE(FrontToBack(modelled[2]), -3);
  for (const Modelled& run : modelled) {
    const double ohm = run.arguments.size() > 2 ? std::stod(run.arguments[3]) : 200;
    ASSERT_EQ(run.design.model.lines.size(), 1U);
    EXPECT_EQ(run.design.model.lines[0].impedance_ohm, -ohm);  // crossed
  }
}

}  // namespace
