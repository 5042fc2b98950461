#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "nec/deck.h"
#include "nec/deck_reader.h"
#include "nec/deck_tripled.h"
#include "tests/support/nec_engine.h"
#include "tests/support/nec_fixture.h"

namespace {

using testing_support::NecFixture;

// The deck `text` as the program gives it to the engine, run at `frequency_mhz` only, and the
// same deck tripled (empty where it was refused).
struct Decks {
  std::string deck;
  std::string tripled;
};

Decks ReadAndTriple(const std::string& text, double frequency_mhz) {
  auto read = nec::ReadNecDeck(text, "test.nec");
  if (const nec::DeckFault* fault = std::get_if<nec::DeckFault>(&read)) {
    ADD_FAILURE() << "line " << fault->line << " (" << fault->card << "): " << fault->why;
    return {};
  }
  nec::Model model = std::get<nec::ReadDeck>(std::move(read)).model;
  model.sweep = nec::Sweep{frequency_mhz, 0, 1};
  Decks decks{nec::Deck(model), ""};
  const std::optional<nec::DeckCards> tripled = nec::TripledDeck(*model.deck);
  if (!tripled) return decks;
  model.deck = *tripled;
  decks.tripled = nec::Deck(model);
  return decks;
}

std::complex<double> Impedance(const nec::FeedPoint& feed) {
  return {feed.resistance_ohm, feed.reactance_ohm};
}

// Decks written elsewhere and decks of each kind of card, tripled, run: three times the
// segments in the engine's own count, the source on the middle third of its segment by the
// engine's absolute numbering (worked out by hand from the wires' counts: the moxon's source is
// the one segment of tag 4, the 26th of all, then the 77th), and a feed impedance within 5 % of
// the deck's own, as a sound deck converges.
TEST(TripledDeckRun, RunsWithThreeTimesTheSegmentsAndAboutTheSameFeed) {
  struct Case {
    const char* name;
    std::string text;
    double frequency_mhz;
    int segments;
    int source, tripled_source;
  };
  const std::vector<Case> kCases = {
      {"moxon", NecFixture("xnec2c/40m-moxon.nec"), 7.0, 78, 26, 77},
      {"inverted L", NecFixture("xnec2c/10-80m_Inverted-L.nec"), 16.5, 202, 1, 2},
      {"dipole", NecFixture("dipole_sweep.nec"), 14.2, 11, 6, 17},
      {"beam", NecFixture("beam_ground.nec"), 14.2, 22, 17, 50},
      {"two dipoles, a network, a source by absolute number",
       "CE\nGW 1 11 0 -5 10 0 5 10 0.001\nGM 1 1 0 0 0 3 0 0 0\nGE 0\nEX 0 0 17 0 1 0\n"
       "NT 1 6 2 6 0 0.01 0 0 0 0.01\nPT -1 0 0 0\nXQ\nEN\n",
       14.2, 22, 17, 50},
      {"loads of every kind",
       "CE\nGW 1 21 0 -5 10 0 5 10 0.001\nGE 0\nLD 0 1 5 5 10 1e-6 0\nLD 4 1 15 17 20 5\n"
       "LD 2 1 1 21 1 0 0\nLD 5 0 0 0 5.8e7\nEX 0 1 11 0 1 0\nXQ\nEN\n",
       14.2, 21, 11, 32},
      {"a lumped load on every segment of a tag",
       "CE\nGW 1 11 0 -5 10 0 5 10 0.001\nGE 0\nLD 4 1 0 0 5 0\nEX 0 1 6 0 1 0\nXQ\nEN\n", 14.2, 11,
       6, 17},
      {"a half dipole reflected, over perfect ground",
       "CE\nGW 1 5 0 0 10 0 5 10 0.001\nGX 1 010\nGE 0\nGN 1\nEX 0 1 1 0 1 0\nXQ\nEN\n", 14.2, 10,
       1, 2},
  };
  std::vector<std::string> decks;
  for (const Case& c : kCases) {
    const Decks both = ReadAndTriple(c.text, c.frequency_mhz);
    ASSERT_FALSE(both.tripled.empty()) << c.name;
    decks.push_back(both.deck);
    decks.push_back(both.tripled);
  }
  const std::vector<nec::ReadResult> runs = testing_support::RunEngine(decks);
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(c.name);
    const std::optional<nec::Output>& deck = runs[2 * i].output;
    const std::optional<nec::Output>& tripled = runs[2 * i + 1].output;
    ASSERT_TRUE(deck) << runs[2 * i].error;
    ASSERT_TRUE(tripled) << runs[2 * i + 1].error;
    EXPECT_EQ(deck->segments.size(), static_cast<std::size_t>(c.segments));
    EXPECT_EQ(tripled->segments.size(), static_cast<std::size_t>(3 * c.segments));
    ASSERT_EQ(deck->feeds.size(), 1U);
    ASSERT_EQ(tripled->feeds.size(), 1U);
    EXPECT_EQ(deck->feeds[0].segment, c.source);
    EXPECT_EQ(tripled->feeds[0].segment, c.tripled_source);
    const std::complex<double> z = Impedance(deck->feeds[0]);
    EXPECT_LT(std::abs(Impedance(tripled->feeds[0]) - z), 0.05 * std::abs(z))
        << z << " tripled " << Impedance(tripled->feeds[0]);
  }
}

// A deck tripled is the deck an engineer would write with three times the segments: the
// engine gives a tripled taper, helix and set of loads the same feed impedance as the decks
// written so by hand (the cube root of the taper's ratio 1.25 is 1.0772173, by a calculator).
TEST(TripledDeckRun, IsTheDeckWrittenWithThreeTimesTheSegments) {
  struct Case {
    const char* name;
    std::string deck, by_hand;
  };
  const std::vector<Case> kCases = {
      {"taper",
       "CE\nGW 1 1 0 -0.1 10 0 0.1 10 0.001\nGW 2 8 0 0.1 10 0 5 10 0\n"
       "GC 0 0 1.25 0.001 0.001\nGW 3 8 0 -0.1 10 0 -5 10 0\nGC 0 0 1.25 0.001 0.002\nGE 0\n"
       "EX 0 1 1 0 1 0\nXQ\nEN\n",
       "CE\nGW 1 3 0 -0.1 10 0 0.1 10 0.001\nGW 2 24 0 0.1 10 0 5 10 0\n"
       "GC 0 0 1.0772173 0.001 0.001\nGW 3 24 0 -0.1 10 0 -5 10 0\n"
       "GC 0 0 1.0772173 0.001 0.002\nGE 0\nEX 0 1 2 0 1 0\nXQ\nEN\n"},
      {"helix", "CE\nGH 1 49 0.25 1.0 0.3 0.3 0.3 0.3 0.002\nGE 0\nEX 0 1 25 0 1 0\nXQ\nEN\n",
       "CE\nGH 1 147 0.25 1.0 0.3 0.3 0.3 0.3 0.002\nGE 0\nEX 0 1 74 0 1 0\nXQ\nEN\n"},
      {"loads",
       "CE\nGW 1 21 0 -5 10 0 5 10 0.001\nGE 0\nLD 0 1 5 5 10 1e-6 0\nLD 4 1 15 17 20 5\n"
       "LD 2 1 1 21 1 0 0\nEX 0 1 11 0 1 0\nXQ\nEN\n",
       "CE\nGW 1 63 0 -5 10 0 5 10 0.001\nGE 0\nLD 0 1 14 14 10 1e-6 0\nLD 4 1 44 44 20 5\n"
       "LD 4 1 47 47 20 5\nLD 4 1 50 50 20 5\nLD 2 1 1 63 1 0 0\nEX 0 1 32 0 1 0\nXQ\nEN\n"},
      {"a lumped load on every segment of a reflected copy, tag 2",
       "CE\nGW 1 5 0 0 10 0 5 10 0.001\nGX 1 010\nGE 0\nLD 4 2 0 0 10 0\nEX 0 1 1 0 1 0\n"
       "XQ\nEN\n",
       "CE\nGW 1 15 0 0 10 0 5 10 0.001\nGX 1 010\nGE 0\nLD 4 2 2 2 10 0\nLD 4 2 5 5 10 0\n"
       "LD 4 2 8 8 10 0\nLD 4 2 11 11 10 0\nLD 4 2 14 14 10 0\nEX 0 1 2 0 1 0\nXQ\nEN\n"},
  };
  std::vector<std::string> decks;
  for (const Case& c : kCases) {
    const Decks tripled = ReadAndTriple(c.deck, 14.2);
    ASSERT_FALSE(tripled.tripled.empty()) << c.name;
    decks.push_back(tripled.tripled);
    decks.push_back(ReadAndTriple(c.by_hand, 14.2).deck);
  }
  const std::vector<nec::ReadResult> runs = testing_support::RunEngine(decks);
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    SCOPED_TRACE(kCases[i].name);
    ASSERT_TRUE(runs[2 * i].output) << runs[2 * i].error;
    ASSERT_TRUE(runs[2 * i + 1].output) << runs[2 * i + 1].error;
    ASSERT_EQ(runs[2 * i].output->feeds.size(), 1U);
    ASSERT_EQ(runs[2 * i + 1].output->feeds.size(), 1U);
    const std::complex<double> z = Impedance(runs[2 * i + 1].output->feeds[0]);
    EXPECT_LT(std::abs(Impedance(runs[2 * i].output->feeds[0]) - z), 1e-4 * std::abs(z)) << z;
  }
}

}  // namespace
