#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/process.h"
#include "nec/deck.h"
#include "shell/model_arguments.h"
#include "tests/support/command_run.h"
#include "tests/support/engine_support.h"
#include "tests/support/json_reader.h"
#include "tests/support/nec2c_tables.h"
#include "tests/support/nec_engine.h"

namespace {

using testing_support::NewFolder;
using testing_support::NumbersOf;
using testing_support::ReadFile;

using Ran = testing_support::CommandResult;

Ran RunZefna(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
  return testing_support::RunToEnd(arguments, folder);
}

// The number after `label` in `text`, on the same line.
double After(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  EXPECT_NE(at, std::string::npos) << label << " in\n" << text;
  if (at == std::string::npos) return NAN;
  const std::vector<double> numbers = NumbersOf(text.substr(at + label.size(), 40));
  return numbers.empty() ? NAN : numbers.front();
}

// The --s1p file of the quad against nec2c run by hand on its --nec deck and read by the test's
// own reader: each S11 is (Z - Z0) / (Z + Z0) of nec2c's impedance, on the design's line or --z0's.
TEST(S1pFile, HoldsTheS11OfNec2csOwnImpedance) {
  ZEFNA_NEED_NEC2C();
  const std::filesystem::path folder = NewFolder("zefna-s1p-nec2c");
  const Ran deck = RunZefna({"--nec", "8", "14.2"}, folder);
  ASSERT_EQ(deck.status, 0);
  std::ofstream(folder / "deck.nec") << deck.out;
  const std::string nec2c = *engine::FindProgram("nec2c", engine::PathVariable());
  // In the deck's folder, with short names: nec2c refuses names of more than 75 characters.
  const std::string in_folder = "cd '" + folder.string() + "' && ";
  ASSERT_EQ(std::system((in_folder + nec2c + " -i deck.nec -o deck.out > /dev/null").c_str()), 0);
  const auto feeds =
      testing_support::ReadNec2cTables(ReadFile((folder / "deck.out").string())).feeds;
  ASSERT_EQ(feeds.size(), 42U);  // the sweep's 41 and the pattern's
  for (const double z0 : {50.0, 75.0}) {
    SCOPED_TRACE(z0);
    const std::string file = (folder / "quad.s1p").string();
    std::vector<std::string> arguments = {"--model", "8", "14.2", "--s1p", file};
    if (z0 != 50) arguments.insert(arguments.end(), {"--z0", "75"});
    const Ran model = RunZefna(arguments, folder);
    ASSERT_EQ(model.status, 0) << model.err;
    std::istringstream lines(ReadFile(file));
    std::string line;
    std::size_t point = 0;
    bool options = false;
    while (std::getline(lines, line)) {
      if (line.rfind("!", 0) == 0) continue;
      if (line.rfind("#", 0) == 0) {
        EXPECT_EQ(line, z0 == 50 ? "# MHz S RI R 50" : "# MHz S RI R 75");
        options = true;
        continue;
      }
      const std::vector<double> n = NumbersOf(line);
      ASSERT_EQ(n.size(), 3U) << line;
      ASSERT_LT(point, 41U);
      const std::complex<double> z(feeds[point].first, feeds[point].second);
      const std::complex<double> s = (z - z0) / (z + z0);
      EXPECT_NEAR(n[0], 11.36 + 0.142 * static_cast<double>(point), 5e-7);
      EXPECT_NEAR(n[1], s.real(), 1e-11) << line;
      EXPECT_NEAR(n[2], s.imag(), 1e-11) << line;
      ++point;
    }
    EXPECT_TRUE(options);
    EXPECT_EQ(point, 41U);
    EXPECT_NE(ReadFile(file).find("! Two Element Quad: NEC-2 model by nec2c\n"), std::string::npos);
  }
}

// Where the reactance of a sweep rises through 0 nearest `near_mhz`, interpolated linearly.
double SeriesResonance(const std::vector<double>& frequencies, const nec::Output& output,
                       double near_mhz) {
  double best = NAN;
  for (std::size_t i = 0; i + 1 < frequencies.size(); ++i) {
    const double x0 = output.feeds[i].reactance_ohm, x1 = output.feeds[i + 1].reactance_ohm;
    if (x0 < 0 && x1 >= 0) {
      const double f = frequencies[i] + x0 / (x0 - x1) * (frequencies[i + 1] - frequencies[i]);
      if (std::isnan(best) || std::abs(f - near_mhz) < std::abs(best - near_mhz)) best = f;
    }
  }
  return best;
}

// A W2PV Yagi built with its driven element 3 % too long, as nec2c models it, measured as an
// analyser would save it (kHz, dB and angle); --measured finds its resonance where nec2c puts it
// and tells the builder to shorten the element by about what was added.
TEST(MeasuredFile, OfAMisbuiltYagiTellsHowMuchToShortenIt) {
  ZEFNA_NEED_NEC2C();
  auto built = shell::DesignModelFromArguments(std::vector<const char*>{"10", "14.2"});
  ASSERT_TRUE(std::holds_alternative<antennas::DesignModel>(built));
  const antennas::DesignModel& design = std::get<antennas::DesignModel>(built);
  nec::Model as_designed = design.model;
  as_designed.pattern.reset();
  nec::Model misbuilt = as_designed;
  int scaled = 0;
  for (nec::Wire& wire : misbuilt.wires) {
    // The driven element lies across x = 0, between the reflector and the director.
    if (std::abs(wire.from.x_m) < 1e-9 && std::abs(wire.to.x_m) < 1e-9) {
      wire.from.y_m *= 1.03;
      wire.to.y_m *= 1.03;
      ++scaled;
    }
  }
  ASSERT_GT(scaled, 0);
  const std::vector<nec::ReadResult> runs =
      testing_support::RunEngine({nec::Deck(as_designed), nec::Deck(misbuilt)});
  ASSERT_TRUE(runs[0].output) << runs[0].error;
  ASSERT_TRUE(runs[1].output) << runs[1].error;
  std::vector<double> frequencies;
  for (int i = 0; i < as_designed.sweep->count; ++i) {
    frequencies.push_back(as_designed.sweep->first_mhz + i * as_designed.sweep->step_mhz);
  }
  const double model_mhz = SeriesResonance(frequencies, *runs[0].output, 14.2);
  const double built_mhz = SeriesResonance(frequencies, *runs[1].output, model_mhz);
  ASSERT_FALSE(std::isnan(model_mhz) || std::isnan(built_mhz));

  const std::filesystem::path folder = NewFolder("zefna-measured-nec2c");
  std::ostringstream file;
  file.precision(12);
  file << "! the misbuilt W2PV\r\n# kHz S DB R 50\r\n";
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const nec::FeedPoint& feed = runs[1].output->feeds[i];
    const std::complex<double> z(feed.resistance_ohm, feed.reactance_ohm);
    const std::complex<double> s = (z - 50.0) / (z + 50.0);
    file << frequencies[i] * 1000 << "  " << 20 * std::log10(std::abs(s)) << "  "
         << std::arg(s) * 180 / std::numbers::pi << "\r\n";
  }
  std::ofstream((folder / "misbuilt.s1p").string(), std::ios::binary) << file.str();
  const Ran model =
      RunZefna({"--model", "10", "14.2", "--measured", (folder / "misbuilt.s1p").string()}, folder);
  ASSERT_EQ(model.status, 0) << model.err;
  // The advice's sentence runs on over lines that begin under the summary's values.
  const std::string continued = "\n" + std::string(21, ' ');
  std::string text;
  std::size_t from = 0;
  for (std::size_t at; (at = model.out.find(continued, from)) != std::string::npos;) {
    text.append(model.out, from, at - from).append(" ");
    from = at + continued.size();
  }
  text.append(model.out, from);
  // The summary's resonance is narrowed by further runs; the sweep's straight line between its
  // steps of 1 % lies within 0.03 % of it.
  EXPECT_NEAR(After(text, "Resonance (X = 0) :"), model_mhz, 3e-4 * model_mhz + 0.0005);
  EXPECT_NEAR(After(text, "   resonance       :"), built_mhz, 0.0005 + 1e-9);
  const std::string advice = text.substr(std::min(text.find(" To tune"), text.size()));
  EXPECT_NE(advice.find("below the model: shorten each of the 2 halves of the driven element by"),
            std::string::npos)
      << text;
  // The factor on the element as built follows "times", from the model's own runs with the
  // element scaled: it undoes the 3 % to within a twentieth of a per cent.
  const std::size_t factor_at = advice.find("times ");
  ASSERT_NE(factor_at, std::string::npos) << text;
  const double factor = std::stod(advice.substr(factor_at + 6));
  EXPECT_NEAR(factor * 1.03, 1, 0.0005);
  // Each half, built 3 % long, is to lose what was added: 3 % of half the element.
  EXPECT_NEAR(After(advice, "driven element by "), 0.03 * design.cut_length_m / 2 * 100, 1) << text;
}

// --json says of the same measurement what the text says: its resonance, its lowest SWR and the
// factor on the fed element, as numbers.
TEST(MeasuredFile, IsInTheJsonDocumentAsInTheText) {
  ZEFNA_NEED_NEC2C();
  const std::filesystem::path folder = NewFolder("zefna-measured-json");
  // A dipole-like dip to 1.25 at 14.5 MHz: resistance 62.5 and no reactance there, reactance
  // rising through it, so the measured resonance is 14.5 MHz.
  std::ostringstream file;
  file << "# MHz S RI R 50\n";
  for (const double mhz : {13.5, 14.0, 14.5, 15.0, 15.5}) {
    const std::complex<double> z(62.5, (mhz - 14.5) * 100);
    const std::complex<double> s = (z - 50.0) / (z + 50.0);
    file.precision(12);
    file << mhz << " " << s.real() << " " << s.imag() << "\n";
  }
  std::ofstream((folder / "dip.s1p").string(), std::ios::binary) << file.str();
  const std::string measured = (folder / "dip.s1p").string();
  const Ran text = RunZefna({"--model", "10", "14.2", "--measured", measured}, folder);
  const Ran json = RunZefna({"--model", "10", "14.2", "--measured", measured, "--json"}, folder);
  ASSERT_EQ(text.status, 0) << text.err;
  ASSERT_EQ(json.status, 0) << json.err;
  const std::optional<testing_support::JsonValue> document =
      testing_support::JsonReader::Read(json.out);
  ASSERT_TRUE(document) << json.out;
  const testing_support::JsonValue& figures = (*document)["measured"];
  ASSERT_EQ(figures.kind, testing_support::JsonValue::Kind::kObject) << json.out;
  EXPECT_EQ(figures["points"].number, 5);
  EXPECT_NEAR(figures["resonance_mhz"].number, 14.5, 1e-9);
  EXPECT_NEAR(figures["resonance_r_ohm"].number, 62.5, 1e-6);
  EXPECT_NEAR(figures["min_swr"].number, 1.25, 1e-9);  // (62.5 / 50) with no reactance
  EXPECT_NEAR(figures["min_swr_mhz"].number, 14.5, 1e-9);
  EXPECT_NEAR(After(text.out, "   resonance       :"), 14.5, 5e-4);
  // The factor moves the measured resonance to the model's: 14.5 over the model's frequency.
  const double model_mhz = (*document)["resonance"]["frequency_mhz"].number;
  EXPECT_NEAR(figures["length_factor"].number, 14.5 / model_mhz, 1e-9);
  EXPECT_NEAR(After(text.out, "Resonance (X = 0) :"), model_mhz, 5e-4);
}

}  // namespace
