#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "nec/deck.h"
#include "shell/model_arguments.h"
#include "tests/support/design_model.h"

namespace {

using testing_support::BuiltDesign;

// Every deck card after the comments, as the engine reads it.
std::vector<std::string> Cards(const std::string& deck, std::string_view name) {
  std::vector<std::string> cards;
  std::size_t start = 0;
  for (std::size_t end; (end = deck.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string card = deck.substr(start, end - start);
    if (card.rfind(std::string(name) + " ", 0) == 0) cards.push_back(card);
  }
  return cards;
}

// The radius of every GW card, or of the GC card after a tapered one (whose GW says 0.0).
std::vector<std::string> Radii(const std::string& deck) {
  std::vector<std::string> radii;
  bool tapered = false;
  std::vector<std::string> cards;
  std::istringstream lines(deck);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("GW ", 0) == 0 || line.rfind("GC ", 0) == 0) cards.push_back(line);
  }
  for (const std::string& card : cards) {
    const std::string last = card.substr(card.rfind(' ') + 1);
    if (card.rfind("GW ", 0) == 0) {
      tapered = last == "0.0";
      if (!tapered) radii.push_back(last);
    } else if (card.rfind("GC ", 0) == 0 && tapered) {
      radii.push_back(last);
      tapered = false;
    }
  }
  return radii;
}

// With --wire 3mm every wire of a design but its fixed hardware has the radius 1.5 mm in the GW
// cards (or the GC card of a tapered one), the deck says so, and with --ground sea-water its GN
// card is the sea's: 70 and 5 S/m.
TEST(ModelOptions, TheWireAndTheGroundReachTheDecksGwAndGnCards) {
  struct Case {
    std::vector<std::string> values;
    std::size_t fixed;  // wires of the design's own #12: its hardware
  };
  // The collinear's two stubs, three wires each; the W8JK's feed wire between its lines; the
  // Sterba's gap wires, where its lines meet the rows. The bobtail's radials take the wire too.
  const Case kCases[] = {
      {{"0", "7.1"}, 0},         {{"1", "14.2"}, 6},  {{"2", "21.2"}, 1},        {{"4", "3.6"}, 0},
      {{"5", "14.2"}, 0},        {{"6", "14.2"}, 6},  {{"7", "28.5"}, 0},        {{"8", "14.2"}, 0},
      {{"9", "14", "21.45"}, 0}, {{"10", "10.1"}, 0}, {{"12", "14.2", "15"}, 0}, {{"13", "1.9"}, 0},
  };

  for (const Case& c : kCases) {
    SCOPED_TRACE(c.values[0]);
    std::vector<std::string> arguments = c.values;
    for (const char* option : {"--wire", "3mm", "--ground", "sea-water"}) {
      arguments.push_back(option);
    }
    const nec::Model model = BuiltDesign(arguments).model;
    std::size_t fixed = 0;
    for (const nec::Wire& wire : model.wires) {
      if (wire.radius_m == 0.0015) continue;
      EXPECT_EQ(wire.radius_m, 0.0404 * 0.0254);  // #12
      ++fixed;
    }
    EXPECT_EQ(fixed, c.fixed);
    const std::string deck = nec::Deck(model);
    std::size_t ours = 0;
    for (const std::string& radius : Radii(deck)) {
      if (radius == "0.0015") {
        ++ours;
      } else {
        EXPECT_EQ(radius, "0.00102616");
      }
    }
    EXPECT_GT(ours, 0u);
    EXPECT_NE(deck.find("CM Wire: 3 mm copper, radius 1.500 mm;"), std::string::npos);
    EXPECT_EQ(Cards(deck, "GN"), std::vector<std::string>{"GN 2 0 0 0 70.0 5.0"});
    EXPECT_NE(deck.find("CM Sea water: relative permittivity 70, conductivity 5 S/m.\n"),
              std::string::npos);
  }
  // A gauge, and a ground of one's own.
  const std::string deck =
      nec::Deck(BuiltDesign({"10", "14.2", "--wire", "10awg", "--ground", "20,0.02"}).model);
  for (const std::string& radius : Radii(deck)) {
    EXPECT_EQ(radius, "0.001294093");  // 0.10189 in across
  }
  EXPECT_NE(deck.find("CM Wire: #10 copper, radius 1.294 mm;"), std::string::npos);
  EXPECT_EQ(Cards(deck, "GN"), std::vector<std::string>{"GN 2 0 0 0 20.0 0.02"});
  EXPECT_NE(deck.find("CM Given ground: relative permittivity 20, conductivity 0.02 S/m.\n"),
            std::string::npos);
  // The ZL-Special's elements are twinlead: nothing of it takes another wire.
  std::vector<const char*> zl = {"3", "14.2", "--wire", "3mm"};
  const auto refused = shell::DesignModelFromArguments(zl);
  ASSERT_TRUE(std::holds_alternative<shell::Refusal>(refused));
  EXPECT_EQ(std::get<shell::Refusal>(refused).message,
            "--wire does not apply to entry 3: every wire of its model is of a size the design "
            "fixes");
}

}  // namespace
