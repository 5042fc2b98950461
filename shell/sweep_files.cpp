#include "shell/sweep_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "console/number_output.h"
#include "console/version.h"
#include "figures/chart_view.h"
#include "figures/measured.h"
#include "figures/touchstone.h"
#include "plots/feedline_text.h"
#include "plots/report.h"
#include "plots/sweep_text.h"

namespace shell {

namespace {

struct Closer {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using File = std::unique_ptr<std::FILE, Closer>;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// The file's bytes, with no more read than one buffer past the most a Touchstone file may have,
// or the system's reason why they cannot be read.
struct Read {
  std::string bytes;
  std::optional<std::string> failure;
};

Read ReadCapped(const std::string& file) {
  errno = 0;
  const File stream(std::fopen(file.c_str(), "rb"));
  if (!stream) return {"", std::strerror(errno)};
  Read read;
  char buffer[65536];
  while (read.bytes.size() <= figures::kMaxTouchstoneBytes) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream.get());
    read.bytes.append(buffer, got);
    if (got < sizeof buffer) break;
  }
  if (std::ferror(stream.get())) read.failure = std::strerror(errno);
  return read;
}

std::string Mhz(double frequency_mhz) { return console::FormatFixed(frequency_mhz, 1, 3) + " MHz"; }

std::string Points(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " point" : " points");
}

double SwrOf(const figures::SweepPoint& point, double reference_ohm) {
  return figures::StandingWaveRatio(point.resistance_ohm, point.reactance_ohm, reference_ohm);
}

// What the line alone hides, where the radio sees the lowest SWR: "through it an SWR of 1.46 at
// the radio is 1.76 at the antenna, at 14.058 MHz".
std::string LineHides(const Measurement& measurement, double reference_ohm) {
  std::size_t lowest = 0;
  for (std::size_t i = 1; i < measurement.at_radio.size(); ++i) {
    if (SwrOf(measurement.at_radio[i], reference_ohm) <
        SwrOf(measurement.at_radio[lowest], reference_ohm)) {
      lowest = i;
    }
  }
  const figures::SweepPoint& antenna = measurement.within_sweep[lowest];
  return "through it an SWR of " +
         plots::SwrText(SwrOf(measurement.at_radio[lowest], reference_ohm)) + " at the radio is " +
         plots::SwrText(SwrOf(antenna, reference_ohm)) + " at the antenna, at " +
         Mhz(antenna.frequency_mhz);
}

}  // namespace

std::variant<Measurement, FileFault> ReadMeasurement(const std::string& file,
                                                     const nec::Model& model) {
  const Read read = ReadCapped(file);
  if (read.failure) return FileFault{"cannot read " + file + ": " + *read.failure, 1};
  const auto parsed = figures::ParseTouchstone(read.bytes);
  if (const auto* error = std::get_if<figures::TouchstoneError>(&parsed)) {
    const std::string where = error->line == 0 ? "" : " line " + std::to_string(error->line);
    return FileFault{file + where + ": " + error->message, 2};
  }
  Measurement measurement;
  measurement.file = file;
  measurement.points = std::get<figures::TouchstoneData>(parsed).points;
  if (!model.sweep) return FileFault{file + ": the model has no sweep to set it beside", 2};
  const nec::Sweep& sweep = *model.sweep;
  const double first_mhz = sweep.first_mhz;
  const double last_mhz = sweep.first_mhz + (sweep.count - 1) * sweep.step_mhz;
  measurement.within_sweep = figures::WithinSpan(measurement.points, first_mhz, last_mhz);
  for (const figures::SweepPoint& point : measurement.points) {
    if (point.resistance_ohm < 0) ++measurement.over_unity;
  }
  if (measurement.within_sweep.empty()) {
    return FileFault{file + ": none of its points, " +
                         console::FormatFixed(measurement.points.front().frequency_mhz, 1, 3) +
                         " to " + Mhz(measurement.points.back().frequency_mhz) +
                         ", lies within the sweep, " + console::FormatFixed(first_mhz, 1, 3) +
                         " to " + Mhz(last_mhz),
                     2};
  }
  return measurement;
}

void DeEmbed(Measurement& measurement, const figures::Feedline& line) {
  measurement.through = line;
  measurement.at_radio = measurement.within_sweep;
  measurement.points = figures::AtAntennaEnd(line, measurement.points);
  measurement.within_sweep = figures::AtAntennaEnd(line, measurement.within_sweep);
  for (const figures::SweepPoint& point : measurement.points) {
    if (point.resistance_ohm < 0) ++measurement.over_unity_at_antenna;
  }
}

std::vector<std::pair<std::string, std::string>> MeasurementNotes(const Measurement& measurement,
                                                                  double reference_ohm) {
  std::vector<std::pair<std::string, std::string>> notes;
  if (measurement.through && !measurement.at_radio.empty()) {
    notes.emplace_back("  taken", "at the radio end of " +
                                      plots::FeedlineName(*measurement.through) +
                                      " and de-embedded to the antenna");
    notes.emplace_back("  the line hides", LineHides(measurement, reference_ohm));
  }
  if (measurement.over_unity == 0 && measurement.over_unity_at_antenna > 0) {
    notes.emplace_back("  not the line",
                       "de-embedded, its reflection exceeds 1 at " +
                           Points(measurement.over_unity_at_antenna) +
                           ": the line it was measured through is shorter or loses less than "
                           "the one given");
  }
  if (measurement.over_unity > 0) {
    notes.emplace_back("  uncalibrated",
                       "its reflection exceeds 1 at " + Points(measurement.over_unity) +
                           ": the analyser was not calibrated, or it measured through an "
                           "attenuator or on the wrong reference");
  }
  return notes;
}

std::optional<std::string> WriteTextFile(const std::string& file, const std::string& text) {
  errno = 0;
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (stream == nullptr) return "cannot write " + file + ": " + std::strerror(errno);
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  const int error = errno;
  const bool closed = std::fclose(stream) == 0;
  if (!written || !closed) {
    return "cannot write " + file + ": " + std::strerror(written ? errno : error);
  }
  return std::nullopt;
}

std::string SweepTouchstone(const figures::Summary& summary,
                            const std::vector<std::string>& heading,
                            const figures::Feedline* line) {
  std::vector<std::string> comments = {"Zefna " + std::string(console::kVersion)};
  comments.insert(comments.end(), heading.begin(), heading.end());
  if (line == nullptr) {
    comments.push_back("S11 of the feed from nec2c's impedance, frequencies in MHz");
    return figures::TouchstoneText(summary.sweep, summary.reference_ohm, comments);
  }
  comments.push_back("S11 at the radio end of " + plots::FeedlineName(*line) +
                     ", the feed from nec2c's impedance through the line, frequencies in MHz");
  return figures::TouchstoneText(figures::AtRadioEnd(*line, summary.sweep), summary.reference_ohm,
                                 comments);
}

std::string SweepReport(const figures::Summary& summary, const Measurement* measurement,
                        double cut_length_m, plots::TextMode mode,
                        const plots::MeasuredNotes& notes,
                        std::span<const figures::SweepPoint> radio,
                        std::span<const figures::SweepPoint> after_cut, bool whole_sweep) {
  std::string text;
  std::span<const figures::SweepPoint> measured;
  if (measurement != nullptr) {
    measured = measurement->points;
    text += plots::MeasuredText(figures::CompareMeasured(measurement->within_sweep, summary),
                                summary, measurement->file, cut_length_m, notes);
    text += "\n";
  }
  std::span<const figures::SweepPoint> charted = summary.sweep;
  const figures::ChartView view =
      figures::ViewOf(summary.sweep, summary.reference_ohm, summary.design_mhz);
  // Beside a measurement the whole sweep is charted: its dip may lie anywhere in it. So is it
  // beside the radio's end of a feedline, whose curve spans the sweep.
  if (!whole_sweep && measured.empty() && radio.empty() && !view.whole) {
    charted = charted.subspan(view.first, view.last - view.first + 1);
  }
  plots::SwrChart chart{charted, measured, summary.reference_ohm, summary.design_mhz,
                        radio,   after_cut};
  if (summary.resonance) chart.resonance_mhz = summary.resonance->frequency_mhz;
  if (summary.swr_band && !summary.swr_band->low_open) {
    chart.swr2_low_mhz = summary.swr_band->low_mhz;
  }
  if (summary.swr_band && !summary.swr_band->high_open) {
    chart.swr2_high_mhz = summary.swr_band->high_mhz;
  }
  text += plots::SwrChartText(chart, mode);
  if (charted.size() < summary.sweep.size()) {
    text += " Chart: " + console::FormatFixed(charted.front().frequency_mhz, 1, 3) + " to " +
            console::FormatFixed(charted.back().frequency_mhz, 1, 3) +
            " MHz of the sweep; --whole-sweep draws all of it\n";
  }
  text += "\n";
  text += plots::SweepTableText(summary.sweep, measured, summary.reference_ohm);
  return text + "\n";
}

plots::TextMode OutputTextMode() {
  return plots::TextModeFor(Variable("LC_ALL"), Variable("LC_CTYPE"), Variable("LANG"),
                            Variable("TERM"));
}

}  // namespace shell
