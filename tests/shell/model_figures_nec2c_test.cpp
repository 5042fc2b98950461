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

#include "engine/engine.h"
#include "engine/model_run.h"
#include "engine/process.h"
#include "engine/split.h"
#include "figures/further_runs.h"
#include "nec/deck.h"
#include "shell/model_arguments.h"
#include "tests/support/command_run.h"
#include "tests/support/design_model.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec2c_tables.h"

namespace {

using testing_support::BuiltDesign;

using testing_support::NewFolder;
using testing_support::ReadFile;

using Ran = testing_support::CommandResult;

Ran RunZefna(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
  return testing_support::RunToEnd(arguments, folder);
}

// The number after `label` in the summary, `skip` words further on (a reactance's "j" dropped).
double After(const std::string& text, const std::string& label, int skip = 0) {
  std::size_t at = text.find(label);
  EXPECT_NE(at, std::string::npos) << label << " in\n" << text;
  if (at == std::string::npos) return NAN;
  at += label.size();
  std::istringstream in(text.substr(at, text.find('\n', at) - at));
  std::string word;
  for (int i = 0; i <= skip; ++i) in >> word;
  if (!word.empty() && word.front() == 'j') word.erase(0, 1);
  const std::vector<double> number = testing_support::NumbersOf(word);
  return number.empty() ? NAN : number.front();
}

// The sweep's frequencies as its FR card in the deck says.
std::vector<double> SweepFrequencies(const std::string& deck) {
  std::istringstream in(deck);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("FR ", 0) != 0) continue;
    const std::vector<double> n = testing_support::NumbersOf(line.substr(3));
    std::vector<double> frequencies;
    for (int i = 0; i < static_cast<int>(n[1]); ++i) frequencies.push_back(n[4] + i * n[5]);
    return frequencies;
  }
  return {};
}

double Swr(double r, double x, double z0) {
  const double g =
      std::abs(std::complex<double>(r, x) - z0) / std::abs(std::complex<double>(r, x) + z0);
  return (1 + g) / (1 - g);
}

// For each design and frequency: the deck of --nec run once through nec2c by hand, read by the
// test's own reader, against what --model says of the same deck.
TEST(ModelFigures, AgreeWithNec2csOwnOutputForTheSameDeck) {
  ZEFNA_NEED_NEC2C();
  struct Case {
    std::vector<std::string> design;
    double reference_ohm;
    std::vector<std::string> model_only = {};  // what --nec does not take
  };
  const Case kCases[] = {
      {{"10", "14.2"}, 50},       {{"10", "7.05", "--ground", "average"}, 50},
      {{"0", "21.2"}, 50},        {{"8", "28.4"}, 50},
      {{"9", "14", "21.5"}, 208}, {{"4", "7.1"}, 50},
      {{"3", "18.1"}, 50},        {{"5", "14.2"}, 50},  // its maximum off the x axis
      {{"13", "7.1"}, 50},        {{"10", "14.2"}, 75, {"--z0", "75"}},
  };
  for (const Case& c : kCases) {
    std::string name;
    for (const std::string& word : c.design) name += word + " ";
    for (const std::string& word : c.model_only) name += word + " ";
    SCOPED_TRACE(name);
    const std::filesystem::path folder = NewFolder("zefna-figures-" + c.design[0]);
    std::vector<std::string> nec_arguments{"--nec"}, model_arguments{"--model"};
    nec_arguments.insert(nec_arguments.end(), c.design.begin(), c.design.end());
    model_arguments.insert(model_arguments.end(), c.design.begin(), c.design.end());
    model_arguments.insert(model_arguments.end(), c.model_only.begin(), c.model_only.end());
    const Ran deck = RunZefna(nec_arguments, folder);
    ASSERT_EQ(deck.status, 0);
    std::ofstream(folder / "deck.nec") << deck.out;
    const std::string nec2c = testing_support::OwnEngine();
    // In the deck's folder, with short names: nec2c refuses names of more than 75 characters.
    const std::string in_folder = "cd '" + folder.string() + "' && ";
    ASSERT_EQ(std::system((in_folder + nec2c + " -i deck.nec -o deck.out").c_str()), 0);
    const testing_support::Nec2cTables tables =
        testing_support::ReadNec2cTables(ReadFile((folder / "deck.out").string()));
    const Ran model = RunZefna(model_arguments, folder);
    ASSERT_EQ(model.status, 0) << model.err;
    const std::string& text = model.out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::size_t characters = 0;  // a frame character is three bytes of UTF-8
      for (const char byte : line) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
      EXPECT_LE(characters, 80U) << line;
    }

    // The feed at the design frequency: the last feed nec2c reports, the pattern's.
    const auto [r, x] = tables.feeds.back();
    EXPECT_NEAR(After(text, "Feed impedance    :"), r, 0.05 + 1e-9);
    EXPECT_NEAR(After(text, "Feed impedance    :", 2), std::abs(x), 0.05 + 1e-9);
    EXPECT_NEAR(After(text, "SWR ", 0), Swr(r, x, c.reference_ohm), 0.005 + 1e-9);
    EXPECT_NE(text.find(" on " + std::to_string(static_cast<int>(c.reference_ohm)) + " ohm\n"),
              std::string::npos);

    // The resonance lies where nec2c's sweep reactance changes sign.
    const std::vector<double> frequencies = SweepFrequencies(deck.out);
    ASSERT_EQ(frequencies.size() + 1, tables.feeds.size());
    if (text.find("no resonance between") == std::string::npos) {
      const double resonance = After(text, "Resonance (X = 0) :");
      bool bracketed = false;
      for (std::size_t i = 0; i + 1 < frequencies.size(); ++i) {
        const double x0 = tables.feeds[i].second, x1 = tables.feeds[i + 1].second;
        if (x0 * x1 <= 0 && resonance >= frequencies[i] - 0.0005 &&
            resonance <= frequencies[i + 1] + 0.0005) {
          bracketed = true;
        }
      }
      EXPECT_TRUE(bracketed) << resonance;
    } else {
      for (std::size_t i = 0; i + 1 < frequencies.size(); ++i) {
        EXPECT_GT(tables.feeds[i].second * tables.feeds[i + 1].second, 0) << i;
      }
    }

    // The maximum gain is the gain table's, or a little more where the pattern sampled every
    // degree about it finds more; then it lies within a step of the table's grid (5 degrees of
    // azimuth, 2 of elevation) of a direction that has the table's maximum.
    double most = -1000;
    for (const auto& row : tables.gains) most = std::max(most, row.total_dbi);
    const double gain = After(text, "Maximum gain      :");
    const double azimuth = After(text, "dB) at azimuth");
    const double elevation = After(text, ", elevation");
    EXPECT_GE(gain, most - 1e-9);
    EXPECT_LE(gain, most + 0.3);
    bool found = false;
    for (const auto& row : tables.gains) {
      const double row_azimuth = std::fmod(row.phi + 360, 360);
      const double apart = std::abs(std::remainder(row_azimuth - azimuth, 360.0));
      if (row.total_dbi == most && apart <= (gain == most ? 1e-9 : 5 + 1e-9) &&
          std::abs(90 - row.theta - elevation) <= (gain == most ? 1e-9 : 2 + 1e-9)) {
        found = true;
      }
    }
    EXPECT_TRUE(found) << azimuth << " " << elevation;

    // The plot's maximum, '#', points that way: on the outer ring, azimuth 0 up and 90 left.
    const double page = (azimuth + 90) * std::numbers::pi / 180;
    const long want_row = std::lround(10 - 10 * std::sin(page));
    const long want_column = std::lround(20 + 20 * std::cos(page));
    const std::size_t frame = text.find("┌");
    ASSERT_NE(frame, std::string::npos);
    std::istringstream plot(text.substr(text.find('\n', frame) + 1));
    std::string line;
    for (long row = 0; row <= want_row; ++row) std::getline(plot, line);
    // After four columns of margin and the three bytes of the frame's "│".
    ASSERT_GT(line.size(), static_cast<std::size_t>(7 + want_column));
    EXPECT_EQ(line[static_cast<std::size_t>(7 + want_column)], '#') << line;
  }
}

engine::EngineSettings Installed(int processes) {
  engine::EngineSettings settings;
  settings.program = testing_support::OwnEngine();
  settings.processes = processes;
  return settings;
}

// The same feeds and gains, digit for digit.
void ExpectSameOutput(const nec::Output& a, const nec::Output& b) {
  ASSERT_EQ(a.feeds.size(), b.feeds.size());
  for (std::size_t i = 0; i < a.feeds.size(); ++i) {
    EXPECT_EQ(a.feeds[i].frequency_mhz, b.feeds[i].frequency_mhz) << i;
    EXPECT_EQ(a.feeds[i].resistance_ohm, b.feeds[i].resistance_ohm) << i;
    EXPECT_EQ(a.feeds[i].reactance_ohm, b.feeds[i].reactance_ohm) << i;
  }
  ASSERT_EQ(a.gains.size(), b.gains.size());
  for (std::size_t i = 0; i < a.gains.size(); ++i) {
    EXPECT_EQ(a.gains[i].total_dbi, b.gains[i].total_dbi) << i;
  }
}

// In free space and over a perfect ground, shared over any number of processes, the sweep and
// the pattern give exactly what one nec2c run of the whole deck gives, frequency by frequency.
TEST(ModelFigures, TheSharedSweepGivesTheFiguresOfOneRun) {
  ZEFNA_NEED_NEC2C();
  const std::vector<std::vector<std::string>> kDesigns = {
      {"9", "14", "21.5"}, {"10", "14.2"}, {"13", "7.1", "--ground", "perfect"}};
  for (const std::vector<std::string>& design : kDesigns) {
    SCOPED_TRACE(design[0]);
    const nec::Model model = BuiltDesign(design).model;
    const engine::EngineRun one =
        engine::RunDecks({nec::Deck(model)}, engine::FrequencyCount(model), Installed(1));
    ASSERT_EQ(one.kind, engine::EngineRun::Kind::kDone) << one.message;
    for (const int processes : {2, 3, 4, 13, engine::ProcessorCount()}) {
      SCOPED_TRACE(processes);
      const engine::EngineRun shared = engine::RunModel(model, Installed(processes));
      ASSERT_EQ(shared.kind, engine::EngineRun::Kind::kDone) << shared.message;
      ExpectSameOutput(shared.outputs.front(), one.outputs.front());
    }
  }
}

// --band runs a beam's figures across its sweep from its first frequency to its last, evenly:
// for 14 to 14.35 MHz every 0.05, nine of them from 14.000 to 14.350 MHz, none past the end.
TEST(ModelFigures, TheBandTableRunsFromTheSweepsFirstFrequencyToItsLast) {
  ZEFNA_NEED_NEC2C();
  const Ran ran = RunZefna({"--model", "10", "14.2", "--band", "--sweep", "14", "14.35", "0.05"},
                           NewFolder("zefna-band"));
  ASSERT_EQ(ran.status, 0) << ran.err;
  const std::string heading =
      " Across the sweep: SWR on 50 ohm, gain and front-to-back at 9 frequencies\n";
  const std::size_t at = ran.out.find(heading);
  ASSERT_NE(at, std::string::npos) << ran.out;
  std::istringstream rows(ran.out.substr(at + heading.size()));
  std::string row;
  std::getline(rows, row);  // the column heads
  std::vector<std::string> frequencies;
  while (std::getline(rows, row) && !row.empty()) frequencies.push_back(row.substr(0, 10));
  ASSERT_EQ(frequencies.size(), 9U) << ran.out;
  EXPECT_EQ(frequencies.front(), "    14.000");
  EXPECT_EQ(frequencies[4], "    14.175");  // the middle: 14 + 0.35 / 2
  EXPECT_EQ(frequencies.back(), "    14.350");
}

// The SWR chart shows by default where it matters, about the band and the dip, and says so;
// --whole-sweep draws the whole sweep, from 0.8 x 14.2 = 11.360 to 1.2 x 14.2 = 17.040 MHz.
TEST(ModelFigures, TheChartShowsTheBandAndTheDipUnlessAskedForTheWholeSweep) {
  ZEFNA_NEED_NEC2C();
  const Ran part = RunZefna({"--model", "10", "14.2"}, NewFolder("zefna-chart-part"));
  const Ran whole =
      RunZefna({"--model", "10", "14.2", "--whole-sweep"}, NewFolder("zefna-chart-whole"));
  ASSERT_EQ(part.status, 0) << part.err;
  ASSERT_EQ(whole.status, 0) << whole.err;
  const std::string labels =
      "\n        11.360                       14.200                       "
      "17.040 MHz\n";
  EXPECT_NE(whole.out.find(labels), std::string::npos) << whole.out;
  EXPECT_EQ(whole.out.find(" Chart: "), std::string::npos);
  EXPECT_EQ(part.out.find(labels), std::string::npos);
  const std::size_t said = part.out.find(" Chart: ");
  ASSERT_NE(said, std::string::npos) << part.out;
  EXPECT_NE(part.out.find(" MHz of the sweep; --whole-sweep draws all of it\n", said),
            std::string::npos);
  // The sweep's table is the whole sweep either way.
  EXPECT_NE(part.out.find("\n    11.360 "), std::string::npos);
}

// Over a real ground what nec2c gives at a frequency depends on where its run began, for it
// keeps its Sommerfeld tables from one frequency to the next: for the W8JK at 10.1 MHz over
// average ground it gives 42.939 ohm at 9.696 MHz in a run from 9.595 and 42.943 alone, and the
// W8JK's sweep shared in parts over 13 processes had one begin there. So every frequency is run
// alone, and each figure of the model, the further runs' too, is the same on any number of
// processes.
TEST(ModelFigures, OverARealGroundEachFrequencyIsRunAloneOnAnyNumberOfProcesses) {
  ZEFNA_NEED_NEC2C();
  const nec::Model model = BuiltDesign({"2", "10.1", "--ground", "average"}).model;
  ASSERT_TRUE(model.sweep && model.pattern);
  const nec::Sweep& sweep = *model.sweep;
  // Each frequency's own deck, and the pattern's.
  std::vector<std::string> decks;
  for (int i = 0; i < sweep.count; ++i) {
    nec::Model alone = model;
    alone.pattern.reset();
    alone.sweep = nec::Sweep{sweep.first_mhz + i * sweep.step_mhz, sweep.step_mhz, 1};
    decks.push_back(nec::Deck(alone));
  }
  nec::Model pattern = model;
  pattern.sweep.reset();
  decks.push_back(nec::Deck(pattern));
  const engine::EngineRun alone =
      engine::RunDecks(decks, sweep.count + 1, Installed(engine::ProcessorCount()));
  ASSERT_EQ(alone.kind, engine::EngineRun::Kind::kDone) << alone.message;

  std::vector<figures::Summary> summaries;
  for (const int processes : {1, 2, 3, 4, 13, engine::ProcessorCount()}) {
    SCOPED_TRACE(processes);
    const figures::ModelFigures run =
        figures::RunModelFigures(model, {50, false, {}, {}}, {}, Installed(processes));
    ASSERT_EQ(run.run.kind, engine::EngineRun::Kind::kDone) << run.run.message;
    ASSERT_TRUE(run.summary.summary) << run.summary.error;
    const figures::Summary& summary = *run.summary.summary;
    ASSERT_EQ(summary.sweep.size(), static_cast<std::size_t>(sweep.count));
    for (int i = 0; i < sweep.count; ++i) {
      const nec::FeedPoint& feed = alone.outputs[static_cast<std::size_t>(i)].feeds.front();
      EXPECT_EQ(summary.sweep[static_cast<std::size_t>(i)].resistance_ohm, feed.resistance_ohm)
          << i;
      EXPECT_EQ(summary.sweep[static_cast<std::size_t>(i)].reactance_ohm, feed.reactance_ohm) << i;
    }
    EXPECT_EQ(summary.feed.resistance_ohm, alone.outputs.back().feeds.front().resistance_ohm);
    EXPECT_EQ(summary.feed.reactance_ohm, alone.outputs.back().feeds.front().reactance_ohm);
    summaries.push_back(summary);
  }
  const figures::Summary& one = summaries.front();
  ASSERT_TRUE(one.resonance);
  for (const figures::Summary& shared : summaries) {
    EXPECT_EQ(shared.resonance->frequency_mhz, one.resonance->frequency_mhz);
    EXPECT_EQ(shared.resonance->resistance_ohm, one.resonance->resistance_ohm);
    EXPECT_EQ(shared.swr_band.has_value(), one.swr_band.has_value());
    if (shared.swr_band && one.swr_band) {
      EXPECT_EQ(shared.swr_band->low_mhz, one.swr_band->low_mhz);
      EXPECT_EQ(shared.swr_band->high_mhz, one.swr_band->high_mhz);
    }
    EXPECT_EQ(shared.maximum.gain_dbi, one.maximum.gain_dbi);
    EXPECT_EQ(shared.maximum.direction.azimuth_degrees, one.maximum.direction.azimuth_degrees);
    EXPECT_EQ(shared.maximum.direction.elevation_degrees, one.maximum.direction.elevation_degrees);
    ASSERT_EQ(shared.elevation.points.size(), one.elevation.points.size());
    for (std::size_t i = 0; i < one.elevation.points.size(); ++i) {
      EXPECT_EQ(shared.elevation.points[i].gain_dbi, one.elevation.points[i].gain_dbi) << i;
    }
  }
}

}  // namespace
