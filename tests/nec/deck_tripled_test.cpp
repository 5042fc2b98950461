#include "nec/deck_tripled.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "nec/card_fields.h"

namespace {

bool StructureCard(std::string_view name) { return name[0] == 'G' || name[0] == 'S'; }

// A card as the deck reader gives it: structure cards two integers and seven reals, the others
// four and six.
nec::Card CardOf(std::string_view line) {
  nec::Card card{std::string(line.substr(0, 2)), {}, {}, 0};
  const bool structure = StructureCard(card.name);
  const auto why = nec::ReadFields(line.substr(2), structure ? 2 : 4, structure ? 7 : 6, {}, card);
  EXPECT_FALSE(why) << line << ": " << *why;
  return card;
}

std::vector<nec::Card> CardsOf(const std::vector<std::string_view>& lines) {
  std::vector<nec::Card> cards;
  for (const std::string_view line : lines) cards.push_back(CardOf(line));
  return cards;
}

void ExpectCards(const std::vector<nec::Card>& got, const std::vector<nec::Card>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(want[i].name + " card " + std::to_string(i + 1));
    EXPECT_EQ(got[i].name, want[i].name);
    EXPECT_EQ(got[i].integers, want[i].integers);
    ASSERT_EQ(got[i].reals.size(), want[i].reals.size());
    for (std::size_t j = 0; j < got[i].reals.size(); ++j) {
      EXPECT_NEAR(got[i].reals[j], want[i].reals[j], 1e-12 * (1 + std::abs(want[i].reals[j])));
    }
  }
}

// Two wires of 3 segments, tags 1 and 2 (the second a copy), for the program cards to name.
const std::vector<std::string_view> kTwoWires = {"GW 1 3 0 -5 10 0 5 10 0.001",
                                                 "GM 1 1 0 0 0 3 0 0 0"};

nec::DeckCards Deck(const std::vector<std::string_view>& geometry,
                    const std::vector<std::string_view>& program, int segments) {
  nec::DeckCards deck;
  deck.geometry = CardsOf(geometry);
  deck.program = CardsOf(program);
  deck.segments = segments;
  return deck;
}

// Each structure card tripled, worked out by hand: the counts of GW, GA and GH times 3, a
// taper's ratio its cube root (1.1 cubed is 1.331), the copies, reflections and scaling as they
// were.
TEST(TripledDeck, CutsEveryWireInThreeAndKeepsItsCopies) {
  struct Case {
    std::vector<std::string_view> in, want;
  };
  const Case kCases[] = {
      {{"GW 1 11 0 -5 10 0 5 10 0.001"}, {"GW 1 33 0 -5 10 0 5 10 0.001"}},
      {{"GW 2 8 0 0.1 10 0 5 10 0", "GC 0 0 1.331 0.001 0.002"},
       {"GW 2 24 0 0.1 10 0 5 10 0", "GC 0 0 1.1 0.001 0.002"}},
      {{"GA 1 36 3.4 0 360 0.002"}, {"GA 1 108 3.4 0 360 0.002"}},
      // Thirds of 8 radii, 0.08 m of radius 0.01 m, the shortest the thin-wire model takes;
      // the arc's of 0.198 m of radius 0.024, the helix's 0.0517 m of 0.006, the taper's first
      // 0.0763 m of 0.0095 (worked out in the refusals below).
      {{"GW 1 1 0 0 0 0 0 0.24 0.01"}, {"GW 1 3 0 0 0 0 0 0.24 0.01"}},
      {{"GA 1 36 3.4 0 360 0.024"}, {"GA 1 108 3.4 0 360 0.024"}},
      {{"GH 1 49 0.25 1 0.3 0.3 0.3 0.3 0.006"}, {"GH 1 147 0.25 1 0.3 0.3 0.3 0.3 0.006"}},
      {{"GW 2 8 0 0.1 10 0 5 10 0", "GC 0 0 1.25 0.0095 0.001"},
       {"GW 2 24 0 0.1 10 0 5 10 0", "GC 0 0 1.0772173450159417 0.0095 0.001"}},
      {{"GH 1 49 0.25 1 0.3 0.3 0.3 0.3 0.002"}, {"GH 1 147 0.25 1 0.3 0.3 0.3 0.3 0.002"}},
      {{"GW 1 5 0 0 10 0 5 10 0.001", "GM 1 2 0 0 30 0 0 0 1", "GR 10 3", "GX 100 110",
        "GS 0 0 0.0254"},
       {"GW 1 15 0 0 10 0 5 10 0.001", "GM 1 2 0 0 30 0 0 0 1", "GR 10 3", "GX 100 110",
        "GS 0 0 0.0254"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.in.front());
    const auto tripled = nec::TripledDeck(Deck(c.in, {"EX 0 1 1 0 1 0"}, 1));
    ASSERT_TRUE(tripled);
    ExpectCards(tripled->geometry, CardsOf(c.want));
  }
}

// Each program card tripled on the two wires of kTwoWires (6 segments, 18 tripled), worked out
// by hand from s -> 3 (s - 1) + 2 for what sits on a segment, m..n -> 3 (m - 1) + 1..3 n for
// what is spread along the wire.
TEST(TripledDeck, MovesWhatNamesASegmentToItsMiddleThird) {
  struct Case {
    std::vector<std::string_view> in, want;
  };
  const Case kCases[] = {
      {{"EX 0 1 2 0 1 0"}, {"EX 0 1 5 0 1 0"}},
      {{"EX 5 2 3 0 1 0"}, {"EX 5 2 8 0 1 0"}},
      {{"EX 0 0 5 0 1 0"}, {"EX 0 0 14 0 1 0"}},     // tag 0: the 5th of all, tag 2's 2nd
      {{"EX 1 10 20 0 0 0"}, {"EX 1 10 20 0 0 0"}},  // a plane wave: theta and phi counts
      {{"TL 1 2 2 3 50 6.2"}, {"TL 1 5 2 8 50 6.2"}},
      {{"TL 1 -1 0 0"}, {"TL 1 -1 0 0"}},  // clears the lines before it
      {{"NT 1 1 2 2 0 0.01 0 0 0 0.01"}, {"NT 1 2 2 5 0 0.01 0 0 0 0.01"}},
      {{"PT 0 1 2 3"}, {"PT 0 1 5 8"}},
      {{"PT 0 1 2 0"}, {"PT 0 1 5 0"}},  // a last segment of 0 is the first
      {{"PT -1 0 0 0"}, {"PT -1 0 0 0"}},
      {{"PT 0 0 2 99"}, {"PT 0 0 5 20"}},  // printed to the end, past the 6th segment's thirds
      {{"PQ 0 0 1 6"}, {"PQ 0 0 2 17"}},
      {{"KH 0 0 0 0 0.5"}, {"KH 0 0 0 0 0.5"}},
      {{"EK 0"}, {"EK 0"}},
      // Lumped loads: series and parallel RLC, an impedance, on the middle third only.
      {{"LD 0 1 2 2 10 1e-6 0"}, {"LD 0 1 5 5 10 1e-6 0"}},
      {{"LD 4 2 3 0 50 -20"}, {"LD 4 2 8 0 50 -20"}},
      // On a range, one card on each segment's middle third.
      {{"LD 1 2 1 3 100 0 1e-10"},
       {"LD 1 2 2 2 100 0 1e-10", "LD 1 2 5 5 100 0 1e-10", "LD 1 2 8 8 100 0 1e-10"}},
      {{"LD 4 0 3 4 5 0"}, {"LD 4 0 8 8 5 0", "LD 4 0 11 11 5 0"}},  // tag 0: absolute
      // On every segment of tag 2, the copy's 3.
      {{"LD 4 2 0 0 5 0"}, {"LD 4 2 2 2 5 0", "LD 4 2 5 5 5 0", "LD 4 2 8 8 5 0"}},
      // On every segment of the structure.
      {{"LD 0 0 0 0 5 0 0"},
       {"LD 0 0 2 2 5 0 0", "LD 0 0 5 5 5 0 0", "LD 0 0 8 8 5 0 0", "LD 0 0 11 11 5 0 0",
        "LD 0 0 14 14 5 0 0", "LD 0 0 17 17 5 0 0"}},
      // Per unit length and the wire's conductivity: all three thirds of the range.
      {{"LD 2 1 2 3 1 0 0"}, {"LD 2 1 4 9 1 0 0"}},
      {{"LD 3 2 1 0 1 1e-6 0"}, {"LD 3 2 1 3 1 1e-6 0"}},
      {{"LD 5 0 2 6 5.8e7"}, {"LD 5 0 4 18 5.8e7"}},
      {{"LD 5 0 0 0 5.8e7"}, {"LD 5 0 0 0 5.8e7"}},  // every segment stays every segment
      {{"LD 5 1 0 0 3.5e7"}, {"LD 5 1 0 0 3.5e7"}},
      {{"LD -1 0 0 0"}, {"LD -1 0 0 0"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.in.front());
    const auto tripled = nec::TripledDeck(Deck(kTwoWires, c.in, 6));
    ASSERT_TRUE(tripled);
    ExpectCards(tripled->program, CardsOf(c.want));
  }
}

// A dipole of 11 segments fed on its 6th, the centre: 33 segments fed on the 17th, the centre
// still; its ground and the rest of the deck as they were.
TEST(TripledDeck, TriplesTheSegmentCountAndKeepsTheRest) {
  nec::DeckCards deck = Deck({"GW 1 11 0 -5 10 0 5 10 0.001"}, {"EX 0 1 6 0 1 0"}, 11);
  deck.file = "dipole.nec";
  deck.ground_flag = 1;
  deck.ground = CardsOf({"GN 2 0 0 0 13 0.005"});
  deck.comments = 2;
  deck.sommerfeld = true;
  const auto tripled = nec::TripledDeck(deck);
  ASSERT_TRUE(tripled);
  EXPECT_EQ(tripled->segments, 33);
  ExpectCards(tripled->program, CardsOf({"EX 0 1 17 0 1 0"}));
  ExpectCards(tripled->ground, deck.ground);
  EXPECT_EQ(tripled->file, "dipole.nec");
  EXPECT_EQ(tripled->ground_flag, 1);
  EXPECT_EQ(tripled->comments, 2U);
  EXPECT_TRUE(tripled->sommerfeld);
}

// What cannot be cut soundly, or that the engine itself would stop on, gives no tripled deck.
TEST(TripledDeck, RefusesWhatItCannotCutSoundly) {
  struct Case {
    std::vector<std::string_view> geometry, program;
  };
  const Case kCases[] = {
      {{"GW 1 3 0 -5 10 0 5 10 0.001", "SP 0 0 0 0 10 0 0 0.1"}, {"EX 0 1 2 0 1 0"}},
      {{"GW 1 3 0 -5 10 0 5 10 0.001", "SM 2 2 0 0 10 1 0 10", "SC 0 0 1 1 10"},
       {"EX 0 1 2 0 1 0"}},
      {{"GA 1 36 3.4 0 360 0", "GC 0 0 1.1 0.001 0.001"}, {"EX 0 1 2 0 1 0"}},  // tapers no GW
      {{"GW 1 3 0 -5 10 0 5 10 0.001", "GC 0 0 1.1 0.001 0.001"}, {"EX 0 1 2 0 1 0"}},
      {{"GW 1 3 0 -5 10 0 5 10 0", "GC 0 0 0 0.001 0.001"}, {"EX 0 1 2 0 1 0"}},  // no ratio
      {{"GW 1 3 0 -5 10 0 5 10 0.001", "GZ 1 1"}, {"EX 0 1 2 0 1 0"}},
      // Thirds under 8 radii long: 0.08 m each of a radius just over 0.01 m; the arc's chords
      // 2 * 3.4 * sin(360 / 108 / 2 degrees) = 0.198 m under 8 * 0.03; the helix's 4 turns of
      // 2 pi 0.3 m each and 1 m long in 147 thirds of sqrt(1 + 7.540^2) / 147 = 0.0517 m under
      // 8 * 0.007; the taper's first third 4.9 (1 - q) / (1 - q^24) = 0.0763 m (q the cube root
      // of 1.25) under 8 times its larger radius 0.01.
      {{"GW 1 1 0 0 0 0 0 0.24 0.0101"}, {"EX 0 1 1 0 1 0"}},
      {{"GA 1 36 3.4 0 360 0.03"}, {"EX 0 1 1 0 1 0"}},
      {{"GH 1 49 0.25 1 0.3 0.3 0.3 0.3 0.007"}, {"EX 0 1 1 0 1 0"}},
      {{"GW 2 8 0 0.1 10 0 5 10 0", "GC 0 0 1.25 0.001 0.01"}, {"EX 0 2 1 0 1 0"}},
      {kTwoWires, {"EX 0 1 0 0 1 0"}},   // the engine stops on segment 0
      {kTwoWires, {"EX 6 1 2 0 1 0"}},   // no such source
      {kTwoWires, {"TL 1 2 2 0 50 0"}},  // nor on a line's
      {kTwoWires, {"LD 6 1 2 2 1 0"}},   // no such load
      {kTwoWires, {"LD 0 1 3 2 1 0"}},   // a range backwards
      {kTwoWires, {"LD 2 0 0 4 1 0"}},   // from before the first segment
      {kTwoWires, {"EX 0 0 7 0 1 0"}},   // beyond the 6 segments
      {kTwoWires, {"NT 1 1 2 7 0 0.01"}},
      {kTwoWires, {"LD 2 1 1 7 1 0"}},
      {kTwoWires, {"LD 4 7 0 0 1 0"}},                     // every segment of a tag that has none
      {kTwoWires, {"EX 0 1 2 0 1 0", "FR 0 1 0 0 14 0"}},  // not a card of the model
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.geometry.back());
    SCOPED_TRACE(c.program.back());
    EXPECT_FALSE(nec::TripledDeck(Deck(c.geometry, c.program, 6)));
  }
}

}  // namespace
