#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/command_run.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec2c_tables.h"

namespace {

using testing_support::NewFolder;
using testing_support::ReadFile;
using Ran = testing_support::CommandResult;

std::string Fixture(const std::string& name) {
  return std::string(ZEFNA_NEC_FIXTURES) + "/" + name;
}

// The feed impedance Zefna prints for a deck is what nec2c reports for it at the same frequency.
// Each expected line was read off nec2c's output, run by hand on the deck (the deck of one run
// with the cards it writes after its run moved before it, as Zefna takes them).
TEST(DeckModel, GivesNec2csFiguresForDecksWrittenElsewhere) {
  if (!testing_support::EngineInstalled()) GTEST_SKIP() << "nec2c is not installed";
  struct Case {
    std::vector<std::string> arguments;
    std::string want;
  };
  const Case kCases[] = {
      // nec2c: 1.4036E+01 1.9466E+01 at 7 MHz, its GN after the deck's NH moved before it.
      {{Fixture("xnec2c/40m-moxon.nec")}, "14.0 + j19.5 ohm at 7.000 MHz"},
      // nec2c on the deck as it stands, which runs in free space: 8.5185E+00 1.6789E+01.
      {{Fixture("xnec2c/40m-moxon.nec"), "--ground", "free"}, "8.5 + j16.8 ohm at 7.000 MHz"},
      // The middle of its FR from 3 MHz in 55 steps of 0.5; its GN 0 with 8 radials moved.
      {{Fixture("xnec2c/10-80m_Inverted-L.nec")}, "241.4 - j499.2 ohm at 16.500 MHz"},
      // h = 10.2 / 2 * 0.97 = 4.947 written out by hand: 6.5024E+01 -5.0568E+01.
      {{Fixture("sy_dipole.nec")}, "65.0 - j50.6 ohm at 14.200 MHz"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arguments.back());
    std::vector<std::string> arguments = {"--model"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Ran ran = testing_support::RunToEnd(arguments, NewFolder("zefna-deck-figures"));
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("Feed impedance    : " + c.want), std::string::npos) << ran.out;
    // Its cards cut in three weigh its figures.
    EXPECT_NE(ran.out.find("(+- "), std::string::npos) << ran.out;
  }
}

TEST(DeckModel, RefusesByFileLineAndCardOrGivesNec2csReason) {
  const std::filesystem::path folder = NewFolder("zefna-deck-refusals");
  std::ofstream(folder / "no_tag.nec") << "CE\nGW 1 11 0 -5 10 0 5 10 0.001\nGE 0\n"
                                          "EX 0 7 6 0 1 0\nFR 0 5 0 0 14 0.1\nEN\n";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
    bool needs_engine;
  };
  const Case kCases[] = {
      {{"--model", Fixture("xnec2c/15m_delta-loop.nec")},
       2,
       "zefna: " + Fixture("xnec2c/15m_delta-loop.nec") +
           " line 10 (GS): a GS card on a range of tags is an xnec2c extension that nec2c cannot "
           "run\n",
       false},
      {{"--model", "missing.nec"},
       1,
       "zefna: cannot read missing.nec: No such file or directory\n",
       false},
      {{"--model", Fixture("sy_dipole.nec"), "--height", "12"},
       2,
       "zefna: --height, --radials and --line are for the designs, not a deck\n",
       false},
      {{"--nec", "missing.nec"},
       1,
       "zefna: cannot read missing.nec: No such file or directory\n",
       false},
      // The source of the Moxon feeds its elements through lines.
      {{"--model", Fixture("xnec2c/40m-moxon.nec"), "--trim"},
       2,
       "zefna: --trim cannot scale this deck's source: it is the port of the TL on line 11, not "
       "a wire's feed\n",
       false},
      {{"--model", (folder / "no_tag.nec").string()},
       1,
       "zefna: nec2c: NO SEGMENT HAS AN ITAG OF 7\n",
       true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arguments[1]);
    if (c.needs_engine && !testing_support::EngineInstalled()) continue;
    const Ran ran = testing_support::RunToEnd(c.arguments, folder);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_EQ(ran.err, c.err);
    EXPECT_EQ(ran.out, "");
  }
}

// The trimmed deck, run by nec2c itself, resonates at the design frequency: its reactance there
// is within what kTrimTolerance allows on this dipole's slope (about 100 ohm per MHz in its
// sweep, so 0.0005 of 14.2 MHz is 0.7 ohm).
TEST(DeckModel, TrimsTheSourcesWireAndItsDeckResonates) {
  if (!testing_support::EngineInstalled()) GTEST_SKIP() << "nec2c is not installed";
  const std::filesystem::path folder = NewFolder("zefna-deck-trim");
  const Ran trimmed =
      testing_support::RunToEnd({"--nec", Fixture("sy_dipole.nec"), "--trim"}, folder);
  ASSERT_EQ(trimmed.status, 0) << trimmed.err;
  EXPECT_NE(trimmed.out.find("CM Trimmed by nec2c for X = 0 at 14.200 MHz: the source's wire"),
            std::string::npos)
      << trimmed.out;
  std::ofstream(folder / "trimmed.nec") << trimmed.out;
  const std::string nec2c = *engine::FindProgram("nec2c", engine::PathVariable());
  const std::string in_folder = "cd '" + folder.string() + "' && ";
  ASSERT_EQ(std::system((in_folder + nec2c + " -i trimmed.nec -o trimmed.out").c_str()), 0);
  const std::string output = ReadFile((folder / "trimmed.out").string());
  const testing_support::Nec2cTables tables = testing_support::ReadNec2cTables(output);
  ASSERT_FALSE(tables.feeds.empty());
  ASSERT_NE(output.find("FREQUENCY : 1.4200E+01 MHz"), std::string::npos);
  // The last feed is the pattern's, at the design frequency.
  EXPECT_LT(std::fabs(tables.feeds.back().second), 0.7);
}

}  // namespace
