#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/command_line.h"
#include "shell/model_arguments.h"
#include "shell/model_command.h"
#include "tests/support/session_runner.h"

namespace {

using testing_support::RunProgram;

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

shell::CommandLineAnswer Answer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "zefna");
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  const auto answer = shell::AnswerCommandLine(pointers);
  EXPECT_TRUE(answer.has_value());
  return answer.value_or(shell::CommandLineAnswer{});
}

std::variant<antennas::DesignModel, shell::Refusal> Model(
    const std::vector<std::string>& arguments) {
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return shell::DesignModelFromArguments(pointers);
}

// Worked out by hand from the W2PV fractions of 984 / 14.2 = 69.29577 ft: director 0.469 of it,
// 32.4997 ft, 9.908451 m, half 4.954225 m, 23.45 fiftieths of the wavelength 21.12676 m, so 23
// segments; driven element 0.4896, 33.92721 ft, 10.34366 m, half 5.171831 m, 24.48 fiftieths,
// so 24, made 25 to be fed at segment 13; reflector 0.498, 34.50930 ft, 10.52113 m, half
// 5.260563 m, 25 segments; spacing 0.15, 10.39437 ft, 3.169014 m. Height half the wavelength,
// 10.56338 m; #14 wire, 0.03205 in = 0.00081407 m; the sweep 0.8 x 14.2 = 11.36 MHz on in steps
// of 0.142 MHz to 1.2 x 14.2.
TEST(NecCommand, WritesTheW2PVYagiDeckAsWorkedOutByHand) {
  const testing_support::Run run = RunProgram("", {"--nec", "10", "14.2"}, {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            Lines({
                "CM Zefna 1.5, main menu entry 10: 3 Element W2PV Wire Yagi",
                "CM Design frequency 14.2 MHz",
                "CM lambda = 21.127 m",
                "CM Director       = 32.50 ft  <9.91 m>",
                "CM Driven Element = 33.93 ft  <10.34 m>",
                "CM Reflector      = 34.51 ft  <10.52 m>",
                "CM Spacing        = 10.39 ft  <3.17 m>",
                "CM Elements along y: reflector at x = -3.17 m, driven element at x = 0 fed at",
                "CM its centre, director at x = 3.17 m.",
                "CM Wire: #14 copper, radius 0.814 mm; about 50 segments a wavelength.",
                "CM Height: the elements at 10.56 m.",
                "CM Free space: the height counts only once a ground is added.",
                "CE",
                "GW 1 25 -3.169014 -5.260563 10.56338 -3.169014 5.260563 10.56338 0.00081407",
                "GW 2 25 0.0 -5.171831 10.56338 0.0 5.171831 10.56338 0.00081407",
                "GW 3 23 3.169014 -4.954225 10.56338 3.169014 4.954225 10.56338 0.00081407",
                "GE 0",
                "LD 5 0 0 0 5.8E+07",
                "EX 0 2 13 0 1.0 0.0",
                "FR 0 41 0 0 11.36 0.142",
                "XQ 0",
                "FR 0 1 0 0 14.2 0.0",
                "RP 0 91 72 1000 0.0 0.0 2.0 5.0",
                "EN",
            }));
}

// Worked out by hand: at 7.1 MHz the wavelength is 42.25352 m; A = 473 / 7.1 = 66.61972 ft,
// 20.31089 m, 24.03 fiftieths of the wavelength, so 24 segments; B = 225 / 7.1 = 31.69014 ft,
// 9.661628 m, 11.43 fiftieths, so 11. The lower ends stand a hundredth of a wavelength,
// 0.4225352 m, above the perfect ground, the top wire B higher, at 10.08416 m; the feed wire
// from the ground is one segment. The sweep runs from 5.68 MHz in steps of 0.071 MHz; over a
// ground the pattern stops at the horizon, 46 steps of 2 degrees.
// Over a perfect ground the bobtail needs no radials: a lead of 0.10 m from the ground feeds
// the centre vertical, whose segments taper toward it. Worked out by hand: lambda 300 / 7.1 =
// 42.253521 m, a fiftieth of it 0.845070 m; A = 473 / 7.1 ft = 20.31089 m, B = 225 / 7.1 ft =
// 9.661628 m, the top wire at 0.1 + B = 9.761628 m. The top wire's halves get round(20.31 /
// 0.845) = 24 segments, the outer verticals round(9.66 / 0.845) = 11. The centre vertical's
// taper from the lead's 0.1 m doubles while below 0.845 m: 0.1, 0.2, 0.4 and 0.8 m, 1.5 m in
// all, up to z = 1.6; above it round(8.161628 / 0.845) = 10 equal segments (at most twice
// 0.8 m each: 6 would do).
TEST(NecCommand, WritesTheBobtailDeckAsWorkedOutByHand) {
  const testing_support::Run run = RunProgram("", {"--nec", "4", "7.1", "--ground", "perfect"}, {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            Lines({
                "CM Zefna 1.5, main menu entry 4: Bobtail Curtain",
                "CM Design frequency 7.1 MHz",
                "CM lambda = 42.254 m",
                "CM A = 66.62 ft  <20.31 m>",
                "CM B = 31.69 ft  <9.66 m>",
                "CM Top wire 2A along y; verticals B at y = -A, 0 and A, the centre one fed",
                "CM at its lower end and tapered to the lead there; ends 1 and 2 are free.",
                "CM Ground system: the perfect ground itself, a lead of 0.10 m up to the feed.",
                "CM Wire: #12 copper, radius 1.026 mm; about 50 segments a wavelength.",
                "CM Height: the lower ends of the verticals at 0.10 m.",
                "CM Perfect ground.",
                "CE",
                "GW 1 24 0.0 -20.31089 9.761628 0.0 0.0 9.761628 0.00102616",
                "GW 2 24 0.0 0.0 9.761628 0.0 20.31089 9.761628 0.00102616",
                "GW 3 11 0.0 -20.31089 9.761628 0.0 -20.31089 0.1 0.00102616",
                "GW 4 10 0.0 0.0 9.761628 0.0 0.0 1.6 0.00102616",
                "GW 4 4 0.0 0.0 1.6 0.0 0.0 0.1 0.0",
                "GC 0 0 0.5 0.00102616 0.00102616",
                "GW 5 11 0.0 20.31089 9.761628 0.0 20.31089 0.1 0.00102616",
                "GW 6 1 0.0 0.0 0.0 0.0 0.0 0.1 0.00102616",
                "GE 1",
                "GN 1",
                "LD 5 0 0 0 5.8E+07",
                "EX 0 6 1 0 1.0 0.0",
                "FR 0 41 0 0 5.68 0.071",
                "XQ 0",
                "FR 0 1 0 0 7.1 0.0",
                "RP 0 46 72 1000 0.0 0.0 2.0 5.0",
                "EN",
            }));
}

TEST(NecCommand, RefusesWithTheScreensMessagesOrAReasonAndStatus2) {
  struct Case {
    std::vector<std::string> arguments;
    std::string_view message;
  };
  const Case kCases[] = {
      {{"--nec"},
       "--nec needs the entry of a design and its values\nTry 'zefna --help' for more information."},
      {{"--nec", "11"}, "entry 11 is construction notes only: it has no dimensions to model"},
      {{"--nec", "15", "14.2"},
       "\"15\" is no design with dimensions: --nec takes entries 0 to 10, 12 and 13\nTry 'zefna --help' for more information."},
      {{"--nec", "x", "14.2"},
       "\"x\" is no design with dimensions: --nec takes entries 0 to 10, 12 and 13\nTry 'zefna --help' for more information."},
      // The value that is missing or one too many is named.
      {{"--nec", "10"},
       "entry 10 takes the design frequency in MHz: the design frequency is missing\nTry 'zefna --help' for more information."},
      {{"--nec", "10", "14.2", "21"},
       "\"21\" is a value too many: entry 10 takes the design frequency in MHz, then options\nTry 'zefna --help' for more information."},
      {{"--nec", "9", "14"},
       "entry 9 takes the lowest design frequency in MHz and the highest design frequency in MHz: "
       "the highest design frequency is missing\nTry 'zefna --help' for more information."},
      // The screens' own refusals, in their order, without the leading blank.
      {{"--nec", "10", "30"}, "Entry error!  Must be < 30"},
      {{"--nec", "10", "0"}, "Entry error!  Must be > 0"},
      {{"--nec", "10", "-1"}, "Entry error!  Must be > 0"},
      {{"--nec", "10", "abc"}, "Entry error!  Not a number"},
      {{"--nec", "10", "1e999"}, "Entry error!  Out of range"},
      {{"--nec", "10", "1e-307"}, "Entry error!  Out of range"},  // the results overflow
      {{"--nec", "9", "35", "x"}, "Entry error!  Must be < 30"},  // the lowest is checked first
      {{"--nec", "9", "14", "30"}, "Entry error!  Must be < 30"},
      {{"--nec", "9", "14", "10"}, "Entry error!  Must be > 14.00"},
      {{"--nec", "12", "30", "15"}, "Entry error!  Must be < 30"},
      {{"--nec", "12", "14.2", "0"}, "Entry error!  Must be > 0"},
      {{"--nec", "12", "14.2", "90.5"}, "Entry error!  Must be <= 90"},
      {{"--nec", "12", "14.2", "1e-200"}, "Entry error!  Out of range"},
      // Straight up, the rhombic folds flat: its feed and termination wires meet.
      {{"--nec", "12", "14.2", "90"},
       "these values fold the model onto itself: two of its wires would coincide"},
      {{"--nec", "10", "14.2", "--ground", "damp"},
       "--ground takes free, perfect, average, sea-water, fresh-water, wet, medium-dry, "
       "very-dry, city or EPS,SIGMA (a relative permittivity above 1 and at most 1000, and a "
       "conductivity of 0 to 100000000 S/m), not \"damp\""},
      {{"--nec", "10", "14.2", "--ground", "free", "--ground", "free"},
       "--ground is given twice\nTry 'zefna --help' for more information."},
      {{"--nec", "10", "14.2", "--height"},
       "--height needs a value (--height METRES)\nTry 'zefna --help' for more information."},
      {{"--nec", "10", "14.2", "--height", "high"},
       "--height takes a number of metres, not \"high\""},
      {{"--nec", "10", "14.2", "--height", "0"}, "a height of 0 m puts a wire below ground"},
      {{"--nec", "10", "14.2", "--height", "-3"}, "a height of -3 m puts a wire below ground"},
      // The collinear's stubs hang a quarter wave, 5.02 m, below its wire.
      {{"--nec", "1", "14.2", "--height", "5"}, "a height of 5 m puts a wire below ground"},
      // The quad's height is its loops' centre; the rear loop's sides are 5.63 m.
      {{"--nec", "8", "14.2", "--height", "2.8"}, "a height of 2.8 m puts a wire below ground"},
      {{"--nec", "4", "14.2", "--ground", "free"},
       "entry 4 is fed against ground and cannot be modelled in free space"},
      {{"--nec", "13", "14.2", "--ground", "free"},
       "entry 13 is fed against ground and cannot be modelled in free space"},
      // The radials lie under the lower ends less the 0.05 m lead, and at least 0.05 m up.
      {{"--nec", "13", "14.2", "--height", "0.08"},
       "a height of 0.08 m leaves no room for the radials under the lower ends: it must be at "
       "least 0.10 m"},
      {{"--nec", "4", "14.2", "--height", "-1"},
       "a height of -1.00 m leaves no room for the radials under the lower ends: it must be at "
       "least 0.10 m"},
      {{"--nec", "13", "14.2", "--radials", "0", "--height", "3"},
       "--radials 0 feeds the antenna at the ground rod: --height cannot raise it without a long "
       "feed wire into the ground"},
      {{"--nec", "13", "14.2", "--radials", "-4"},
       "--radials takes a whole number of radials, 0 or more, not \"-4\""},
      {{"--nec", "13", "14.2", "--radials", "many"},
       "--radials takes a whole number of radials, 0 or more, not \"many\""},
      {{"--nec", "13", "14.2", "--radials", "121"},
       "--radials takes a number of radials from 0 to 120"},
      {{"--nec", "4", "14.2", "--ground", "perfect", "--radials", "16"},
       "a perfect ground needs no radials: --radials counts over a real ground (average, wet, "
       "very-dry, EPS,SIGMA and the rest) or with --height"},
      {{"--nec", "10", "14.2", "--radials", "16"},
       "--radials is for the designs fed against ground, entries 4 and 13"},
      {{"--nec", "1", "14.2", "--line", "300"},
       "--line is for the designs with a phasing line, entries 2, 3, 6, 7 and 9; entry 1 has "
       "none"},
      {{"--nec", "3", "14.2", "--line", "0"},
       "--line takes the phasing line's impedance, 25 to 1000 ohms, not \"0\""},
      {{"--nec", "3", "14.2", "--line", "5000"},
       "--line takes the phasing line's impedance, 25 to 1000 ohms, not \"5000\""},
      {{"--nec", "3", "14.2", "--line"},
       "--line needs a value (--line OHMS)\nTry 'zefna --help' for more information."},
      // An option is named when it is refused, wherever it stands.
      {{"--nec", "10", "14.2", "--bogus"},
       "unknown option --bogus\nTry 'zefna --help' for more information."},
      {{"--nec", "--bogus", "10", "14.2"},
       "unknown option --bogus\nTry 'zefna --help' for more information."},
      {{"--nec", "10", "14.2", "--z0", "75"},
       "--z0 belongs to --model, not --nec\nTry 'zefna --help' for more information."},
      {{"--nec", "10", "14.2", "--svg", "a.svg"},
       "--svg belongs to --model, not --nec\nTry 'zefna --help' for more information."},
      {{"--nec", "10", "14.2", "--height", "3", "--height", "3"},
       "--height is given twice\nTry 'zefna --help' for more information."},
      {{"--nec", "--ground", "free"},
       "--nec needs the entry of a design and its values\nTry 'zefna --help' for more information."},
      {{"--nec", "10", "14.2", "--"},
       "unknown option --\nTry 'zefna --help' for more information."},
      // A typo gets the nearest name; one dash is named as the mistake it is.
      {{"--nec", "10", "14.2", "--hieght", "3"},
       "unknown option --hieght (did you mean --height?)\nTry 'zefna --help' for more information."},
      {{"--nec", "10", "14.2", "-g", "average"},
       "-g is not an option: options begin with two dashes (did you mean --ground?)\nTry 'zefna --help' for more information."},
      // A value that looks like an option is refused, not taken as a file or a number.
      {{"--nec", "10", "14.2", "--ground", "--height", "3"},
       "--ground needs a value (--ground GROUND), not the option --height\nTry 'zefna --help' for more information."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const shell::CommandLineAnswer answer = Answer(c.arguments);
    EXPECT_EQ(answer.text, "zefna: " + std::string(c.message) + "\n");
    EXPECT_TRUE(answer.to_error);
    EXPECT_EQ(answer.status, 2);
    const testing_support::Run run = RunProgram("", c.arguments, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");  // the reason goes to standard error
  }
}

TEST(NecCommand, GroundAndHeightOverrideTheDesignsOwnAnywhereAfterTheCommand) {
  const std::string deck =
      Answer({"--nec", "10", "--height", "20", "14.2", "--ground", "average"}).text;
  EXPECT_EQ(Answer({"--nec", "--ground", "average", "--height", "20", "10", "14.2"}).text, deck);
  EXPECT_NE(deck.find("GW 2 25 0.0 -5.171831 20.0 0.0 5.171831 20.0 0.00081407\n"),
            std::string::npos);
  EXPECT_NE(deck.find("GE 0\nGN 2 0 0 0 13.0 0.005\n"), std::string::npos);
  EXPECT_NE(deck.find("CM Height: the elements at 20.00 m.\n"), std::string::npos);
  EXPECT_NE(deck.find("CM Average ground: relative permittivity 13, conductivity 0.005 S/m.\n"),
            std::string::npos);
  // Raised, the loaded vertical keeps its ground (average) and stands on radials at its feet,
  // under a lead of 0.05 m (tag 6) from their hub up to the feed; nothing touches the ground.
  const std::string vertical = Answer({"--nec", "13", "14.2", "--height", "0.5"}).text;
  EXPECT_NE(vertical.find("GW 6 1 0.152439 0.0 0.45 0.152439 0.0 0.5 0.00081407\n"),
            std::string::npos)
      << vertical;
  EXPECT_NE(vertical.find("GE 0\nGN 2 0 0 0 13.0 0.005\n"), std::string::npos);
}

// The impedance each design's notes name for its feed, and whether it has a front: what the
// --model reading of the engine's figures needs besides the model.
TEST(NecCommand, EveryDesignCarriesItsNameValuesReferenceAndDirection) {
  struct Case {
    std::vector<std::string> arguments;
    std::string_view name;
    double reference_ohm;
    bool directional;
    nec::GroundKind ground;
  };
  const Case kCases[] = {
      {{"0", "14.2"}, "Extended Double Zepp", 50, false, nec::GroundKind::kFree},
      {{"1", "14.2"}, "Three Half Waves in Phase", 50, false, nec::GroundKind::kFree},
      {{"2", "14.2"}, "W8JK or Lazy H", 50, false, nec::GroundKind::kFree},
      {{"3", "14.2"}, "ZL-Special (HB9CV)", 50, true, nec::GroundKind::kFree},
      {{"4", "14.2"}, "Bobtail Curtain", 50, false, nec::GroundKind::kReal},
      {{"5", "14.2"}, "Bruce Array", 50, false, nec::GroundKind::kFree},
      {{"6", "14.2"}, "Sterba Curtain", 50, false, nec::GroundKind::kFree},
      {{"7", "14.2"}, "2 x 2 Dipole Curtain", 50, false, nec::GroundKind::kFree},
      {{"8", "14.2"}, "Two Element Quad", 50, true, nec::GroundKind::kFree},
      {{"9", "14", "21.45"}, "Five Element Log Periodic Yagi", 208, true, nec::GroundKind::kFree},
      {{"10", "14.2"}, "3 Element W2PV Wire Yagi", 50, true, nec::GroundKind::kFree},
      {{"12", "14.2", "15"}, "Horizontal Rhombic", 800, true, nec::GroundKind::kReal},
      {{"13", "14.2"}, "Linear Loaded Vertical", 50, false, nec::GroundKind::kReal},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arguments[0]);
    const auto result = Model(c.arguments);
    ASSERT_TRUE(std::holds_alternative<antennas::DesignModel>(result));
    const antennas::DesignModel& design = std::get<antennas::DesignModel>(result);
    EXPECT_EQ(design.name, c.name);
    EXPECT_EQ(design.reference_ohm, c.reference_ohm);
    EXPECT_EQ(design.directional, c.directional);
    EXPECT_EQ(design.model.ground.kind, c.ground);
    ASSERT_EQ(design.values.size(), c.arguments.size() - 1);
    for (std::size_t i = 0; i < design.values.size(); ++i) {
      EXPECT_EQ(design.values[i].value, std::stod(c.arguments[i + 1]));
    }
  }
}

// Whatever the values, every deck holds to the card rules: ASCII comments of at most 78 characters,
// a feed and line ends on segments that exist, and none of the cards some readers ignore.
TEST(NecCommand, EveryDeckKeepsToTheCardRulesAtAnyFrequency) {
  const std::vector<std::vector<std::string>> kRuns = {
      {"0", "0.001"},   {"0", "29.99"},      {"1", "1.8"},          {"2", "29.99"},
      {"3", "0.5"},     {"4", "1e-300"},     {"5", "29.99"},        {"6", "1.8"},
      {"7", "29.99"},   {"8", "1.8"},        {"9", "1.8", "29.99"}, {"9", "7", "7"},
      {"10", "1e-300"}, {"12", "1.8", "89"}, {"12", "29.99", "1"},  {"13", "29.99"},
  };
  for (const std::vector<std::string>& arguments : kRuns) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const auto result = Model(arguments);
    ASSERT_TRUE(std::holds_alternative<antennas::DesignModel>(result));
    const nec::Model& model = std::get<antennas::DesignModel>(result).model;
    const std::string deck = Answer([&] {
                               std::vector<std::string> all = {"--nec"};
                               all.insert(all.end(), arguments.begin(), arguments.end());
                               return all;
                             }())
                                 .text;
    std::size_t start = 0;
    while (start < deck.size()) {
      const std::size_t end = deck.find('\n', start);
      const std::string_view card(deck.data() + start, end - start);
      // Comments fit the 80-column card; the engine reads no card past 133 characters, which
      // even the longest numbers of a tiny frequency stay within.
      EXPECT_LE(card.size(), card.starts_with("C") ? 78U : 133U) << card;
      for (const char c : card) EXPECT_TRUE(c >= ' ' && c <= '~') << card;
      EXPECT_FALSE(card.starts_with("PT") || card.starts_with("PQ")) << card;
      start = end + 1;
    }
    const auto segments = [&](int tag) { return model.wires.at(tag - 1).segments; };
    EXPECT_LE(model.feed.segment, segments(model.feed.tag));
    for (const nec::Line& line : model.lines) {
      EXPECT_LE(line.segment1, segments(line.tag1));
      EXPECT_LE(line.segment2, segments(line.tag2));
    }
    for (const nec::Wire& wire : model.wires) EXPECT_GE(wire.segments, 1);
  }
}

// The heading of --model says where the antenna stands from the model itself: a model whose
// comments are gone still says it, and one with no height of its own gives its highest wire.
// A height means a ground to a builder: a design modelled in free space by its own stands over
// average ground (13, 0.005 S/m) under --height alone, and says so; --ground free keeps free
// space, and a design with a ground of its own keeps it.
TEST(NecCommand, AHeightWithoutAGroundStandsTheAntennaOverAverageGround) {
  // The deck wraps the remark's comment at 80 columns.
  constexpr const char* kRemark =
      "CM Average ground: a height asks for a ground, and --ground free models free\nCM space.\n";
  const std::string raised = Answer({"--nec", "10", "14.2", "--height", "5"}).text;
  EXPECT_NE(raised.find("GN 2 0 0 0 13.0 0.005\n"), std::string::npos) << raised;
  EXPECT_NE(raised.find(kRemark), std::string::npos) << raised;
  EXPECT_NE(raised.find("GW 2 25 0.0 -5.171831 5.0 0.0 5.171831 5.0 0.00081407\n"),
            std::string::npos)
      << raised;
  const std::string free =
      Answer({"--nec", "10", "14.2", "--height", "5", "--ground", "free"}).text;
  EXPECT_EQ(free.find("GN "), std::string::npos) << free;
  EXPECT_EQ(free.find(kRemark), std::string::npos);
  const std::string wet = Answer({"--nec", "10", "14.2", "--height", "5", "--ground", "wet"}).text;
  EXPECT_EQ(wet.find(kRemark), std::string::npos);
  // The rhombic stands over average ground of its own: nothing is added to say so.
  EXPECT_EQ(Answer({"--nec", "12", "14.2", "15", "--height", "20"}).text.find(kRemark),
            std::string::npos);
}

// A height means nothing in free space: the heading gives none there.
TEST(ModelHeading, GivesNoHeightInFreeSpace) {
  const auto design = std::get<antennas::DesignModel>(Model({"10", "14.2"}));
  ASSERT_EQ(design.model.ground.kind, nec::GroundKind::kFree);
  for (const std::string& line : shell::ModelHeading(design)) {
    EXPECT_EQ(line.rfind("Height", 0), std::string::npos) << line;
  }
}

TEST(ModelHeading, TakesTheHeightFromTheModelNotFromItsComments) {
  auto design = std::get<antennas::DesignModel>(
      Model({"10", "14.2", "--height", "7", "--ground", "average"}));
  design.model.comments.clear();
  EXPECT_EQ(shell::ModelHeading(design).back(), "Height: the elements at 7.00 m");
  design.model.height.reset();
  design.model.wires[0].to.z_m = 12.345;
  EXPECT_EQ(shell::ModelHeading(design).back(), "Height: the highest wire at 12.35 m");
}

}  // namespace
