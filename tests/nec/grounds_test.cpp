#include "nec/grounds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "nec/deck.h"

namespace {

TEST(NamedGround, EachNameGivesItsConstantsOnceAndNothingElseIsNamed) {
  struct Case {
    const char* key;
    const char* heading;
    const char* ground_card;
  };
  // The constants as the tables give them at HF; the card as the deck writes reals.
  constexpr Case kCases[] = {
      {"average", "Average ground: relative permittivity 13, conductivity 0.005 S/m",
       "GN 2 0 0 0 13.0 0.005\n"},
      {"sea-water", "Sea water: relative permittivity 70, conductivity 5 S/m",
       "GN 2 0 0 0 70.0 5.0\n"},
      {"fresh-water", "Fresh water: relative permittivity 80, conductivity 0.003 S/m",
       "GN 2 0 0 0 80.0 0.003\n"},
      {"wet", "Wet ground: relative permittivity 30, conductivity 0.01 S/m",
       "GN 2 0 0 0 30.0 0.01\n"},
      {"medium-dry", "Medium dry ground: relative permittivity 15, conductivity 0.001 S/m",
       "GN 2 0 0 0 15.0 0.001\n"},
      {"very-dry", "Very dry ground: relative permittivity 3, conductivity 0.0001 S/m",
       "GN 2 0 0 0 3.0 0.0001\n"},
      {"city", "City or industrial ground: relative permittivity 5, conductivity 0.001 S/m",
       "GN 2 0 0 0 5.0 0.001\n"},
  };
  std::set<std::string> keys;
  for (const nec::NamedGround& ground : nec::NamedGrounds()) keys.insert(std::string(ground.key));
  EXPECT_EQ(keys.size(), std::size(kCases));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(keys.count(c.key), 1u);
    const std::optional<nec::Ground> ground = nec::FindNamedGround(c.key);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->kind, nec::GroundKind::kReal);
    EXPECT_EQ(nec::GroundConstants(*ground), c.heading);
    nec::Model model;
    model.wires = {{.from = {0, -1, 5}, .to = {0, 1, 5}, .segments = 3, .radius_m = 0.001}};
    model.ground = *ground;
    EXPECT_NE(nec::Deck(model).find("GE 0\n" + std::string(c.ground_card)), std::string::npos);
  }
  for (const char* other : {"free", "perfect", "Average", "sea", "", "wet "}) {
    EXPECT_FALSE(nec::FindNamedGround(other)) << other;
  }
}

TEST(GivenGround, TakesAPermittivityAboveOneAndAConductivityOfAtLeastZero) {
  struct Case {
    const char* text;
    bool taken;
    double permittivity, conductivity;
  };
  constexpr Case kCases[] = {
      {"20,0.01", true, 20, 0.01},  {"1.5,0", true, 1.5, 0},       {"81,4.8", true, 81, 4.8},
      {"13,5e-3", true, 13, 0.005}, {"1000,1e8", true, 1000, 1e8},  // the largest of each
      {"1,0.01", false, 0, 0},                                      // no more than free space
      {"0.5,0.01", false, 0, 0},    {"20,-0.01", false, 0, 0},     {"1000.5,1", false, 0, 0},
      {"20,2e8", false, 0, 0},      {"inf,0.01", false, 0, 0},     {"20,nan", false, 0, 0},
      {"20", false, 0, 0},          {"20,", false, 0, 0},          {",0.01", false, 0, 0},
      {"20,0.01,3", false, 0, 0},   {"20 ,0.01", false, 0, 0},     {"twenty,0.01", false, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::optional<nec::Ground> ground = nec::GivenGround(c.text);
    ASSERT_EQ(ground.has_value(), c.taken);
    if (!ground) continue;
    EXPECT_EQ(ground->kind, nec::GroundKind::kReal);
    EXPECT_EQ(ground->relative_permittivity, c.permittivity);
    EXPECT_EQ(ground->conductivity_s_per_m, c.conductivity);
  }
  EXPECT_EQ(nec::GroundConstants(*nec::GivenGround("12.5,0.0123")),
            "Given ground: relative permittivity 12.5, conductivity 0.0123 S/m");
  EXPECT_EQ(nec::GroundConstants(*nec::GivenGround("2,-0")),
            "Given ground: relative permittivity 2, conductivity 0 S/m");
}

}  // namespace
