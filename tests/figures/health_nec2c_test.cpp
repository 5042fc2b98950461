#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/health.h"
#include "nec/deck.h"
#include "tests/support/nec_engine.h"

namespace {

// A centre-fed dipole along y at 10 m, 10 m long, of `segments` and `radius_m`, run at 14.2 MHz
// (a wavelength of 21.11 m) alone.
nec::Model Dipole(int segments = 21, double radius_m = 0.001) {
  nec::Model model;
  model.wires = {
      {.from = {0, -5, 10}, .to = {0, 5, 10}, .segments = segments, .radius_m = radius_m}};
  model.feed = {1, (segments + 1) / 2};
  model.sweep = nec::Sweep{.first_mhz = 14.2, .step_mhz = 0, .count = 1};
  return model;
}

std::vector<std::string> Codes(const std::vector<figures::HealthNote>& notes) {
  std::vector<std::string> codes;
  for (const figures::HealthNote& note : notes) codes.push_back(note.code);
  return codes;
}

// Each small model has one fault, which the engine runs without a word; the health check finds it
// from what the engine wrote of its segments (the limits worked out by hand beside each).
TEST(HealthCheck, FindsEachFaultOfTheSegmentsInTheEnginesOwnOutput) {
  SKIP_WITHOUT_ENGINE();
  struct Case {
    std::string name;
    nec::Model model;
    std::vector<std::string> want;
  };
  std::vector<Case> cases;
  // 21 segments of 0.476 m (0.023 wavelength, 476 radii): sound.
  cases.push_back({"sound", Dipole(), {}});
  // 3 segments of 3.33 m: 0.158 wavelength, over 0.1.
  cases.push_back({"long", Dipole(3), {"segment-long"}});
  // 21 segments of 0.476 m on a radius of 0.1 m: 4.8 radii, under 8.
  cases.push_back({"thick", Dipole(21, 0.1), {"segment-thick"}});
  // A second dipole 1.5 mm behind the first, both of radius 1 mm: axes within 2 radii.
  nec::Model close = Dipole();
  close.wires.push_back(
      {.from = {-0.0015, -5, 10}, .to = {-0.0015, 5, 10}, .segments = 21, .radius_m = 0.001});
  cases.push_back({"close", close, {"wires-close"}});
  // Half a dipole, 11 segments of 0.455 m, continued by a wire of 1 segment of 0.1 m: 4.5 times
  // shorter.
  nec::Model join;
  join.wires = {{.from = {0, -5, 10}, .to = {0, 0, 10}, .segments = 11, .radius_m = 0.001},
                {.from = {0, 0, 10}, .to = {0, 0.1, 10}, .segments = 1, .radius_m = 0.001}};
  join.feed = {1, 6};
  join.sweep = nec::Sweep{.first_mhz = 14.2, .step_mhz = 0, .count = 1};
  cases.push_back({"join", join, {"segment-join"}});
  // The model says its centre segment, 11, is fed; the card the engine gets says 5.
  nec::Model misplaced = Dipole();
  misplaced.feed = {1, 5};
  cases.push_back({"misplaced", misplaced, {"feed-misplaced"}});

  std::vector<std::string> decks;
  for (const Case& c : cases) decks.push_back(nec::Deck(c.model));
  const std::vector<nec::ReadResult> read = testing_support::RunEngine(decks);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    ASSERT_TRUE(read[i].output) << read[i].error;
    figures::HealthInput input = figures::HealthInputFor(cases[i].model, *read[i].output);
    if (cases[i].name == "misplaced") input.feed = {1, 11};
    EXPECT_EQ(Codes(figures::HealthCheck(input)), cases[i].want);
  }
}

// Decks written elsewhere: a loop made by a GA arc of 4 segments, and a wire 1 m under a real
// ground that a GE card without its ground flag lets through. The check reads the engine's
// segments, whatever cards made them. The loop of radius 1.7 m has segments of 2.40 m: 0.114
// wavelength at 14.2 MHz, 0.057 at 7.1.
TEST(HealthCheck, ReadsTheSegmentsOfAnyCardsFromTheEngine) {
  SKIP_WITHOUT_ENGINE();
  const std::string loop =
      "CE\n"
      "GA 1 4 1.7 0 360 0.001\n"
      "GE 0\n"
      "EX 0 1 1 0 1.0 0.0\n"
      "FR 0 1 0 0 14.2 0.0\n"
      "XQ 0\n"
      "EN\n";
  const std::string buried =
      "CE\n"
      "GW 1 21 0 -5 0.5 0 5 0.5 0.001\n"
      "GW 2 5 0 7 -1 0 9 -1 0.001\n"
      "GE 0\n"
      "GN 2 0 0 0 13 0.005\n"
      "EX 0 1 11 0 1.0 0.0\n"
      "FR 0 1 0 0 14.2 0.0\n"
      "XQ 0\n"
      "EN\n";
  const std::vector<nec::ReadResult> read = testing_support::RunEngine({loop, buried});
  ASSERT_TRUE(read[0].output) << read[0].error;
  ASSERT_EQ(read[0].output->segments.size(), 4U);
  figures::HealthInput input;
  input.segments = read[0].output->segments;
  input.lowest_mhz = input.highest_mhz = 14.2;
  EXPECT_EQ(Codes(figures::HealthCheck(input)), std::vector<std::string>{"segment-long"});
  input.lowest_mhz = input.highest_mhz = 7.1;
  EXPECT_TRUE(figures::HealthCheck(input).empty());

  ASSERT_TRUE(read[1].output) << read[1].error;
  input.segments = read[1].output->segments;
  input.ground = nec::GroundKind::kReal;
  input.feed = {1, 11};
  input.reported_feed = read[1].output->feeds.back();
  EXPECT_EQ(Codes(figures::HealthCheck(input)), std::vector<std::string>{"below-ground"});
}

}  // namespace
