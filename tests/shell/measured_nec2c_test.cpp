#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "antennas/design_model.h"
#include "nec/deck.h"
#include "shell/model_arguments.h"
#include "tests/support/command_run.h"
#include "tests/support/engine_support.h"
#include "tests/support/json_reader.h"
#include "tests/support/nec2c_tables.h"
#include "tests/support/nec_engine.h"

namespace {

using testing_support::JsonValue;
using testing_support::NewFolder;

// The design `values` with what a builder cuts times `factor`, swept from `first_mhz` every
// `step_mhz` with no pattern, as a misbuilt antenna of that design is measured.
nec::Model Misbuilt(const std::vector<std::string_view>& values, double factor, double first_mhz,
                    double step_mhz, int count, bool perfect = false) {
  antennas::ModelOptions options;
  options.cut_factor = factor;
  if (perfect) options.ground = nec::Ground{.kind = nec::GroundKind::kPerfect};
  auto built = shell::DesignModelFromValues(shell::Command::kNec, values, options);
  EXPECT_TRUE(std::holds_alternative<antennas::DesignModel>(built));
  nec::Model model = std::get<antennas::DesignModel>(std::move(built)).model;
  model.pattern.reset();
  model.sweep = nec::Sweep{.first_mhz = first_mhz, .step_mhz = step_mhz, .count = count};
  return model;
}

std::vector<std::complex<double>> Impedances(const nec::Model& model) {
  const std::vector<nec::ReadResult> runs = testing_support::RunEngine({nec::Deck(model)});
  EXPECT_TRUE(runs[0].output) << runs[0].error;
  std::vector<std::complex<double>> z;
  if (!runs[0].output) return z;
  for (const nec::FeedPoint& feed : runs[0].output->feeds) {
    z.emplace_back(feed.resistance_ohm, feed.reactance_ohm);
  }
  return z;
}

// The series resonance of a sweep nearest `near_mhz`: the reactance rising through 0 (falling,
// for a parallel one), interpolated linearly, worked here apart from the program's own reading.
double SeriesResonance(const nec::Sweep& sweep, const std::vector<std::complex<double>>& z,
                       double near_mhz, bool rising = true) {
  double best = NAN;
  for (std::size_t i = 0; i + 1 < z.size(); ++i) {
    const double x0 = z[i].imag(), x1 = z[i + 1].imag();
    if (rising ? x0 < 0 && x1 >= 0 : x0 > 0 && x1 <= 0) {
      const double f0 = sweep.first_mhz + static_cast<double>(i) * sweep.step_mhz;
      const double f = f0 + x0 / (x0 - x1) * sweep.step_mhz;
      if (std::isnan(best) || std::abs(f - near_mhz) < std::abs(best - near_mhz)) best = f;
    }
  }
  return best;
}

// Writes the sweep as an analyser saves it, S11 on 50 ohm as real and imaginary parts.
void WriteS1p(const std::filesystem::path& file, const nec::Sweep& sweep,
              const std::vector<std::complex<double>>& z) {
  std::ostringstream text;
  text.precision(12);
  text << "# MHz S RI R 50\n";
  for (std::size_t i = 0; i < z.size(); ++i) {
    const std::complex<double> s = (z[i] - 50.0) / (z[i] + 50.0);
    text << sweep.first_mhz + static_cast<double>(i) * sweep.step_mhz << " " << s.real() << " "
         << s.imag() << "\n";
  }
  std::ofstream(file, std::ios::binary) << text.str();
}

// The impedances at the radio end of `length_m` of 50-ohm line of velocity factor `vf` and matched
// loss k1 sqrt(f) + k2 f dB per 100 ft, worked here by the reflection coefficient: G at the radio
// is G at the load times e^(-2 gamma l).
std::vector<std::complex<double>> AtRadio(const nec::Sweep& sweep,
                                          const std::vector<std::complex<double>>& z, double k1,
                                          double k2, double vf, double length_m) {
  std::vector<std::complex<double>> radio;
  for (std::size_t i = 0; i < z.size(); ++i) {
    const double mhz = sweep.first_mhz + static_cast<double>(i) * sweep.step_mhz;
    const double loss_db = (k1 * std::sqrt(mhz) + k2 * mhz) * length_m / 30.48;
    const std::complex<double> gamma_l(
        loss_db / (20 / std::log(10.0)),
        2 * std::numbers::pi * mhz * 1e6 / (vf * 299792458.0) * length_m);
    const std::complex<double> g = (z[i] - 50.0) / (z[i] + 50.0) * std::exp(-2.0 * gamma_l);
    radio.push_back(50.0 * (1.0 + g) / (1.0 - g));
  }
  return radio;
}

JsonValue Document(const testing_support::CommandResult& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> document = testing_support::JsonReader::Read(run.out);
  EXPECT_TRUE(document) << run.out;
  return document ? *document : JsonValue{};
}

// A design with only what the builder cuts off by `built`: the advice from the model's own
// sensitivity, applied to that part alone, brings it within 0.5 % of the model's resonance, each
// piece named and counted as the builder cuts it.
TEST(CutAdvice, BringsAnAntennaWhoseFedPartAloneIsOffWithinHalfAPerCentOfTheModel) {
  ZEFNA_NEED_NEC2C();
  struct Case {
    std::vector<std::string_view> values;
    double built;
    std::string_view part;
    int pieces;
    bool parallel = false;  // cut for its parallel resonance, over perfect ground
  };
  std::vector<Case> cases = {
      // The quad's driven loop 2 % short: its resonance moves about twice as far as its length.
      {{"8", "14.2"}, 0.98, "sides of the driven loop A", 4},
      // The W2PV Yagi's driven element 3 % long.
      {{"10", "14.2"}, 1.03, "halves of the driven element", 2},
  };
#ifndef ZEFNA_SANITIZED
  // Larger models, whose runs take a sanitized build too long.
  // The 2 x 2 curtain's dipoles 2 % long.
  cases.push_back({{"7", "14.2"}, 1.02, "half-dipoles A", 8});
  // The bobtail's verticals 2 % short, at its high-impedance resonance.
  cases.push_back({{"4", "14.2"}, 0.98, "verticals B", 3, true});
#endif
  const std::filesystem::path folder = NewFolder("zefna-cut-advice-nec2c");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.values[0]));
    const nec::Model misbuilt = Misbuilt(c.values, c.built, 12.5, 0.04, 76, c.parallel);
    const std::vector<std::complex<double>> measured = Impedances(misbuilt);
    ASSERT_EQ(measured.size(), 76u);
    const std::filesystem::path file = folder / "misbuilt.s1p";
    WriteS1p(file, *misbuilt.sweep, measured);
    std::vector<std::string> arguments = {"--model"};
    arguments.insert(arguments.end(), c.values.begin(), c.values.end());
    if (c.parallel) arguments.insert(arguments.end(), {"--ground", "perfect"});
    arguments.insert(arguments.end(), {"--measured", file.string(), "--json"});
    const JsonValue document = Document(testing_support::RunToEnd(arguments, folder));
    const JsonValue& cut = document["measured"]["cut"];
    ASSERT_EQ(cut.kind, JsonValue::Kind::kArray);
    ASSERT_EQ(cut.items.size(), 1u);
    EXPECT_EQ(cut[0]["part"].text, c.part);
    EXPECT_EQ(cut[0]["pieces"].number, c.pieces);
    const double factor = cut[0]["factor"].number;
    // Each piece changes by what the factor makes of it as built, the same sign as the factor.
    EXPECT_EQ(cut[0]["each_m"].number > 0, factor > 1);
    const double model_mhz = document["resonance"]["frequency_mhz"].number;
    // Cut as advised, nec2c's resonance of the part alone comes within 0.5 % of the model's.
    const nec::Model mended = Misbuilt(c.values, c.built * factor, 12.5, 0.04, 76, c.parallel);
    const double mended_mhz =
        SeriesResonance(*mended.sweep, Impedances(mended), model_mhz, !c.parallel);
    EXPECT_NEAR(mended_mhz, model_mhz, 0.005 * model_mhz)
        << "factor " << factor << ", misbuilt by " << c.built;
    // The text says so per piece, with the count.
    arguments.pop_back();
    const testing_support::CommandResult text = testing_support::RunToEnd(arguments, folder);
    ASSERT_EQ(text.status, 0) << text.err;
    const std::string flat = [&] {
      std::string joined;
      for (const char ch : text.out) joined += ch == '\n' ? ' ' : ch;
      std::string squeezed;
      for (const char ch : joined) {
        if (!(ch == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += ch;
      }
      return squeezed;
    }();
    const std::string each = std::string(c.built < 1 ? "lengthen" : "shorten") + " each of the " +
                             std::to_string(c.pieces) + " " + std::string(c.part) + " by";
    EXPECT_NE(flat.find(each), std::string::npos) << text.out;
  }
}

// A misbuilt quad (its driven loop 2 % short) measured at the radio end of 30 m of RG-58: taken
// through the same line, the file is de-embedded back to the antenna, whose resonance and lowest
// SWR come within 0.3 % of those measured at the feed itself; the text says where it was taken
// and what the line hides.
TEST(MeasuredThroughFeedline, IsDeEmbeddedBackToTheAntenna) {
  ZEFNA_NEED_NEC2C();
  const std::filesystem::path folder = NewFolder("zefna-de-embed-nec2c");
  const nec::Model misbuilt = Misbuilt({"8", "14.2"}, 0.98, 12.5, 0.02, 151);
  const std::vector<std::complex<double>> at_feed = Impedances(misbuilt);
  ASSERT_EQ(at_feed.size(), 151u);
  // RG-58 as the catalogue has it: 0.4209 sqrt(f) + 0.00691 f dB per 100 ft, velocity 0.66.
  const std::vector<std::complex<double>> at_radio =
      AtRadio(*misbuilt.sweep, at_feed, 0.4209, 0.00691, 0.66, 30);
  WriteS1p(folder / "feed.s1p", *misbuilt.sweep, at_feed);
  WriteS1p(folder / "radio.s1p", *misbuilt.sweep, at_radio);
  const auto run = [&](const std::vector<std::string>& more) {
    std::vector<std::string> arguments = {"--model", "8", "14.2", "--json"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Document(testing_support::RunToEnd(arguments, folder));
  };
  const JsonValue feed = run({"--measured", (folder / "feed.s1p").string()})["measured"];
  const JsonValue through =
      run({"--measured", (folder / "radio.s1p").string(), "--feedline", "RG-58,30m"})["measured"];
  const JsonValue raw = run({"--measured", (folder / "radio.s1p").string()})["measured"];
  const double feed_mhz = SeriesResonance(*misbuilt.sweep, at_feed, 14.8);
  EXPECT_NEAR(feed["resonance_mhz"].number, feed_mhz, 0.003 * feed_mhz);
  EXPECT_NEAR(through["resonance_mhz"].number, feed_mhz, 0.003 * feed_mhz);
  EXPECT_EQ(through["taken_through"].text, "30.00 m of RG-58");
  EXPECT_FALSE(feed.Has("taken_through"));
  EXPECT_NEAR(through["min_swr"].number, feed["min_swr"].number, 0.003 * feed["min_swr"].number);
  // Taken as it is, the radio end looks a better match than the antenna is.
  EXPECT_LT(raw["min_swr"].number, feed["min_swr"].number / 1.2);
  const testing_support::CommandResult text =
      testing_support::RunToEnd({"--model", "8", "14.2", "--measured",
                                 (folder / "radio.s1p").string(), "--feedline", "RG-58,30m"},
                                folder);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("   taken           : at the radio end of 30.00 m of RG-58 and"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("   the line hides  : through it an SWR of "), std::string::npos)
      << text.out;
}

// --feedline with --json and --s1p: the feedline object's figures at the design frequency and
// the file's S11 there are those of the line worked here apart from the program, from the feed
// impedance the document gives.
TEST(Feedline, IsInTheJsonDocumentAndTheS1pFileAsTheRadioEndOfTheLine) {
  ZEFNA_NEED_NEC2C();
  const std::filesystem::path folder = NewFolder("zefna-feedline-nec2c");
  const std::string s1p = (folder / "radio.s1p").string();
  const JsonValue document = Document(testing_support::RunToEnd(
      {"--model", "10", "14.2", "--feedline", "RG-213,20m", "--json", "--s1p", s1p}, folder));
  const JsonValue& line = document["feedline"];
  ASSERT_EQ(line.kind, JsonValue::Kind::kObject);
  EXPECT_EQ(line["type"].text, "RG-213");
  EXPECT_EQ(line["length_m"].number, 20);
  EXPECT_EQ(line["z0_ohm"].number, 50);
  EXPECT_EQ(line["velocity_factor"].number, 0.66);
  const nec::Sweep one{.first_mhz = 14.2, .step_mhz = 0, .count = 1};
  const std::complex<double> feed(document["feed"]["r_ohm"].number,
                                  document["feed"]["x_ohm"].number);
  const std::complex<double> radio = AtRadio(one, {feed}, 0.179, 0.00338, 0.66, 20)[0];
  EXPECT_NEAR(line["z_at_radio"]["r_ohm"].number, radio.real(), 1e-6);
  EXPECT_NEAR(line["z_at_radio"]["x_ohm"].number, radio.imag(), 1e-6);
  // RG-213 at 14.2 MHz: 0.179 sqrt(14.2) + 0.00338 x 14.2 = 0.72252 dB per 100 ft; 20 m is
  // 0.65617 of 100 ft: 0.47409 dB.
  EXPECT_NEAR(line["matched_loss_db"].number, 0.47409, 1e-5);
  const double g = std::abs((feed - 50.0) / (feed + 50.0));
  const double a = std::pow(10.0, line["matched_loss_db"].number / 10);
  EXPECT_NEAR(line["total_loss_db"].number, 10 * std::log10((a * a - g * g) / (a * (1 - g * g))),
              1e-9);
  const double gr = std::abs((radio - 50.0) / (radio + 50.0));
  EXPECT_NEAR(line["swr_at_radio"].number, (1 + gr) / (1 - gr), 1e-6);
  EXPECT_EQ(line["sweep"].items.size(), document["sweep"].items.size());
  // The file's row at 14.2 MHz is the S11 of that impedance, and its comment says where.
  const std::string file = testing_support::ReadFile(s1p);
  EXPECT_NE(file.find("! S11 at the radio end of 20.00 m of RG-213"), std::string::npos) << file;
  const std::size_t row = file.find("\n   14.200000 ");
  ASSERT_NE(row, std::string::npos) << file;
  std::istringstream numbers(file.substr(row + 1, 60));
  double mhz = 0, re = 0, im = 0;
  numbers >> mhz >> re >> im;
  const std::complex<double> s = (radio - 50.0) / (radio + 50.0);
  EXPECT_NEAR(re, s.real(), 1e-9);
  EXPECT_NEAR(im, s.imag(), 1e-9);
}

}  // namespace
