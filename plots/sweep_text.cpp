#include "plots/sweep_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "console/number_output.h"
#include "figures/measured.h"
#include "plots/report.h"

namespace plots {

namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kTableRows = 11;

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

std::string Mhz(double frequency_mhz) { return Fixed(frequency_mhz, 3) + " MHz"; }

// A resistance read from a file to a tenth of an ohm, and one beyond any antenna's (a file whose
// reflection is more than 1 on a huge reference) to three figures with its exponent, so that it
// never runs past the line.
std::string Ohms(double resistance_ohm) {
  if (std::abs(resistance_ohm) < 1e6) return Fixed(resistance_ohm, 1) + " ohm";
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), resistance_ohm,
                                     std::chars_format::scientific, 2);
  return std::string(digits.data(), written.ptr) + " ohm";
}

std::string SwrCell(double swr, int width) {
  return std::isfinite(swr) ? console::FormatFixed(swr, width, 2)
                            : std::string(static_cast<std::size_t>(width) - 8, ' ') + "infinite";
}

// `value` after its label, broken between words so that no line passes 80 columns.
std::string Labelled(std::string_view label, std::string_view value) {
  std::string text(1, ' ');
  text.append(label).append(kSummaryLabelWidth - label.size(), ' ').append(": ");
  std::size_t column = text.size();
  std::size_t at = 0;
  bool first = true;
  while (at < value.size()) {
    std::size_t end = value.find(' ', at);
    if (end == std::string_view::npos) end = value.size();
    const std::string_view word = value.substr(at, end - at);
    if (!first && column + 1 + word.size() > kLineWidth) {
      text.append("\n").append(kSummaryValueColumn, ' ');
      column = kSummaryValueColumn;
    } else if (!first) {
      text += ' ';
      ++column;
    }
    text += word;
    column += word.size();
    first = false;
    at = end + 1;
  }
  return text + "\n";
}

std::string Span(const figures::MeasuredFigures& measured) {
  return Fixed(measured.first_mhz, 3) + " and " + Mhz(measured.last_mhz);
}

std::string Centimetres(double centimetres) {
  return Fixed(centimetres, centimetres >= 10 ? 0 : 1) + " cm";
}

}  // namespace

std::vector<std::size_t> TableRows(std::size_t points) {
  std::vector<std::size_t> rows;
  if (points <= kTableRows) {
    for (std::size_t i = 0; i < points; ++i) rows.push_back(i);
    return rows;
  }
  for (std::size_t i = 0; i < kTableRows; ++i) {
    rows.push_back(static_cast<std::size_t>(
        std::lround(static_cast<double>(i * (points - 1)) / (kTableRows - 1))));
  }
  return rows;
}

std::string SweepTableText(std::span<const figures::SweepPoint> sweep,
                           std::span<const figures::SweepPoint> measured, double reference_ohm) {
  std::string text = "       MHz      R ohm      X ohm       SWR";
  text += measured.empty() ? "\n" : "  measured SWR\n";
  for (const std::size_t row : TableRows(sweep.size())) {
    const figures::SweepPoint& point = sweep[row];
    text += console::FormatFixed(point.frequency_mhz, 10, 3) +
            console::FormatFixed(point.resistance_ohm, 11, 1) +
            console::FormatFixed(point.reactance_ohm, 11, 1) +
            SwrCell(figures::StandingWaveRatio(point.resistance_ohm, point.reactance_ohm,
                                               reference_ohm),
                    10);
    if (!measured.empty()) {
      const std::optional<double> swr =
          figures::SwrAt(measured, point.frequency_mhz, reference_ohm);
      text += swr ? SwrCell(*swr, 14) : std::string(13, ' ') + "-";
    }
    text += "\n";
  }
  return text;
}

std::string TuningAdvice(const figures::MeasuredFigures& measured, const figures::Summary& summary,
                         double cut_length_m) {
  if (!summary.resonance) {
    return "the model has no resonance within its sweep to tune toward";
  }
  if (!measured.resonance) {
    return "no resonance of the model's kind was measured between " + Span(measured);
  }
  const double factor = *measured.length_factor;
  const double percent = (factor - 1) * 100;
  if (std::abs(percent) < 0.05) {
    return "the antenna resonates within 0.05 % of the model: leave its length as it is";
  }
  const bool longer = factor > 1;
  std::string advice = "the antenna resonates " + Fixed(std::abs(percent), 1) + " % " +
                       (longer ? "above" : "below") + " the model: ";
  const std::string verb = longer ? "lengthen" : "shorten";
  if (cut_length_m > 0) {
    return advice + verb + " the fed element by about " +
           Centimetres(std::abs(factor - 1) * cut_length_m * 100) + " in all (factor " +
           Fixed(factor, 3) + ")";
  }
  return advice + verb + " the wires that set its resonance by the factor " + Fixed(factor, 3) +
         " (this design names no one wire to cut)";
}

std::string MeasuredText(const figures::MeasuredFigures& measured, const figures::Summary& summary,
                         std::string_view file_name, double cut_length_m,
                         const MeasuredNotes& notes) {
  std::string text = Labelled(
      "Measured", std::string(file_name) + ": " + std::to_string(measured.points) +
                      (measured.points == 1 ? " point" : " points") + " within the sweep, " +
                      Fixed(measured.first_mhz, 3) + " to " + Mhz(measured.last_mhz));
  std::string resonance;
  if (measured.resonance) {
    resonance =
        Mhz(measured.resonance->frequency_mhz) + ", R " + Ohms(measured.resonance->resistance_ohm);
  } else {
    resonance = "none like the model's";
  }
  if (summary.resonance) resonance += "; the model's at " + Mhz(summary.resonance->frequency_mhz);
  text += Labelled("  resonance", resonance);
  text += Labelled("  lowest SWR",
                   SwrText(measured.lowest_swr) + " at " + Mhz(measured.lowest_swr_mhz));
  std::string band = "nowhere between " + Span(measured);
  if (measured.swr_band) {
    const figures::SwrBand& b = *measured.swr_band;
    band = Fixed(b.low_mhz, 3) + (b.low_open ? " (the measurement's end)" : "") + " to " +
           Mhz(b.high_mhz) + (b.high_open ? " (the measurement's end)" : "");
  }
  text += Labelled("  SWR at most 2", band);
  for (const auto& [label, value] : notes.lines) text += Labelled(label, value);
  text += Labelled("To tune",
                   notes.advice ? *notes.advice : TuningAdvice(measured, summary, cut_length_m));
  return text;
}

}  // namespace plots
