#include "plots/match_report.h"

#include <cmath>
#include <complex>
#include <cstddef>
#include <string_view>
#include <vector>

#include "console/number_output.h"
#include "plots/report.h"

namespace plots {

namespace {

constexpr std::size_t kColumnWidth = 10;
// Rows of the SWR table, evenly over the sweep.
constexpr std::size_t kTableRows = 9;

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

std::string Reactance(double reactance_ohm) {
  return (reactance_ohm < 0 ? "-j" : "+j") + Fixed(std::abs(reactance_ohm), 1) + " ohm";
}

std::string BandText(const std::optional<figures::SwrBand>& band) {
  if (!band) return "SWR above 2 across the sweep";
  if (band->low_open && band->high_open) return "SWR at most 2 across the whole sweep";
  const std::string low = band->low_open ? "the sweep's start" : Fixed(band->low_mhz, 3) + " MHz";
  const std::string high = band->high_open ? "its end" : Fixed(band->high_mhz, 3) + " MHz";
  return "SWR at most 2 from " + low + " to " + high;
}

// "113.7 pF across the feed (-j100.0 ohm)": the first part across is across the feed, one after a
// part in series is across the line.
std::string PartText(const figures::MatchPart& part, bool first) {
  const bool across = part.place == figures::MatchPart::Place::kShunt;
  const std::string_view where =
      across ? (first ? " across the feed" : " across the line") : " in series";
  return PartValue(part) + std::string(where) + " (" + Reactance(part.reactance_ohm) + ")";
}

void AddNetworks(std::string& text, const figures::Match& match) {
  const double feed_r_ohm = match.feed.resistance_ohm;
  if (match.networks.empty()) {
    AddSummaryLine(text, "L-network",
                   feed_r_ohm > 0 ? "none needed: the feed is matched already"
                                  : "none: the feed resistance is not above 0");
    return;
  }
  for (std::size_t i = 0; i < match.networks.size(); ++i) {
    const std::vector<figures::MatchPart>& parts = match.networks[i].parts;
    for (std::size_t p = 0; p < parts.size(); ++p) {
      const std::string part =
          (p == 0 ? "" : "then ") + PartText(parts[p], p == 0) + (p + 1 < parts.size() ? "," : "");
      if (p == 0) {
        AddSummaryLine(text, "L-network " + std::to_string(i + 1), part);
      } else {
        AddContinuedLine(text, part);
      }
    }
    AddContinuedLine(text, BandText(match.network_swr[i].band));
  }
}

void AddQuarterWave(std::string& text, const figures::Match& match, bool trimmable) {
  const figures::SweepPoint& feed = match.feed;
  if (match.quarter_wave) {
    AddSummaryLine(text, "Quarter-wave line",
                   Fixed(match.quarter_wave->section_ohm, 1) + " ohm, " +
                       Fixed(match.quarter_wave->quarter_wave_m, 2) +
                       " m times its velocity factor, SWR " +
                       SwrText(match.quarter_wave_swr.at_design));
    AddContinuedLine(text, BandText(match.quarter_wave_swr.band));
    return;
  }
  if (!(feed.resistance_ohm > 0)) {
    AddSummaryLine(text, "Quarter-wave line", "none: the feed resistance is not above 0");
    return;
  }
  const double section_ohm = figures::QuarterWaveImpedance(feed.resistance_ohm, match.line_ohm);
  const std::complex<double> seen =
      figures::ThroughQuarterWave(section_ohm, match.frequency_mhz,
                                  {feed.resistance_ohm, feed.reactance_ohm}, match.frequency_mhz);
  AddSummaryLine(text, "Quarter-wave line",
                 "none: the feed is not close to resistive (X is " +
                     Fixed(std::abs(feed.reactance_ohm) / feed.resistance_ohm, 2) + " times R),");
  AddContinuedLine(
      text, "a " + Fixed(section_ohm, 1) + "-ohm section would leave SWR " +
                SwrText(figures::StandingWaveRatio(seen.real(), seen.imag(), match.line_ohm)) +
                (trimmable ? "; --trim first" : "; an L-network above matches it"));
}

std::string RatioText(const figures::Transformer& transformer) {
  return std::to_string(transformer.antenna_side) + ":" + std::to_string(transformer.line_side);
}

std::string Cell(std::string_view value) {
  return std::string(kColumnWidth > value.size() ? kColumnWidth - value.size() : 1, ' ') +
         std::string(value);
}

void AddTable(std::string& text, const figures::Match& match,
              std::span<const figures::SweepPoint> sweep) {
  if (sweep.empty()) return;
  text += " SWR on " + Degrees(match.line_ohm) + " ohm with each in place, as at the line's end:\n";
  std::string heading = Cell("MHz") + Cell("bare");
  for (std::size_t i = 0; i < match.networks.size(); ++i) {
    heading += Cell("L-net " + std::to_string(i + 1));
  }
  if (match.quarter_wave) heading += Cell("1/4 wave");
  heading += Cell(RatioText(match.transformer));
  text += heading + "\n";
  std::size_t last = sweep.size();
  for (std::size_t row = 0; row < kTableRows; ++row) {
    const std::size_t i = static_cast<std::size_t>(
        std::lround(static_cast<double>(row) * static_cast<double>(sweep.size() - 1) /
                    static_cast<double>(kTableRows - 1)));
    if (i == last) continue;
    last = i;
    const figures::SweepPoint& point = sweep[i];
    std::string line = Cell(Fixed(point.frequency_mhz, 3)) +
                       Cell(SwrText(figures::StandingWaveRatio(
                           point.resistance_ohm, point.reactance_ohm, match.line_ohm)));
    for (const figures::MatchedSwr& swr : match.network_swr) line += Cell(SwrText(swr.sweep[i]));
    if (match.quarter_wave) line += Cell(SwrText(match.quarter_wave_swr.sweep[i]));
    line += Cell(SwrText(match.transformer_swr.sweep[i]));
    text += line + "\n";
  }
}

}  // namespace

std::string PartValue(const figures::MatchPart& part) {
  if (part.kind == figures::MatchPart::Kind::kCapacitor) return Fixed(part.value * 1e12, 1) + " pF";
  if (part.value < 1e-7) return Fixed(part.value * 1e9, 1) + " nH";
  if (part.value < 1e-6) return Fixed(part.value * 1e9, 0) + " nH";
  return Fixed(part.value * 1e6, 2) + " uH";
}

std::string MatchText(const figures::Match& match, std::span<const figures::SweepPoint> sweep,
                      bool trimmable) {
  std::string text = " Matching to " + Degrees(match.line_ohm) + " ohm at " +
                     Fixed(match.frequency_mhz, 3) +
                     " MHz, parts from the antenna toward the line:\n";
  AddNetworks(text, match);
  AddQuarterWave(text, match, trimmable);
  const std::string ratio = RatioText(match.transformer);
  AddSummaryLine(text, "Balun or unun",
                 ratio + (ratio == "1:1" ? " (a current balun)" : " (antenna side to line side)") +
                     ", SWR " + SwrText(match.transformer_swr.at_design));
  AddContinuedLine(text, BandText(match.transformer_swr.band));
  AddTable(text, match, sweep);
  return text;
}

}  // namespace plots
