#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/process.h"
#include "figures/further_runs.h"
#include "shell/model_arguments.h"
#include "tests/support/command_run.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec2c_tables.h"
#include "tests/support/nec_engine.h"

namespace {

using testing_support::NewFolder;

using Ran = testing_support::CommandResult;

Ran RunZefna(const std::vector<std::string>& arguments, const std::string& name) {
  return testing_support::RunToEnd(arguments, NewFolder("zefna-refined-" + name));
}

// The words of `line` that are numbers, in order (a reactance's "j" dropped, a comma after one
// too).
std::vector<double> NumbersIn(const std::string& line) {
  std::istringstream words(line);
  std::vector<double> numbers;
  for (std::string word; words >> word;) {
    if (!word.empty() && word.front() == 'j') word.erase(0, 1);
    if (!word.empty() && word.back() == ',') word.pop_back();
    const std::vector<double> number = testing_support::NumbersOf(word);
    if (!number.empty()) numbers.push_back(number.front());
  }
  return numbers;
}

// The numbers on the summary's line that begins with `label`, after it.
std::vector<double> LineNumbers(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  EXPECT_NE(at, std::string::npos) << label << " in\n" << text;
  if (at == std::string::npos) return {};
  const std::size_t start = at + label.size();
  return NumbersIn(text.substr(start, text.find('\n', start) - start));
}

// The deck with its frequency cards replaced by `run` (cards ending in "\n", then EN).
std::string WithRun(const std::string& deck, const std::string& run) {
  return deck.substr(0, deck.find("\nFR ") + 1) + run + "EN\n";
}

double Swr(double r, double x, double z0) {
  const std::complex<double> z(r, x);
  const double g = std::abs(z - z0) / std::abs(z + z0);
  return (1 + g) / (1 - g);
}

// Where a sweep of `count` points from `first_mhz` in `step_mhz` crosses nearest `near_mhz`:
// the reactance's zero (with the resistance there), or SWR 2 on `z0` when `z0` is given, each
// interpolated linearly between the two points either side.
struct Crossing {
  double frequency_mhz = NAN;
  double resistance_ohm = NAN;
};
Crossing Crosses(const std::vector<nec::FeedPoint>& feeds, double first_mhz, double step_mhz,
                 double near_mhz, std::optional<double> z0) {
  Crossing best;
  const auto level = [&](const nec::FeedPoint& feed) {
    return z0 ? Swr(feed.resistance_ohm, feed.reactance_ohm, *z0) - 2 : feed.reactance_ohm;
  };
  for (std::size_t i = 0; i + 1 < feeds.size(); ++i) {
    const double a = level(feeds[i]), b = level(feeds[i + 1]);
    if ((a < 0) == (b < 0)) continue;
    const double t = a / (a - b);
    const double f = first_mhz + (static_cast<double>(i) + t) * step_mhz;
    if (std::isnan(best.frequency_mhz) ||
        std::abs(f - near_mhz) < std::abs(best.frequency_mhz - near_mhz)) {
      best = {
          f, feeds[i].resistance_ohm + t * (feeds[i + 1].resistance_ohm - feeds[i].resistance_ohm)};
    }
  }
  return best;
}

// The resonance and the edges of the SWR-2 band that --model gives lie, within 0.03 % of the
// frequency and 0.5 % of the resistance, where a sweep of the same deck every 0.01 % puts them
// (60 steps about each; the shown figures' last digits aside). From the sweep of 1 % steps alone
// the W2PV's lower edge at 28.4 MHz came out 0.4 % high, and the resistance of the bobtail over
// perfect ground (85 segments; on its radials over average ground it is twenty times the work) 5 %
// low.
TEST(RefinedFigures, BandEdgesAndResonanceSitWhereAFineSweepOfTheSameDeckPutsThem) {
  ZEFNA_NEED_NEC2C();
  struct Case {
    std::vector<std::string> design;
    bool band;
  };
  const Case kCases[] = {{{"10", "28.4"}, true}, {{"4", "7.15", "--ground", "perfect"}, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.design[0]);
    std::vector<std::string> nec{"--nec"}, model{"--model"};
    nec.insert(nec.end(), c.design.begin(), c.design.end());
    model.insert(model.end(), c.design.begin(), c.design.end());
    const Ran deck = RunZefna(nec, c.design[0]);
    const Ran ran = RunZefna(model, c.design[0]);
    ASSERT_EQ(ran.status, 0) << ran.err;
    // The frequency, its uncertainty where it has one, and R.
    const std::vector<double> resonance = LineNumbers(ran.out, "Resonance (X = 0) :");
    ASSERT_GE(resonance.size(), 2U);
    ASSERT_LE(resonance.size(), 3U);
    std::vector<double> near = {resonance[0]};
    if (c.band) {
      // The edges, then their uncertainties where they have them.
      const std::vector<double> band = LineNumbers(ran.out, "SWR at most 2     :");
      ASSERT_GE(band.size(), 2U);
      near.push_back(band[0]);
      near.push_back(band[1]);
    }
    std::vector<std::string> decks;
    for (const double f : near) {
      std::ostringstream run;
      run.precision(17);
      run << "FR 0 61 0 0 " << f * 0.997 << " " << f * 1e-4 << "\nXQ 0\n";
      decks.push_back(WithRun(deck.out, run.str()));
    }
    const std::vector<nec::ReadResult> fine = testing_support::RunEngine(decks);
    for (std::size_t i = 0; i < near.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(fine[i].output) << fine[i].error;
      const std::optional<double> z0 = i == 0 ? std::nullopt : std::optional<double>(50);
      const Crossing truth =
          Crosses(fine[i].output->feeds, near[i] * 0.997, near[i] * 1e-4, near[i], z0);
      ASSERT_FALSE(std::isnan(truth.frequency_mhz)) << "no crossing within 0.3 % of " << near[i];
      EXPECT_NEAR(near[i], truth.frequency_mhz, 3e-4 * truth.frequency_mhz + 0.0005);
      if (i == 0) {
        EXPECT_NEAR(resonance.back(), truth.resistance_ohm, 0.005 * truth.resistance_ohm + 0.05);
      }
    }
  }
}

// The number after `"key": ` in `text` from `from` on, and where it ends.
double JsonNumber(const std::string& text, const std::string& key, std::size_t& from) {
  const std::size_t at = text.find("\"" + key + "\": ", from);
  if (at == std::string::npos) return NAN;
  from = at + key.size() + 4;
  return std::strtod(text.c_str() + from, nullptr);
}

// The log periodic's band table: at each of nine frequencies from 14 to 21.45 MHz, the SWR on
// 208 ohm that a run of the deck at that frequency gives, and the gain and front-to-back ratio
// of its pattern in the vertical plane of its axis sampled every degree, where its lobe lies;
// in --json's "band" unrounded, in the text as the table shows them.
TEST(RefinedFigures, TheLogPeriodicsBandTableAgreesWithSingleRuns) {
  ZEFNA_NEED_NEC2C();
  const Ran deck = RunZefna({"--nec", "9", "14", "21.45"}, "9");
  const Ran ran = RunZefna({"--model", "9", "14", "21.45"}, "9");
  ASSERT_EQ(ran.status, 0) << ran.err;
  const Ran json = RunZefna({"--model", "9", "14", "21.45", "--json"}, "9");
  ASSERT_EQ(json.status, 0) << json.err;
  std::size_t from = json.out.find("\"band\": [");
  ASSERT_NE(from, std::string::npos) << json.out;
  const std::size_t table = ran.out.find(" Across the band: SWR on 208 ohm");
  ASSERT_NE(table, std::string::npos) << ran.out;
  std::istringstream rows(ran.out.substr(table));
  std::string row;
  std::getline(rows, row);
  std::getline(rows, row);  // the columns' heading
  std::vector<std::vector<double>> band;
  std::vector<std::string> decks;
  for (int i = 0; i < 9 && std::getline(rows, row); ++i) {
    band.push_back(NumbersIn(row));
    std::ostringstream run;
    run.precision(17);
    run << "FR 0 1 0 0 " << 14 + i * 0.93125 << " 0.0\nRP 0 181 2 1000 0.0 0.0 1.0 180.0\n";
    decks.push_back(WithRun(deck.out, run.str()));
  }
  ASSERT_EQ(band.size(), 9U);
  const std::vector<nec::ReadResult> single = testing_support::RunEngine(decks);
  for (std::size_t i = 0; i < band.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(band[i].size(), 3U);  // MHz, SWR, gain, then the front-to-back ratio
    ASSERT_TRUE(single[i].output) << single[i].error;
    const nec::Output& output = *single[i].output;
    EXPECT_NEAR(band[i][0], 14 + static_cast<double>(i) * 0.93125, 0.0005 + 1e-9);
    const nec::FeedPoint& feed = output.feeds.back();
    EXPECT_NEAR(band[i][1], Swr(feed.resistance_ohm, feed.reactance_ohm, 208), 0.005 + 1e-9);
    std::size_t most = 0;
    for (std::size_t j = 0; j < output.gains.size(); ++j) {
      if (output.gains[j].total_dbi > output.gains[most].total_dbi) most = j;
    }
    EXPECT_NEAR(band[i][2], output.gains[most].total_dbi, 0.1);
    // The same theta on the other side: the gains come theta by theta at phi 0, then at 180.
    const std::size_t back = (most + 181) % 362;
    ASSERT_EQ(output.gains[back].theta_degrees, output.gains[most].theta_degrees);
    ASSERT_GE(band[i].size(), 4U);
    EXPECT_NEAR(band[i][3], output.gains[most].total_dbi - output.gains[back].total_dbi, 0.3);

    // The document has the same figures unrounded: the SWR of the very impedance the run gives.
    EXPECT_NEAR(JsonNumber(json.out, "frequency_mhz", from), 14 + static_cast<double>(i) * 0.93125,
                1e-9);
    const double swr = JsonNumber(json.out, "swr", from);
    EXPECT_NEAR(swr, Swr(feed.resistance_ohm, feed.reactance_ohm, 208), 1e-9);
    EXPECT_NEAR(band[i][1], swr, 0.005 + 1e-9);
    const double gain = JsonNumber(json.out, "gain_dbi", from);
    EXPECT_NEAR(band[i][2], gain, 0.005 + 1e-9);
    EXPECT_NEAR(band[i][3], JsonNumber(json.out, "front_to_back_db", from), 0.05 + 1e-9);
  }
}

// The pattern at --at's frequency: the feed line says it, with the impedance a run of the deck
// --nec writes with --at gives there.
TEST(RefinedFigures, AtMovesTheFeedAndPatternToItsFrequency) {
  ZEFNA_NEED_NEC2C();
  const Ran deck = RunZefna({"--nec", "10", "14.2", "--at", "14.0"}, "at");
  const Ran ran = RunZefna({"--model", "10", "14.2", "--at", "14.0"}, "at");
  ASSERT_EQ(ran.status, 0) << ran.err;
  const std::vector<nec::ReadResult> single =
      testing_support::RunEngine({WithRun(deck.out, "FR 0 1 0 0 14.0 0.0\nXQ 0\n")});
  ASSERT_TRUE(single[0].output) << single[0].error;
  const nec::FeedPoint& feed = single[0].output->feeds.back();
  const std::vector<double> line = LineNumbers(ran.out, "Feed impedance    :");
  ASSERT_GE(line.size(), 3U);
  EXPECT_NEAR(line[0], feed.resistance_ohm, 0.05 + 1e-9);
  EXPECT_NEAR(line[1], std::abs(feed.reactance_ohm), 0.05 + 1e-9);
  EXPECT_EQ(line[2], 14.0);
}

// However many processes share the runs, every figure is the same: each frequency and pattern
// is still run on its own, and which frequencies the crossings ask for depends on the figures
// alone.
TEST(RefinedFigures, AreTheSameOnAnyNumberOfProcesses) {
  ZEFNA_NEED_NEC2C();
  const std::vector<const char*> arguments = {"10", "28.4"};
  const auto built = shell::DesignModelFromArguments(arguments);
  ASSERT_TRUE(std::holds_alternative<antennas::DesignModel>(built));
  const nec::Model& model = std::get<antennas::DesignModel>(built).model;
  const figures::FurtherRuns further{model.sweep->first_mhz,
                                     model.sweep->first_mhz + 40 * model.sweep->step_mhz};
  engine::EngineSettings settings;
  settings.program = testing_support::OwnEngine();
  std::vector<figures::Summary> summaries;
  for (const int processes : {1, 3, engine::ProcessorCount()}) {
    settings.processes = processes;
    const figures::ModelFigures figures =
        figures::RunModelFigures(model, {50, true, {}, {}}, further, settings);
    ASSERT_EQ(figures.run.kind, engine::EngineRun::Kind::kDone) << figures.run.message;
    ASSERT_TRUE(figures.summary.summary) << figures.summary.error;
    summaries.push_back(*figures.summary.summary);
  }
  const figures::Summary& one = summaries.front();
  ASSERT_TRUE(one.resonance && one.swr_band && one.front_to_back_db);
  ASSERT_EQ(one.band_points.size(), 9U);
  for (const figures::Summary& shared : summaries) {
    EXPECT_EQ(shared.resonance->frequency_mhz, one.resonance->frequency_mhz);
    EXPECT_EQ(shared.resonance->resistance_ohm, one.resonance->resistance_ohm);
    EXPECT_EQ(shared.swr_band->low_mhz, one.swr_band->low_mhz);
    EXPECT_EQ(shared.swr_band->high_mhz, one.swr_band->high_mhz);
    EXPECT_EQ(shared.maximum.gain_dbi, one.maximum.gain_dbi);
    EXPECT_EQ(shared.maximum.direction.azimuth_degrees, one.maximum.direction.azimuth_degrees);
    EXPECT_EQ(*shared.front_to_back_db, *one.front_to_back_db);
    ASSERT_EQ(shared.azimuth.points.size(), one.azimuth.points.size());
    for (std::size_t i = 0; i < one.azimuth.points.size(); ++i) {
      EXPECT_EQ(shared.azimuth.points[i].gain_dbi, one.azimuth.points[i].gain_dbi) << i;
    }
    ASSERT_EQ(shared.band_points.size(), one.band_points.size());
    for (std::size_t i = 0; i < one.band_points.size(); ++i) {
      EXPECT_EQ(shared.band_points[i].swr, one.band_points[i].swr) << i;
      EXPECT_EQ(shared.band_points[i].gain_dbi, one.band_points[i].gain_dbi) << i;
      EXPECT_EQ(shared.band_points[i].front_to_back_db, one.band_points[i].front_to_back_db) << i;
    }
  }
}

}  // namespace
