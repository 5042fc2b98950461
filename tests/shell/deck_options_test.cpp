#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "nec/deck.h"
#include "shell/deck_model.h"
#include "shell/model_arguments.h"
#include "tests/support/design_model.h"
#include "tests/support/engine_support.h"

namespace {

using testing_support::BuiltDesign;

std::string Fixture(const std::string& name) {
  return std::string(ZEFNA_NEC_FIXTURES) + "/" + name;
}

// The options that change a deck's model change its cards: the ground replaces its GN (and the
// flag of GE, free space having 0), the wire every radius, the sweep and the frequency its run.
TEST(DeckOptions, ChangeTheDecksCards) {
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> want;  // lines of the written deck
  };
  const Case kCases[] = {
      // By hand from the deck: FR 0 11 0 0 13.9 0.06 has its middle at 13.9 + 5 * 0.06; h is
      // 10.2 / 2 * 0.97, in double 4.946999999999999 (Python's repr of the same expression),
      // written with every digit it takes.
      {{},
       {"GW 1 21 0.0 -4.946999999999999 10.0 0.0 4.946999999999999 10.0 0.001", "GE 0",
        "FR 0 11 0 0 13.9 0.06", "FR 0 1 0 0 14.2 0.0"}},
      {{"--wire", "4mm"}, {"GW 1 21 0.0 -4.946999999999999 10.0 0.0 4.946999999999999 10.0 0.002"}},
      {{"--ground", "perfect"}, {"GE 0", "GN 1"}},
      {{"--sweep", "7", "7.2", "0.1", "--at", "7.1"}, {"FR 0 3 0 0 7.0 0.1", "FR 0 1 0 0 7.1 0.0"}},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> arguments = {Fixture("sy_dipole.nec")};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(arguments.size() > 1 ? arguments[1] : "no option");
    const std::string deck = nec::Deck(BuiltDesign(arguments).model);
    for (const std::string& line : c.want) {
      EXPECT_NE(deck.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << deck;
    }
  }
  // The Moxon's GN, which it writes after its run, goes; the flag of its GE stays.
  const std::string free =
      nec::Deck(BuiltDesign({Fixture("xnec2c/40m-moxon.nec"), "--ground", "free"}).model);
  EXPECT_EQ(free.find("GN"), std::string::npos) << free;
}

TEST(DeckOptions, RefusesWhatDoesNotApplyToTheDeck) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case kCases[] = {
      {{Fixture("xnec2c/40m-moxon.nec"), "--wire", "2mm"},
       "--wire applies to a deck whose wires share one radius; this one's differ"},
      {{Fixture("sy_dipole.nec"), "--radials", "4"},
       "--height, --radials and --line are for the designs, not a deck"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arguments[1]);
    std::vector<const char*> pointers;
    for (const std::string& argument : c.arguments) pointers.push_back(argument.c_str());
    auto design = shell::DesignModelFromArguments(pointers);
    ASSERT_TRUE(std::holds_alternative<shell::Refusal>(design));
    EXPECT_EQ(std::get<shell::Refusal>(design).message, c.message);
    EXPECT_EQ(std::get<shell::Refusal>(design).status, 2);
  }
}

}  // namespace

namespace {

// Where the source is not on a wire that can be scaled, --trim says why before any run.
TEST(TrimDeck, RefusesASourceThatIsNoScalableWire) {
  const std::filesystem::path folder = testing_support::NewFolder("zefna-deck-trim-refusals");
  const std::string wire = "GW 1 21 0 -5 10 0 5 10 0.001\n";
  const std::string run = "FR 0 5 0 0 14 0.1\nEN\n";
  struct Case {
    std::string deck;
    std::string why;
  };
  const Case kCases[] = {
      {"CE\n" + wire + "GM 1 2 0 0 0 -2 0 0 1\nGE 0\nEX 0 1 11 0 1 0\n" + run,
       "the GM on line 3 copies its wire, and the copies would be scaled with it"},
      {"CE\n" + wire + "GE 0\nEX 0 0 11 0 1 0\n" + run,
       "its EX card gives an absolute segment (tag 0)"},
      {"CE\n" + wire + "GW 2 21 2 -5 10 2 5 10 0.001\nGE 0\nEX 0 1 11 0 1 0\nEX 0 2 11 0 1 0\n" +
           run,
       "the deck has 2 sources"},
      {"CE\nGA 1 11 5 0 90 0.001\nGE 0\nEX 0 1 6 0 1 0\n" + run, "its tag 1 has an arc or a helix"},
      {"CE\n" + wire + "GE 0\nEX 0 1 30 0 1 0\n" + run,
       "no GW card of tag 1 holds its segment 30 (a copy by GM, GR or GX, or none)"},
  };
  int number = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    const std::string file = (folder / ("deck" + std::to_string(++number) + ".nec")).string();
    std::ofstream(file) << c.deck;
    const antennas::DesignModel design = BuiltDesign({file});
    const shell::TrimOutcome outcome =
        shell::TrimDeck(shell::Command::kModel, design, engine::EngineSettings{});
    EXPECT_FALSE(outcome.design);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.message, "--trim cannot scale this deck's source: " + c.why);
  }
}

}  // namespace

namespace {

// A cut factor scales the source's wire about the source, as the advice from the model's runs
// scaled needs: the SY dipole's ends at +-4.947 m, fed at its middle, move to +-4.947 * 1.02 =
// +-5.04594 m (by hand); what is cut is that wire, one piece.
TEST(DeckModel, ACutFactorScalesTheSourcesWireAboutTheSource) {
  antennas::ModelOptions options;
  options.cut_factor = 1.02;
  const std::vector<std::string_view> values = {ZEFNA_NEC_FIXTURES "/sy_dipole.nec"};
  auto built = shell::DeckModel(values, options);
  ASSERT_TRUE(std::holds_alternative<antennas::DesignModel>(built));
  const antennas::DesignModel& design = std::get<antennas::DesignModel>(built);
  const nec::Card& wire = design.model.deck->geometry.front();
  EXPECT_NEAR(wire.reals[1], -5.04594, 1e-12);
  EXPECT_NEAR(wire.reals[4], 5.04594, 1e-12);
  EXPECT_EQ(wire.reals[2], 10);
  ASSERT_EQ(design.cut.pieces.size(), 1U);
  EXPECT_EQ(design.cut.pieces[0].label, "Wire of tag 1");
}

}  // namespace
