#include "nec/deck_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "nec/deck.h"

namespace {

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(ZEFNA_NEC_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

nec::ReadDeck Read(const std::string& text) {
  auto read = nec::ReadNecDeck(text, "test.nec");
  if (const nec::DeckFault* fault = std::get_if<nec::DeckFault>(&read)) {
    ADD_FAILURE() << "line " << fault->line << " (" << fault->card << "): " << fault->why;
    return {};
  }
  return std::get<nec::ReadDeck>(std::move(read));
}

// The three forms a deck may take give one and the same cards: blanks, commas with a blank
// field, and the fixed columns of the card images, whose fields may touch.
TEST(ReadNecDeck, ReadsFreeFieldCommasAndFixedColumnsAlike) {
  const std::string forms[] = {
      Lines({"CM dipole", "CE", "GW 1 21 0 -5 10 0 5 10 1.5E-3", "GE 0", "EX 0 1 11 0 1 0",
             "FR 0 3 0 0 14 0.1", "EN"}),
      Lines({"CM dipole", "CE", "GW,1,21,0,-5,10,0,5,10,.0015", "GE", "EX,0,1,11,,1",
             "FR,0,3,,,14.0,0.1", "EN"}),
      // Columns 3-5 and 6-10 for the integers, then ten for each real.
      Lines({"CM dipole", "CE",
             "GW  1   21       0.0    -5.0E0      10.0       0.0      5.00"
             "      10.0    0.0015",
             "GE  0", "EX  0    1   11    0 1.0000E+000.0000E+00",
             "FR  0    3    0    014.000000000.1000000", "EN"}),
  };
  for (const std::string& text : forms) {
    SCOPED_TRACE(text);
    const nec::ReadDeck read = Read(text);
    ASSERT_TRUE(read.model.deck);
    EXPECT_EQ(nec::Deck(read.model),
              Lines({"CM dipole", "CE", "GW 1 21 0.0 -5.0 10.0 0.0 5.0 10.0 0.0015", "GE 0",
                     "EX 0 1 11 0 1.0 0.0 0.0 0.0 0.0 0.0", "EN"}));
    ASSERT_TRUE(read.sweep);
    EXPECT_EQ(read.sweep->first_mhz, 14);
    EXPECT_EQ(read.sweep->step_mhz, 0.1);
    EXPECT_EQ(read.sweep->count, 3);
    EXPECT_EQ(read.model.feed.tag, 1);
    EXPECT_EQ(read.model.feed.segment, 11);
  }
}

// SY symbols are evaluated in the fields of later cards, as the program that wrote the deck
// meant them: h = 10.2 / 2 * 0.97 = 4.947 by hand.
TEST(ReadNecDeck, EvaluatesSymbolsInLaterFields) {
  const nec::ReadDeck read = Read(Fixture("sy_dipole.nec"));
  ASSERT_EQ(read.model.deck->geometry.size(), 1U);
  const nec::Card& wire = read.model.deck->geometry[0];
  EXPECT_DOUBLE_EQ(wire.reals[1], -4.947);
  EXPECT_DOUBLE_EQ(wire.reals[4], 4.947);
  EXPECT_EQ(wire.reals[6], 0.001);
  EXPECT_TRUE(read.pattern);
}

// nec2c starts the loads afresh when a load follows another kind of card, runs the deck at its
// first RP with what came before it, and takes the ground in force there; in a deck of several
// runs, what comes after the first belongs to the others.
TEST(ReadNecDeck, KeepsWhatNec2cRunsAtTheDecksFirstRun) {
  const nec::ReadDeck read = Read(
      Lines({"CE", "GW 1 11 0 -5 10 0 5 10 0.001", "GE 1", "LD 4 1 1 1 100 0", "EX 0 1 6 0 1 0",
             "LD 4 1 2 2 50 0", "GN 2 0 0 0 13 0.005", "FR 0 1 0 0 14 0", "RP 0 1 1 1000 90 0 0 0",
             "GN 1", "LD 4 1 3 3 10 0", "XQ", "LD 4 1 4 4 10 0", "EN", "GF ignored after EN"}));
  std::vector<std::string> program;
  for (const nec::Card& card : read.model.deck->program) {
    program.push_back(card.name + std::to_string(card.integers[2]));
  }
  EXPECT_EQ(program, (std::vector<std::string>{"EX6", "LD2"}));
  EXPECT_EQ(read.model.ground.kind, nec::GroundKind::kReal);
  EXPECT_EQ(read.model.ground.relative_permittivity, 13);
  EXPECT_EQ(read.model.deck->ground_flag, 1);
  EXPECT_EQ(read.model.remarks,
            (std::vector<std::string>{
                "Not taken, after the deck's first run (line 9): line 10, 11, 13"}));
}

// An xnec2c deck read whole: its GR copies count in the segments (3 of 26 by hand), its source
// and lines are kept, and its GN, which it puts after its first run (the NH card), is taken as
// its ground with a remark.
TEST(ReadNecDeck, ReadsAnXnec2cDeck) {
  const nec::ReadDeck read = Read(Fixture("xnec2c/40m-moxon.nec"));
  EXPECT_EQ(read.model.deck->segments, 78);
  EXPECT_EQ(read.model.deck->program.size(), 4U);  // EX and three TL
  EXPECT_EQ(read.model.feed.tag, 4);
  EXPECT_TRUE(read.model.deck->sommerfeld);  // its GN 2
  EXPECT_EQ(read.model.ground.kind, nec::GroundKind::kReal);
  EXPECT_EQ(read.model.ground.relative_permittivity, 12);
  EXPECT_EQ(read.model.ground.conductivity_s_per_m, 0.002);
  EXPECT_EQ(read.model.remarks,
            (std::vector<std::string>{"Taken from after the deck's first run (line 15): line 18"}));
  EXPECT_EQ(read.model.comments[1], "Moxon antenna for 40m");
  EXPECT_EQ(read.sweep->count, 21);
}

TEST(ReadNecDeck, RefusesWhatNeitherCanRunByLineAndCard) {
  const std::string dipole = "GW 1 11 0 -5 10 0 5 10 0.001\n";
  struct Case {
    std::string text;
    int line;
    std::string_view card;
    std::string_view why;
  };
  const Case kCases[] = {
      {Lines({"CE", "GF 0", "GE 0"}), 2, "GF",
       "it reads a structure stored in a file by an earlier run, which the deck does not carry"},
      {Fixture("xnec2c/15m_delta-loop.nec"), 10, "GS",
       "a GS card on a range of tags is an xnec2c extension that nec2c cannot run"},
      {Lines({"CE", dipole, "GE 0", "EX 1 1 6 0 1 0"}), 5, "EX",
       "EX type 1 is an incident wave; Zefna's figures need a voltage source (type 0 or 5)"},
      {Lines({"CE", "XX 1 2 3"}), 2, "XX", "no card of NEC-2 that nec2c reads"},
      {Lines({"CE", "GW 1 11 0 -len 10 0 5 10 0.001"}), 2, "GW",
       "\"-len\" is not a number: unknown symbol \"len\""},
      {Lines({"CE", "GW 1 11 0 -5 10 0 5 1e999 0.001"}), 2, "GW",
       "\"1e999\" is not a finite number"},
      {Lines({"CE", "GW 1.5 11 0 -5 10 0 5 10 0.001"}), 2, "GW",
       "\"1.5\" is no whole number for an integer field"},
      {Lines({"CE", "GW 1 6000 0 -5 10 0 5 10 0.001"}), 2, "GW",
       "the structure has more than 5000 segments and patches by here, more than Zefna runs"},
      // Copies of copies: 100 segments, times 10, times 10 again.
      {Lines({"CE", "GW 1 100 0 -5 10 0 5 10 0.001", "GM 1 9 0 0 0 1 0 0 0",
              "GM 10 9 0 0 0 0 1 0 0"}),
       4, "GM",
       "the structure has more than 5000 segments and patches by here, more than Zefna runs"},
      // Copies whose tags would run past 1e9, the largest a field holds: 1 + 1e9 by GM; by GX,
      // 1 + 6e8 and then, the increment doubled, 1 + 1.2e9.
      {Lines({"CE", dipole, "GM 1000000000 1 0 0 0 1 0 0 0"}), 4, "GM",
       "a copy's tag would be past 1000000000, more than a card can name"},
      {Lines({"CE", dipole, "GX 600000000 110"}), 4, "GX",
       "a copy's tag would be past 1000000000, more than a card can name"},
      {Lines({"CE", " GW 1 11 0 -5 10 0 5 10 0.001"}), 2, "",
       "the card does not begin in the first column"},
      {Lines({"CE", std::string("GW 1 11\0 0", 10)}), 2, "GW", "the line is not text"},
      {Lines({"CE", "GW 1 11 " + std::string(2000, '1')}), 2, "GW",
       "the line is longer than 1000 characters"},
      {Lines({"CE", "EX 0 1 6 0 1 0"}), 2, "EX",
       "a program card before GE, which ends the structure"},
      {Lines({"CE", dipole, "GE 0", "FR 0 1 0 0 14 0", "EN"}), 0, "",
       "the deck has no voltage source (EX type 0 or 5)"},
      {Lines({"CE", dipole}), 0, "", "the deck has no GE card to end its structure"},
      {Lines({"CE", dipole, "GE 0", "FR 0 1000000000 0 0 1 1"}), 5, "FR",
       "more than 2001 frequencies"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    auto read = nec::ReadNecDeck(c.text, "test.nec");
    ASSERT_TRUE(std::holds_alternative<nec::DeckFault>(read));
    const nec::DeckFault& fault = std::get<nec::DeckFault>(read);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.card, c.card);
    EXPECT_EQ(fault.why, c.why);
  }
}

TEST(ReadNecDeck, RefusesADeckOfAMillionCardsBeforeReadingItAll) {
  std::string text = "CE\n";
  while (text.size() < 3'000'000) text += "GS 0 0 1\n";
  auto read = nec::ReadNecDeck(text, "test.nec");
  ASSERT_TRUE(std::holds_alternative<nec::DeckFault>(read));
  EXPECT_EQ(std::get<nec::DeckFault>(read).why, "more than 20000 cards");
  EXPECT_EQ(std::get<nec::DeckFault>(read).line, 20001);  // CE is the first card
}

}  // namespace
