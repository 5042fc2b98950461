#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/command_run.h"
#include "tests/support/engine_support.h"
#include "tests/support/json_reader.h"
#include "tests/support/nec_engine.h"

namespace {

using testing_support::JsonReader;
using testing_support::JsonValue;
using testing_support::NewFolder;
using Complex = std::complex<double>;

using Ran = testing_support::CommandResult;

Ran RunZefna(const std::vector<std::string>& arguments) {
  return testing_support::RunToEnd(arguments, NewFolder("zefna-model-json"));
}

// The text after `label` and its colon on the summary's line that starts with it.
std::string After(const std::string& text, const std::string& label) {
  // The newline and space tie the label to the start of a line, so the same words inside another
  // line do not match.
  const std::size_t at = text.find("\n " + label);
  // An empty answer makes sscanf return EOF, so a missing line fails the caller's count of
  // conversions.
  if (at == std::string::npos) return "";
  const std::size_t colon = text.find(": ", at);
  return text.substr(colon + 2, text.find('\n', colon) - colon - 2);
}

// Within half a unit of the last digit the text shows.
void ExpectShown(double json, double shown, int decimals) {
  // With one decimal the tolerance is 0.05; the 1e-9 lets a value lying exactly on the rounding
  // edge pass despite binary error.
  EXPECT_NEAR(json, shown, 0.5 * std::pow(10, -decimals) + 1e-9);
}

// A wrong kind is recorded as a failure but does not stop the test, and the number field is
// returned regardless.
double Number(const JsonValue& value) {
  EXPECT_EQ(value.kind, JsonValue::Kind::kNumber);
  return value.number;
}

// The text and the JSON document of one run agree to the digits the text shows.
void ExpectAgreement(const std::vector<std::string>& arguments, const std::string& design,
                     const std::string& ground, const std::string& cut) {
  SCOPED_TRACE(testing::PrintToString(arguments));
  const Ran text = RunZefna(arguments);
  std::vector<std::string> with_json = arguments;
  with_json.push_back("--json");
  const Ran json = RunZefna(with_json);
  ASSERT_EQ(text.status, 0) << text.err;
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.err, "");
  const std::optional<JsonValue> document = JsonReader::Read(json.out);
  ASSERT_TRUE(document) << json.out;
  const JsonValue& d = *document;
  EXPECT_EQ(d["design"]["name"].text, design);
  EXPECT_EQ(d["ground"]["kind"].text, ground.empty() ? "free" : "real");
  if (!ground.empty()) {
    EXPECT_EQ(d["ground"]["name"].text, ground);
  }

  double r = 0, x = 0, f = 0, swr = 0, z0 = 0;
  char sign = 0;
  ASSERT_EQ(
      std::sscanf(After(text.out, "Feed impedance").c_str(),
                  "%lf %c j%lf ohm at %lf MHz, SWR %lf on %lf ohm", &r, &sign, &x, &f, &swr, &z0),
      6);
  if (sign == '-') x = -x;
  ExpectShown(Number(d["feed"]["r_ohm"]), r, 1);
  ExpectShown(Number(d["feed"]["x_ohm"]), x, 1);
  ExpectShown(Number(d["feed"]["frequency_mhz"]), f, 3);
  ExpectShown(Number(d["feed"]["swr"]), swr, 2);
  EXPECT_EQ(Number(d["feed"]["z0_ohm"]), z0);
  // The resonance's uncertainty, where it has one, stands between its frequency and its R.
  const std::string resonance = After(text.out, "Resonance (X = 0)");
  ASSERT_EQ(std::sscanf(resonance.c_str(), "%lf MHz", &f), 1);
  ASSERT_NE(resonance.find(", R "), std::string::npos);
  ASSERT_EQ(std::sscanf(resonance.substr(resonance.find(", R ")).c_str(), ", R %lf ohm", &r), 1);
  ExpectShown(Number(d["resonance"]["frequency_mhz"]), f, 3);
  ExpectShown(Number(d["resonance"]["r_ohm"]), r, 1);
  double low = 0, high = 0;
  const std::string band = After(text.out, "SWR at most 2");
  if (band.rfind("nowhere", 0) == 0) {
    EXPECT_EQ(d["swr2_band"].kind, JsonValue::Kind::kNull) << band;
  } else {
    ASSERT_EQ(std::sscanf(band.c_str(), "%lf to %lf MHz", &low, &high), 2) << band;
    ExpectShown(Number(d["swr2_band"]["low_mhz"]), low, 3);
    ExpectShown(Number(d["swr2_band"]["high_mhz"]), high, 3);
  }
  double gain = 0, gain_within = 0, azimuth = 0, elevation = 0, back = 0;
  ASSERT_EQ(std::sscanf(After(text.out, "Maximum gain").c_str(),
                        "%lf dBi (+- %lf dB) at azimuth %lf deg, elevation %lf deg", &gain,
                        &gain_within, &azimuth, &elevation),
            4);
  ExpectShown(Number(d["gain"]["dbi"]), gain, 2);
  // The text never shows an uncertainty under its last digit.
  ExpectShown(std::max(Number(d["gain"]["uncertainty_db"]), 0.01), gain_within, 2);
  double r_within = 0, x_within = 0;
  const std::size_t within = text.out.find("(+- ", text.out.find("Feed impedance"));
  ASSERT_EQ(std::sscanf(text.out.c_str() + within, "(+- %lf ohm in R, %lf ohm in X)", &r_within,
                        &x_within),
            2);
  ExpectShown(std::max(Number(d["feed"]["r_uncertainty_ohm"]), 0.1), r_within, 1);
  ExpectShown(std::max(Number(d["feed"]["x_uncertainty_ohm"]), 0.1), x_within, 1);
  EXPECT_EQ(d["health"].kind, JsonValue::Kind::kArray);
  EXPECT_TRUE(d["health"].items.empty()) << text.out;
  EXPECT_EQ(Number(d["gain"]["azimuth_deg"]), azimuth);
  EXPECT_EQ(Number(d["gain"]["elevation_deg"]), elevation);
  ASSERT_EQ(std::sscanf(After(text.out, "Front-to-back").c_str(), "%lf dB", &back), 1);
  ExpectShown(Number(d["front_to_back_db"]), back, 1);
  EXPECT_EQ(d["sweep"].items.size(), 41u);
  const std::string average = After(text.out, "Average gain test");
  double ratio = 0;
  if (std::sscanf(average.c_str(), "%lf", &ratio) == 1) {
    ExpectShown(Number(d["average_gain_test"]), ratio, 2);
  } else {
    EXPECT_EQ(d["average_gain_test"].kind, JsonValue::Kind::kNull) << average;
  }

  // The trim's factor, and each network's first part as the text gives its value.
  double factor = 0;
  const std::size_t times = text.out.find(" times ");
  ASSERT_NE(times, std::string::npos);
  ASSERT_EQ(std::sscanf(text.out.c_str() + times, " times %lf", &factor), 1);
  ExpectShown(Number(d["trim"]["factor"]), factor, 4);
  EXPECT_EQ(d["trim"]["what"].text, cut);
  const JsonValue& networks = d["match"]["networks"];
  ASSERT_EQ(networks.items.size(), 2u);
  for (std::size_t n = 0; n < 2; ++n) {
    const JsonValue& first = networks[n]["elements"][0];
    double value = 0;
    char unit[3] = {};
    ASSERT_EQ(std::sscanf(After(text.out, "L-network " + std::to_string(n + 1)).c_str(), "%lf %2s",
                          &value, unit),
              2);
    const double scale = std::string(unit) == "pF" ? 1e12 : std::string(unit) == "nH" ? 1e9 : 1e6;
    EXPECT_EQ(first["part"].text, std::string(unit) == "pF" ? "C" : "L");
    const int decimals = std::string(unit) == "uH"                  ? 2
                         : std::string(unit) == "pF" || value < 100 ? 1
                                                                    : 0;
    ExpectShown(Number(first["value"]) * scale, value, decimals);
  }
}

TEST(ModelJson, AgreesWithTheTextFigureForFigure) {
  ZEFNA_NEED_NEC2C();
  ExpectAgreement({"--model", "8", "14.2", "--match", "--trim"}, "Two Element Quad", "",
                  "the driven loop A");
#ifndef ZEFNA_SANITIZED
  // Over a real ground each frequency costs nec2c its ground's tables: a few seconds.
  ExpectAgreement(
      {"--model", "10", "14.2", "--ground", "sea-water", "--z0", "25", "--match", "--trim"},
      "3 Element W2PV Wire Yagi", "Sea water", "the driven element");
#endif
}

// nec2c's own feed impedance at the design frequency, from a run of the test's own.
Complex EngineFeed(const std::vector<std::string>& values) {
  std::vector<std::string> arguments = {"--nec"};
  arguments.insert(arguments.end(), values.begin(), values.end());
  // The status is not checked here: output without the expected cards leads to the zero return
  // below, which the caller's test for a positive resistance rejects.
  std::string deck = RunZefna(arguments).out;
  // Only the pattern's frequency, with no pattern: the feed there is all that is wanted.
  const std::size_t sweep = deck.find("FR 0 41");
  const std::size_t pattern = deck.find("\nRP ");
  if (sweep == std::string::npos || pattern == std::string::npos) return {};
  // The pattern card goes first because it lies after the sweep; erasing the sweep first would
  // leave this offset stale. Counting from the newline before the card makes the length include
  // the card's own newline.
  deck.erase(pattern + 1, deck.find('\n', pattern + 1) - pattern);
  // Takes everything from the sweep's FR card through its XQ card, leaving the later FR card of
  // the design frequency.
  deck.erase(sweep, deck.find('\n', deck.find("XQ", sweep)) + 1 - sweep);
  // With the RP card gone, nothing else would make the engine compute at the remaining frequency.
  deck.insert(deck.find("EN\n"), "XQ 0\n");
  const std::vector<nec::ReadResult> read = testing_support::RunEngine({deck});
  // ASSERT macros need a function returning void, so the failure is recorded here and zero
  // returned next.
  EXPECT_TRUE(read[0].output) << read[0].error;
  if (!read[0].output || read[0].output->feeds.empty()) return {};
  return {read[0].output->feeds[0].resistance_ohm, read[0].output->feeds[0].reactance_ohm};
}

// For 100 ohm on a 50 ohm line the reflection is 50/150, and the ratio (4/3)/(2/3) = 2.
double Swr(Complex z, double line_ohm) {
  const double reflection = std::abs((z - line_ohm) / (z + line_ohm));
  return (1 + reflection) / (1 - reflection);
}

// What --json says of each network, worked through with nec2c's own impedance and the parts'
// values alone: an inductor j w L, a capacitor 1 / (j w C), in series added, across in parallel.
TEST(ModelJson, EachNetworkBringsNec2csOwnImpedanceToTheLine) {
  ZEFNA_NEED_NEC2C();
  const std::vector<std::vector<std::string>> kDesigns = {
      {"8", "14.2"},
      {"10", "21.2", "--ground", "perfect"},
      {"0", "7.1"},
      {"13", "3.6", "--ground", "perfect"},  // a small resistance, a large reactance
      {"4", "14.2", "--ground", "perfect"},  // a high impedance
      {"2", "28.5", "--z0", "450"},
  };
  for (const std::vector<std::string>& values : kDesigns) {
    SCOPED_TRACE(testing::PrintToString(values));
    std::vector<std::string> arguments = {"--model"};
    arguments.insert(arguments.end(), values.begin(), values.end());
    for (const char* option : {"--match", "--json"}) arguments.push_back(option);
    const Ran ran = RunZefna(arguments);
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::optional<JsonValue> document = JsonReader::Read(ran.out);
    ASSERT_TRUE(document);
    const JsonValue& match = (*document)["match"];
    const double line_ohm = Number(match["z0_ohm"]);
    // From MHz to radians per second, so that henries give ohms: at 14.2 MHz, 1 uH is about 89.2
    // ohm.
    const double omega = 2 * std::numbers::pi * Number(match["frequency_mhz"]) * 1e6;
    std::vector<std::string> deck_values(values.begin(), values.end());
    // The line's impedance does not alter the antenna, and --nec does not take the option. It is
    // recognised only straight after two values; --ground stays, since it changes the feed.
    if (deck_values.size() > 2 && deck_values[2] == "--z0") deck_values.resize(2);
    const Complex antenna = EngineFeed(deck_values);
    ASSERT_GT(antenna.real(), 0);
    ASSERT_FALSE(match["networks"].items.empty());
    for (const JsonValue& network : match["networks"].items) {
      Complex z = antenna;
      for (const JsonValue& element : network["elements"].items) {
        const double value = Number(element["value"]);
        const Complex part = element["part"].text == "L" ? Complex(0, omega * value)
                                                         : 1.0 / Complex(0, omega * value);
        // Parts apply in listed order, starting at the antenna, and swapping them would change the
        // result. From 100 ohm, a capacitor of -j100 across gives 50 - j50, and an inductor of j50
        // in series then gives 50.
        z = element["place"].text == "series" ? z + part : 1.0 / (1.0 / z + 1.0 / part);
      }
      EXPECT_LE(Swr(z, line_ohm), 1.1) << z;
    }
    const JsonValue& quarter = match["quarter_wave"];
    // A design may have no quarter-wave section; it is then passed over without failing.
    if (quarter.kind == JsonValue::Kind::kObject) {
      const double section_ohm = Number(quarter["impedance_ohm"]);
      // A quarter-wave line turns Z into its own impedance squared over Z: 70.7 ohm brings 100 to
      // 50.
      EXPECT_LE(Swr(section_ohm * section_ohm / antenna, line_ohm), 1.1);
    }
    const JsonValue& transformer = match["transformer"];
    // The sides are a ratio of impedances, not of turns: 1 to 4 brings 200 ohm to 50.
    const Complex through =
        antenna * Number(transformer["line_side"]) / Number(transformer["antenna_side"]);
    // A transformer scales reactance without cancelling it, so the test asks only that the
    // reported SWR be true, not that it be low.
    EXPECT_NEAR(Swr(through, line_ohm), Number(transformer["swr"]), 1e-3);
  }
}

}  // namespace
