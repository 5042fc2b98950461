#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "antennas/bobtail_curtain.h"
#include "antennas/dipole_curtain.h"
#include "antennas/linear_loaded_vertical.h"
#include "antennas/three_half_waves.h"
#include "antennas/two_element_quad.h"
#include "antennas/w2pv_wire_yagi.h"
#include "antennas/zl_special.h"
#include "engine/process.h"
#include "nec/deck.h"
#include "shell/model_arguments.h"
#include "shell/trim_command.h"
#include "tests/support/command_run.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec_engine.h"

namespace {

struct Trimmed {
  std::vector<std::string> values;
  shell::TrimmedDesign design;
};

antennas::DesignModel Built(const std::vector<std::string_view>& values,
                            const antennas::ModelOptions& options) {
  auto built = shell::DesignModelFromValues(shell::Command::kNec, values, options);
  if (const shell::Refusal* refusal = std::get_if<shell::Refusal>(&built)) {
    ADD_FAILURE() << refusal->message;
    return {};
  }
  return std::get<antennas::DesignModel>(built);
}

// The trim as the program does it: its search takes as many factors a step as the processors
// leave room for, so the factor found may differ in its last digits from one machine to another.
std::optional<Trimmed> Trim(const std::vector<std::string>& values,
                            const antennas::ModelOptions& options = {}) {
  const std::vector<std::string_view> views(values.begin(), values.end());
  engine::EngineSettings settings;
  settings.program = testing_support::OwnEngine();
  settings.processes = engine::ProcessorCount();
  const shell::TrimOutcome outcome =
      shell::TrimDesign(shell::Command::kNec, views, options, Built(views, options), settings);
  if (!outcome.design) {
    ADD_FAILURE() << outcome.status << " " << outcome.message;
    return std::nullopt;
  }
  return Trimmed{values, *outcome.design};
}

// The model's run cut to one frequency, or to the gains straight ahead and straight behind at
// the horizon.
std::string AtFrequency(nec::Model model, double frequency_mhz) {
  model.pattern.reset();
  model.sweep = nec::Sweep{.first_mhz = frequency_mhz, .step_mhz = 0, .count = 1};
  return nec::Deck(model);
}

std::string FrontAndBack(nec::Model model) {
  model.sweep.reset();
  model.pattern->theta_count = 1;
  model.pattern->theta_first_degrees = 90;
  model.pattern->phi_count = 2;
  model.pattern->phi_step_degrees = 180;
  return nec::Deck(model);
}

double FrontToBack(const nec::ReadResult& read) {
  EXPECT_TRUE(read.output) << read.error;
  if (!read.output || read.output->gains.size() != 2) return 0;
  return read.output->gains[0].total_dbi - read.output->gains[1].total_dbi;
}

// The wire a builder cuts to tune each design, from its screen's dimensions: the collinear's
// elements, 2A + 2B; the ZL-Special's folded dipoles, two conductors each of A and of B; the
// bobtail's three verticals B; the curtain's four dipoles of 2A; the quad's driven loop, 4A; the
// W2PV's driven element; the loaded vertical's radiator C.
double CutMetres(const std::vector<std::string>& values) {
  const double f = std::stod(values[1]);
  const auto m = [](double feet) { return feet / 3.28; };
  switch (std::stoi(values[0])) {
    case 1:
      return 2 * m(antennas::ThreeHalfWaves(f).outer_feet) +
             2 * m(antennas::ThreeHalfWaves(f).centre_half_feet);
    case 3:
      return 2 * m(antennas::ZLSpecial(f).upper_feet) + 2 * m(antennas::ZLSpecial(f).lower_feet);
    case 4:
      return 3 * m(antennas::BobtailCurtain(f).vertical_feet);
    case 7:
      return 8 * m(antennas::DipoleCurtain(f).dipole_half_feet);
    case 8:
      return 4 * m(antennas::TwoElementQuad(f).fed_side_feet);
    case 10:
      return m(antennas::W2PVWireYagi(f).driven_element_feet);
    case 13:
      return m(antennas::LinearLoadedVertical(f).radiator_feet);
  }
  return 0;
}

// For every design that takes --trim, at two frequencies across HF: the trimmed deck's reactance
// changes sign between 0.05 % below and 0.05 % above the design frequency, nec2c says so in runs
// of the test's own; the deck says what was trimmed, and only what a builder cuts grew or shrank.
// A beam keeps its front-to-back within 3 dB.
TEST(TrimmedDeck, ResonatesWithinATwentiethOfAPerCentOfTheDesignFrequency) {
  ZEFNA_NEED_NEC2C();
  const testing_support::TemporaryFolder temporary("zefna-trimmed-deck-tmp");
  struct Case {
    std::vector<std::string> values;
    bool beam;
    bool perfect;  // over perfect ground, where a design fed against it needs no radials
  };
  std::vector<Case> cases = {
      {{"1", "7.1"}, false, false},  {{"1", "28.5"}, false, false}, {{"3", "3.6"}, true, false},
      {{"3", "24.9"}, true, false},  {{"4", "3.6"}, false, true},   {{"4", "21.2"}, false, true},
      {{"7", "10.1"}, false, false}, {{"7", "28.5"}, false, false}, {{"8", "14.2"}, true, false},
      {{"8", "28.5"}, true, false},  {{"10", "1.9"}, true, false},  {{"10", "21.2"}, true, false},
      {{"13", "1.9"}, false, true},
  };
#ifndef ZEFNA_SANITIZED
  // Over its real ground on radials: a second or two of nec2c, which only checks the model.
  cases.push_back({{"13", "29"}, false, false});
#endif
  std::vector<Trimmed> trimmed;
  std::vector<std::string> decks;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.values));
    antennas::ModelOptions options;
    if (c.perfect) options.ground = nec::Ground{.kind = nec::GroundKind::kPerfect};
    std::optional<Trimmed> one = Trim(c.values, options);
    if (!one) continue;
    const double f = std::stod(c.values[1]);
    for (const double offset : {-0.0005, 0.0005}) {
      decks.push_back(AtFrequency(one->design.trimmed.model, f * (1 + offset)));
    }
    if (c.beam) {
      decks.push_back(FrontAndBack(one->design.formula.model));
      decks.push_back(FrontAndBack(one->design.trimmed.model));
    }
    trimmed.push_back(std::move(*one));
  }
  const std::vector<nec::ReadResult> results = testing_support::RunEngine(decks);
  std::size_t next = 0;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    const Trimmed& one = trimmed[i];
    SCOPED_TRACE(testing::PrintToString(one.values));
    const figures::TrimResult& trim = one.design.trim;
    EXPECT_LE(trim.steps, 6);
    double below_ohm = 0, above_ohm = 0, resistance_ohm = 0;
    for (double* reactance : {&below_ohm, &above_ohm}) {
      const nec::ReadResult& read = results[next++];
      ASSERT_TRUE(read.output) << read.error;
      *reactance = read.output->feeds.at(0).reactance_ohm;
      resistance_ohm = read.output->feeds.at(0).resistance_ohm;
    }
    EXPECT_LE(below_ohm * above_ohm, 0) << below_ohm << " " << above_ohm;
    // The bobtail is cut for its high-impedance resonance, not the series one below it.
    if (one.values[0] == "4") {
      EXPECT_GT(resistance_ohm, 1000);
    }
    const bool beam = one.values[0] == "3" || one.values[0] == "8" || one.values[0] == "10";
    if (beam) {
      const double formula_db = FrontToBack(results[next++]);
      const double trimmed_db = FrontToBack(results[next++]);
      EXPECT_GE(trimmed_db, formula_db - 3) << formula_db << " dB before";
    }
    // What is cut is the wire a builder would cut, and it grew by the factor.
    EXPECT_NEAR(one.design.formula.cut_length_m, CutMetres(one.values), 1e-6);
    EXPECT_NEAR(one.design.trimmed.cut_length_m, CutMetres(one.values) * trim.factor, 1e-6);
    EXPECT_NE(nec::Deck(one.design.trimmed.model).find("CM Trimmed by nec2c for X = 0 at "),
              std::string::npos);
  }
  EXPECT_TRUE(temporary.Empty());
}

using Ran = testing_support::CommandResult;

Ran RunZefna(const std::vector<std::string>& arguments) {
  return testing_support::RunToEnd(arguments, testing_support::NewFolder("zefna-trim-command"));
}

// --nec --trim writes the deck the search found; --model --trim shows the screen's dimensions,
// the formula's beside the trimmed, only A (the driven loop) grown by the factor.
TEST(TrimCommand, WritesTheTrimmedDeckAndShowsBothSetsOfDimensions) {
  ZEFNA_NEED_NEC2C();
  const std::optional<Trimmed> trimmed = Trim({"8", "14.2"});
  ASSERT_TRUE(trimmed);
  const Ran deck = RunZefna({"--nec", "8", "14.2", "--trim"});
  EXPECT_EQ(deck.status, 0) << deck.err;
  EXPECT_EQ(deck.err, "");
  EXPECT_EQ(deck.out, nec::Deck(trimmed->design.trimmed.model));
  // The deck opens with the design and its value, then what was trimmed, then the design's own
  // comments from the wavelength (300 / 14.2 = 21.127 m) on.
  const char* const kOpening[] = {
      "CM Zefna ",  // its version, main menu entry 8: Two Element Quad
      "CM Design frequency 14.2 MHz",
      "CM Trimmed by nec2c for X = 0 at 14.200 MHz: the driven loop A times ",
      "CM Trimmed A = ",
      "CM lambda = 21.127 m",
  };
  std::istringstream lines(deck.out);
  for (const char* opening : kOpening) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.substr(0, std::string_view(opening).size()), opening);
  }
  const Ran shown = RunZefna({"--model", "8", "14.2", "--trim"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  double factor = 0;
  const std::size_t times = shown.out.find("the driven loop A times ");
  ASSERT_NE(times, std::string::npos) << shown.out;
  ASSERT_EQ(std::sscanf(shown.out.c_str() + times, "the driven loop A times %lf", &factor), 1);
  EXPECT_NEAR(factor, trimmed->design.trim.factor, 0.00005);
  struct Row {
    const char* label;
    double feet;  // the formula's
    bool cut;
  };
  const antennas::TwoElementQuadResult quad = antennas::TwoElementQuad(14.2);
  const Row kRows[] = {{"A", quad.fed_side_feet, true},
                       {"B", quad.rear_side_feet, false},
                       {"Spacing", quad.spacing_feet, false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.label);
    std::string start = "\n ";
    start += row.label;
    start.resize(20, ' ');
    const std::size_t at = shown.out.find(start + ": ");
    ASSERT_NE(at, std::string::npos) << shown.out;
    double formula_feet = 0, formula_m = 0, trimmed_feet = 0, trimmed_m = 0;
    ASSERT_EQ(std::sscanf(shown.out.c_str() + at + 22, "%lf ft <%lf m> %lf ft <%lf m>",
                          &formula_feet, &formula_m, &trimmed_feet, &trimmed_m),
              4);
    const double want_feet = row.cut ? row.feet * trimmed->design.trim.factor : row.feet;
    EXPECT_NEAR(formula_feet, row.feet, 0.005);
    EXPECT_NEAR(formula_m, row.feet / 3.28, 0.005);
    EXPECT_NEAR(trimmed_feet, want_feet, 0.005);
    EXPECT_NEAR(trimmed_m, want_feet / 3.28, 0.005);
  }
}

}  // namespace
