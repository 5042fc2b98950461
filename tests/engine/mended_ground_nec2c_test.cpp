#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "nec/deck.h"
#include "tests/support/command_run.h"
#include "tests/support/design_model.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec2c_tables.h"
#include "tests/support/nec_engine.h"

// The engine built with the program against Debian's nec2c, over real grounds, where the engine's
// ground code is mended, and in free space and over perfect ground, where nothing may change.
// Every figure is read from the engines' own output by the tests' own reader.

namespace {

using Impedance = std::complex<double>;

// What an engine wrote for a deck, read by the tests' own reader; empty where it did not run.
std::optional<testing_support::Nec2cTables> Ran(const std::string& deck,
                                                const std::string& program) {
  const std::vector<testing_support::EngineText> runs =
      testing_support::RunEngineText({deck}, program);
  if (!runs[0].text || !runs[0].error.empty()) return std::nullopt;
  return testing_support::ReadNec2cTables(*runs[0].text);
}

std::vector<Impedance> Feeds(const testing_support::Nec2cTables& tables) {
  std::vector<Impedance> feeds;
  for (const auto& [r, x] : tables.feeds) feeds.emplace_back(r, x);
  return feeds;
}

// The Extended Double Zepp of 3.6 MHz (two 0.64-wave halves of #12 copper, 106.7 m in all, fed
// in the middle) at `height_m` over average ground, by Sommerfeld's integrals (GN 2) or by the
// reflection-coefficient approximation (GN 0), which holds once a wire is a fifth of a wave up.
std::string ZeppDeck(double height_m, bool sommerfeld) {
  char wire[160];
  std::snprintf(wire, sizeof wire, "GW 1 65 0.0 -53.33333 %.2f 0.0 53.33333 %.2f 0.00102616\n",
                height_m, height_m);
  return std::string("CM Extended Double Zepp, 3.6 MHz\nCE\n") + wire + "GE 0\n" +
         (sommerfeld ? "GN 2 0 0 0 13.0 0.005\n" : "GN 0 0 0 0 13.0 0.005\n") +
         "LD 5 0 0 0 5.8E+07\nEX 0 1 33 0 1.0 0.0\nFR 0 1 0 0 3.6 0.0\nXQ\nEN\n";
}

// With the ground code as it is in nec2c 1.3 the Zepp's figures jump about as it is raised
// (1404 + j2838 ohm at 8 m, -1578 + j316 at 10 m); mended, they change smoothly with the height,
// stay positive, and meet the reflection-coefficient ground's where that approximation holds.
TEST(MendedGround, AZeppChangesSmoothlyWithHeightAndMeetsTheReflectionGroundHigherUp) {
  SKIP_WITHOUT_ENGINE();
  constexpr double kHeights[] = {4, 6, 8, 10, 12, 14, 16, 20, 24, 30, 40};
  std::vector<Impedance> mended;
  bool stock_negative = false;
  const std::optional<engine::FileName> stock = testing_support::StockEngine();
  for (const double height_m : kHeights) {
    SCOPED_TRACE(height_m);
    const auto sommerfeld = Ran(ZeppDeck(height_m, true), ZEFNA_ENGINE);
    const auto reflection = Ran(ZeppDeck(height_m, false), ZEFNA_ENGINE);
    ASSERT_TRUE(sommerfeld && reflection);
    const Impedance z = Feeds(*sommerfeld).at(0);
    const Impedance approximation = Feeds(*reflection).at(0);
    EXPECT_GT(z.real(), 0);
    // A fifth of a wave is 16.7 m: from there on the two grounds agree within 2 %.
    if (height_m >= 16) {
      EXPECT_LE(std::abs(z - approximation), 0.02 * std::abs(approximation));
    }
    if (!mended.empty()) {
      EXPECT_LT(std::abs(z - mended.back()), 60) << "a step in height";
    }
    mended.push_back(z);
    if (stock && height_m <= 12) {
      const auto old = Ran(ZeppDeck(height_m, true), *stock);
      ASSERT_TRUE(old);
      stock_negative = stock_negative || Feeds(*old).at(0).real() < 0;
    }
  }
  // 8 m up: 110 - j770 ohm, the figure of nec2c 1.3 with the same four faults mended elsewhere.
  EXPECT_NEAR(mended[2].real(), 110, 1);
  EXPECT_NEAR(mended[2].imag(), -770, 1);
  if (stock) {
    EXPECT_TRUE(stock_negative) << "Debian's nec2c no longer shows the fault";
  }
}

// The bobtail curtain of 3.6 MHz over average ground on its 16 radials, swept every 5 kHz from
// 3.55 to 3.6 MHz: with the faults its resistance went negative and stepped every few tens of
// kHz; mended it rises smoothly from 417 + j1389 to 553 + j1658 ohm.
TEST(MendedGround, TheBobtailIsSmoothAndPositiveInAFineSweep) {
  SKIP_WITHOUT_ENGINE();
  antennas::DesignModel design = testing_support::BuiltDesign({"4", "3.6"});
  design.model.sweep = nec::Sweep{.first_mhz = 3.55, .step_mhz = 0.005, .count = 11};
  design.model.pattern.reset();
  const std::string deck = nec::Deck(design.model);
  const auto mended = Ran(deck, ZEFNA_ENGINE);
  ASSERT_TRUE(mended);
  const std::vector<Impedance> z = Feeds(*mended);
  ASSERT_EQ(z.size(), 11U);
  for (std::size_t i = 0; i < z.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(z[i].real(), 0);
    // A smooth curve: each point within 1 % of the mean of its neighbours.
    if (i > 0 && i + 1 < z.size()) {
      EXPECT_LE(std::abs(z[i] - (z[i - 1] + z[i + 1]) / 2.0), 0.01 * std::abs(z[i]));
    }
  }
  EXPECT_NEAR(z.front().real(), 417, 2);
  EXPECT_NEAR(z.front().imag(), 1389, 2);
  EXPECT_NEAR(z.back().real(), 553, 2);
  EXPECT_NEAR(z.back().imag(), 1658, 2);
  if (const std::optional<engine::FileName> stock = testing_support::StockEngine()) {
    const auto old = Ran(deck, *stock);
    ASSERT_TRUE(old);
    bool negative = false;
    for (const Impedance& point : Feeds(*old)) negative = negative || point.real() < 0;
    EXPECT_TRUE(negative) << "Debian's nec2c no longer shows the fault";
  }
}

// The report says when the engine that ran is a stock nec2c over a real ground, and what it got
// wrong there; the engine built here gives the Zepp of 7.1 MHz 6 m over average ground a sound
// model, of which the report says nothing.
TEST(MendedGround, TheReportSaysWhenAStockEngineRanOverARealGround) {
  SKIP_WITHOUT_ENGINE();
  const std::optional<engine::FileName> stock = testing_support::StockEngine();
  if (!stock) GTEST_SKIP() << "Debian's nec2c is not installed to compare with";
  const std::vector<std::string> zepp = {"--model", "0",        "7.1", "--ground",
                                         "average", "--height", "6"};
  const testing_support::CommandResult own =
      testing_support::RunToEnd(zepp, testing_support::NewFolder("zefna-mended-own"));
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_EQ(own.out.find("Model health"), std::string::npos) << own.out;
  std::vector<std::string> with_stock = zepp;
  with_stock.insert(with_stock.end(), {"--engine", *stock});
  const testing_support::CommandResult old =
      testing_support::RunToEnd(with_stock, testing_support::NewFolder("zefna-mended-stock"));
  ASSERT_EQ(old.status, 0) << old.err;
  EXPECT_NE(old.out.find(" Model health      : This engine is a stock nec2c"), std::string::npos)
      << old.out;
  EXPECT_NE(old.out.find(" Model health      : Feed resistance -"), std::string::npos) << old.out;
}

// Where no Sommerfeld integral is taken nothing may change: every design in free space and over
// perfect ground gives Debian's nec2c's figures to the last digit, its feed at every frequency
// and its pattern in every direction.
TEST(MendedGround, FreeSpaceAndPerfectGroundAreDebiansFiguresToTheLastDigit) {
  SKIP_WITHOUT_ENGINE();
  const std::optional<engine::FileName> stock = testing_support::StockEngine();
  if (!stock) GTEST_SKIP() << "Debian's nec2c is not installed to compare with";
  const std::vector<std::vector<std::string>> kDesigns = {
      {"0", "7.1"},
      {"1", "14.2"},
      {"2", "10.1", "--ground", "perfect"},
      {"3", "18.1"},
      {"4", "7.1", "--ground", "perfect"},
      {"5", "14.2", "--ground", "perfect"},
      {"6", "21.2"},
      {"7", "14.2", "--ground", "perfect"},
      {"8", "28.5"},
      {"9", "14", "21.45"},
      {"10", "14.2", "--ground", "perfect"},
      {"12", "21.2", "30", "--ground", "free"},
      {"13", "1.9", "--ground", "perfect"},
  };
  std::vector<std::string> decks;
  for (const std::vector<std::string>& arguments : kDesigns) {
    nec::Model model = testing_support::BuiltDesign(arguments).model;
    // Three frequencies of the sweep are enough to compare, and keep the rhombic's run short.
    if (model.sweep) model.sweep->count = std::min(model.sweep->count, 3);
    decks.push_back(nec::Deck(model));
  }
  const std::vector<testing_support::EngineText> mended =
      testing_support::RunEngineText(decks, ZEFNA_ENGINE);
  const std::vector<testing_support::EngineText> old =
      testing_support::RunEngineText(decks, *stock);
  for (std::size_t i = 0; i < decks.size(); ++i) {
    SCOPED_TRACE(kDesigns[i][0]);
    ASSERT_TRUE(mended[i].text && old[i].text && mended[i].error.empty() && old[i].error.empty());
    const testing_support::Nec2cTables a = testing_support::ReadNec2cTables(*mended[i].text);
    const testing_support::Nec2cTables b = testing_support::ReadNec2cTables(*old[i].text);
    ASSERT_FALSE(a.feeds.empty());
    EXPECT_EQ(a.feeds, b.feeds);
    ASSERT_EQ(a.gains.size(), b.gains.size());
    for (std::size_t j = 0; j < a.gains.size(); ++j) {
      EXPECT_EQ(a.gains[j].total_dbi, b.gains[j].total_dbi) << j;
    }
  }
}

}  // namespace
