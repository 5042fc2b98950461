#include "nec/deck.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "nec/geometry.h"

namespace {

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

// A small model with one of every card, its numbers chosen so each shows a rule of the writer.
TEST(Deck, WritesEveryCardInItsOrderWithRealsThatAlwaysHaveAPoint) {
  nec::Model model;
  model.comments = {"two wires"};
  model.wires = {{.from = {0, -1, 10}, .to = {-0.0, 1, 10}, .segments = 5, .radius_m = 0.001},
                 {.from = {2.5, -1, 10}, .to = {2.5, 1, 10}, .segments = 5, .radius_m = 1e-3}};
  model.feed = {1, 3};
  model.lines = {{1, 3, 2, 3, -300, 0}};
  model.loads = {{2, 1, 800, -12.5}};
  model.ground = {.kind = nec::GroundKind::kReal};
  model.sweep = nec::Sweep{.first_mhz = 14, .step_mhz = 0.05, .count = 3};
  model.pattern = nec::Pattern{.frequency_mhz = 14.1,
                               .theta_count = 19,
                               .phi_count = 2,
                               .theta_first_degrees = 0,
                               .phi_first_degrees = 0,
                               .theta_step_degrees = 5,
                               .phi_step_degrees = 180};
  EXPECT_EQ(nec::Deck(model), Lines({
                                  "CM two wires",
                                  "CE",
                                  // -0.0 loses its sign; 1 gets its point
                                  "GW 1 5 0.0 -1.0 10.0 0.0 1.0 10.0 0.001",
                                  "GW 2 5 2.5 -1.0 10.0 2.5 1.0 10.0 0.001",
                                  // over a ground, but no wire ends at it
                                  "GE 0",
                                  "GN 2 0 0 0 13.0 0.005",
                                  "LD 5 0 0 0 5.8E+07",
                                  "LD 4 2 1 1 800.0 -12.5",
                                  "TL 1 3 2 3 -300.0 0.0 0.0 0.0 0.0 0.0",
                                  "EX 0 1 3 0 1.0 0.0",
                                  "FR 0 3 0 0 14.0 0.05",
                                  "XQ 0",
                                  "FR 0 1 0 0 14.1 0.0",
                                  "RP 0 19 2 1000 0.0 0.0 5.0 180.0",
                                  "EN",
                              }));
}

TEST(Deck, RoundsRealsToSevenFiguresAndKeepsThePointBeforeAnExponent) {
  nec::Model model;
  // 300 / 14.2 / 2 = 10.563380281..., 1e-5 is written with an exponent, 1e21 too.
  model.wires = {{.from = {300 / 14.2 / 2, 1e-5, 1e21},
                  .to = {-123456789, 0.1, 2},
                  .segments = 1,
                  .radius_m = 0.0404 * 0.0254}};
  const std::string deck = nec::Deck(model);
  EXPECT_NE(deck.find("GW 1 1 10.56338 1.0E-05 1.0E+21 -1.234568E+08 0.1 2.0 0.00102616\n"),
            std::string::npos)
      << deck;
}

TEST(Deck, LeavesOutWhatTheModelLeavesOut) {
  nec::Model model;
  model.wires = {{.from = {0, -1, 5}, .to = {0, 1, 5}, .segments = 3, .radius_m = 0.001}};
  model.feed = {1, 2};
  // No comments, free space, no sweep, no pattern: the run computes nothing, as asked.
  EXPECT_EQ(nec::Deck(model), Lines({"CE", "GW 1 3 0.0 -1.0 5.0 0.0 1.0 5.0 0.001", "GE 0",
                                     "LD 5 0 0 0 5.8E+07", "EX 0 1 2 0 1.0 0.0", "EN"}));
  model.sweep = nec::Sweep{.first_mhz = 7, .step_mhz = 0, .count = 1};
  EXPECT_NE(nec::Deck(model).find("FR 0 1 0 0 7.0 0.0\nXQ 0\nEN\n"), std::string::npos);
}

TEST(Deck, JoinsWiresToAGroundTheyEndAtButNeverInFreeSpace) {
  nec::Model model;
  model.wires = {{.from = {0, 0, 0}, .to = {0, 0, 5}, .segments = 9, .radius_m = 0.001}};
  model.ground = {.kind = nec::GroundKind::kPerfect};
  EXPECT_NE(nec::Deck(model).find("GE 1\nGN 1\nLD"), std::string::npos);
  // A flag of 1 with no GN card would mean a perfect ground to the engine.
  model.ground = {.kind = nec::GroundKind::kFree};
  EXPECT_NE(nec::Deck(model).find("GE 0\nLD"), std::string::npos);
  model.wires[0].from.z_m = 0.1;
  model.ground = {.kind = nec::GroundKind::kPerfect};
  EXPECT_NE(nec::Deck(model).find("GE 0\nGN 1\nLD"), std::string::npos);
}

TEST(Deck, BreaksALongCommentOverCardsOfAtMost78Characters) {
  struct Case {
    std::string comment;
    std::string want;
  };
  const std::string word75(75, 'w');
  const Case kCases[] = {
      {"", "CM\nCE\n"},
      {word75, "CM " + word75 + "\nCE\n"},
      // Broken at the last blank that leaves 75 characters or fewer; the blank is dropped.
      {std::string(70, 'a') + " " + std::string(10, 'b'),
       "CM " + std::string(70, 'a') + "\nCM " + std::string(10, 'b') + "\nCE\n"},
      // A word longer than a card is cut where the card ends.
      {std::string(80, 'n'), "CM " + std::string(75, 'n') + "\nCM nnnnn\nCE\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.comment);
    nec::Model model;
    model.comments = {c.comment};
    const std::string deck = nec::Deck(model);
    EXPECT_EQ(deck.substr(0, deck.find("GE")), c.want);
  }
}

TEST(Geometry, SegmentsAboutFiftyAWavelengthAndOddWhenCentreFed) {
  struct Case {
    double length_m, wavelength_m;
    bool centre_fed;
    int want;
  };
  constexpr Case kCases[] = {
      {10, 20, false, 25},                         // half a wave
      {10, 20, true, 25},                          // already odd
      {9.6, 20, true, 25},                         // 24 made odd
      {9.6, 20, false, 24},                        //
      {0.05, 20, false, 1},                        // never none
      {0.2, 20, true, 1},                          //
      {1e300, 1e-300, false, nec::kMostSegments},  // never beyond an int
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.length_m);
    EXPECT_EQ(nec::SegmentCount(c.length_m, c.wavelength_m, c.centre_fed), c.want);
  }
}

TEST(Geometry, ChecksTheGroundAndWiresThatLieOnEachOther) {
  nec::Model model;
  model.wires = {{.from = {0, 0, 0}, .to = {0, 0, 5}, .segments = 1, .radius_m = 0.001},
                 {.from = {0, -1, 5}, .to = {0, 1, 5}, .segments = 1, .radius_m = 0.001}};
  EXPECT_TRUE(nec::AboveGround(model));
  EXPECT_TRUE(nec::TouchesGround(model));
  EXPECT_TRUE(nec::WiresApart(model));
  // The same wire the other way round, a millionth of its length away at one end.
  model.wires.push_back({.from = {0, 1, 5 + 1e-6}, .to = {0, -1, 5}, .segments = 1});
  EXPECT_FALSE(nec::WiresApart(model));
  model.wires.back().from.z_m = 5.01;
  EXPECT_TRUE(nec::WiresApart(model));
  model.wires[1].from.z_m = -0.5;
  EXPECT_FALSE(nec::AboveGround(model));
  model.wires[1].from.z_m = 0;
  model.wires[1].to.z_m = 0;  // lying on the ground
  EXPECT_FALSE(nec::AboveGround(model));
}

}  // namespace
