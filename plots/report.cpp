#include "plots/report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "console/number_output.h"
#include "figures/average_gain.h"
#include "figures/band_range.h"
#include "plots/polar_plot.h"

namespace plots {

namespace {

// A front-to-back ratio past this compares with the engine's -999.99 dB of "no radiation".
constexpr double kNoBackDb = 900;

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

std::string Mhz(double frequency_mhz) { return Fixed(frequency_mhz, 3) + " MHz"; }

// A reactance that rounds to 0.0 is "+ j0.0", whichever side of 0 it lies: a trimmed feed's
// -0.04 ohm is not shown as "- j0.0".
std::string Impedance(double resistance_ohm, double reactance_ohm) {
  const std::string magnitude = Fixed(std::abs(reactance_ohm), 1);
  const std::string sign = reactance_ohm < 0 && magnitude != "0.0" ? " - j" : " + j";
  return Fixed(resistance_ohm, 1) + sign + magnitude + " ohm";
}

// The uncertainty of a number shown with `decimals`, never less than its last digit: 0.26 to 1
// decimal is "0.3", and 0.004 to 2 is "0.01".
std::string Within(double uncertainty, int decimals) {
  return Fixed(std::max(uncertainty, std::pow(10.0, -decimals)), decimals);
}

// An uncertainty of a frequency as a share of it, as Within writes it to 2 decimals: "0.02 %".
std::string Share(double uncertainty_mhz, double frequency_mhz) {
  return Within(uncertainty_mhz / frequency_mhz * 100, 2) + " %";
}

std::string SweepSpan(const figures::Summary& summary) {
  if (summary.sweep.empty()) return Mhz(summary.design_mhz);
  return Fixed(summary.sweep.front().frequency_mhz, 3) + " and " +
         Mhz(summary.sweep.back().frequency_mhz);
}

std::string SwrBandText(const figures::Summary& summary) {
  if (!summary.swr_band) return "nowhere between " + SweepSpan(summary);
  const figures::SwrBand& band = *summary.swr_band;
  return Fixed(band.low_mhz, 3) + (band.low_open ? " (the sweep's end)" : "") + " to " +
         Mhz(band.high_mhz) + (band.high_open ? " (the sweep's end)" : "");
}

// The uncertainty of the SWR-2 band's edges, "(+- 0.03 % and 0.05 %)", or "" where neither
// edge has one.
std::string SwrBandUncertainty(const figures::Summary& summary) {
  if (!summary.swr_band || !summary.uncertainty) return "";
  const figures::Uncertainty& u = *summary.uncertainty;
  const figures::SwrBand& band = *summary.swr_band;
  if (u.swr_low_mhz && u.swr_high_mhz) {
    return "(+- " + Share(*u.swr_low_mhz, band.low_mhz) + " and " +
           Share(*u.swr_high_mhz, band.high_mhz) + ")";
  }
  if (u.swr_low_mhz) return "(+- " + Share(*u.swr_low_mhz, band.low_mhz) + " at the low edge)";
  if (u.swr_high_mhz) return "(+- " + Share(*u.swr_high_mhz, band.high_mhz) + " at the high edge)";
  return "";
}

// A summary line with an uncertainty after its value, on the same line where it fits within the
// summary's width and on a line of its own under the value where it does not.
void AddLineWithUncertainty(std::string& text, std::string_view label, const std::string& value,
                            const std::string& uncertainty) {
  if (uncertainty.empty()) {
    AddSummaryLine(text, label, value);
  } else if (kSummaryValueColumn + value.size() + 1 + uncertainty.size() <= kSummaryWidth) {
    AddSummaryLine(text, label, value + " " + uncertainty);
  } else {
    AddSummaryLine(text, label, value);
    AddContinuedLine(text, uncertainty);
  }
}

std::string BeamText(const std::optional<figures::Beam>& beam, bool elevation) {
  const std::string_view plane = elevation ? " in elevation" : " in azimuth";
  if (!beam) return std::string("within 3 dB all round") + std::string(plane);
  const double low = elevation ? CutAngleAsElevation(beam->low_degrees) : beam->low_degrees;
  const double high = elevation ? CutAngleAsElevation(beam->high_degrees) : beam->high_degrees;
  return Fixed(beam->width_degrees, 0) + " deg" + std::string(plane) + ", from " + Fixed(low, 0) +
         " to " + Fixed(high, 0) + " deg";
}

void AddPatternLines(std::string& text, const figures::Summary& summary) {
  const figures::Maximum& maximum = summary.maximum;
  const std::optional<figures::Uncertainty>& u = summary.uncertainty;
  const std::string within = u ? " (+- " + Within(u->gain_db, 2) + " dB)" : "";
  const std::string where = " at azimuth " + Degrees(maximum.direction.azimuth_degrees) +
                            " deg, elevation " + Degrees(maximum.direction.elevation_degrees) +
                            " deg";
  const std::string gain = Fixed(maximum.gain_dbi, 2) + " dBi";
  // Beside the gain where the line has room, else under it.
  if (kSummaryValueColumn + gain.size() + within.size() + where.size() <= kSummaryWidth) {
    AddSummaryLine(text, "Maximum gain", gain + within + where);
  } else {
    AddSummaryLine(text, "Maximum gain", gain + where);
    AddContinuedLine(text, within.substr(1));
  }
  if (summary.front_to_back_db) {
    const double ratio_db = *summary.front_to_back_db;
    const bool none = std::abs(ratio_db) > kNoBackDb;
    std::string value = ratio_db > kNoBackDb    ? "no radiation to the back"
                        : ratio_db < -kNoBackDb ? "no radiation to the front"
                                                : Fixed(ratio_db, 1) + " dB";
    if (ratio_db < 0) value += ": the beam fires backward";
    AddLineWithUncertainty(text, "Front-to-back", value,
                           u && u->front_to_back_db && !none && *u->front_to_back_db < kNoBackDb
                               ? "(+- " + Within(*u->front_to_back_db, 1) + " dB)"
                               : "");
  }
  AddSummaryLine(text, "Beamwidth at -3 dB", BeamText(summary.azimuth_beam, false));
  text += std::string(kSummaryValueColumn, ' ') + BeamText(summary.elevation_beam, true) + "\n";
}

std::string AverageGainText(const figures::Summary& summary) {
  if (summary.real_ground) {
    return "none: a real ground's losses are not in nec2c's efficiency";
  }
  if (!summary.average_gain) return "none: the pattern does not cover every direction";
  const double ratio = *summary.average_gain;
  const std::string value = Fixed(ratio, 2);
  if (std::abs(ratio - 1) <= figures::kAverageGainTolerance) {
    return value + " (the model conserves power)";
  }
  const std::string share = Fixed(std::abs(ratio - 1) * 100, 0) + " %";
  return value + ": " + share + (ratio > 1 ? " too much" : " too little") +
         " power; its figures are in doubt";
}

// Four columns to the left of a plot's frame carry the label of its left-hand side.
constexpr std::size_t kMargin = 4;

// `label` centred on the plot's middle column.
std::string Centred(std::string_view label) {
  const std::size_t middle = kMargin + 1 + kPlotColumns / 2;
  return std::string(middle - label.size() / 2, ' ') + std::string(label) + "\n";
}

// The plot's rows in a frame, labels above and below its middle and either side of `side_row`.
std::string Framed(const std::vector<std::string>& rows, std::string_view top,
                   std::string_view bottom, std::size_t side_row, std::string_view left,
                   std::string_view right) {
  std::string rule;
  for (int i = 0; i < kPlotColumns; ++i) rule += "─";
  std::string text = Centred(top);
  text += std::string(kMargin, ' ') + "┌" + rule + "┐\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool side = i == side_row;
    const std::string_view before = side ? left : "";
    text.append(kMargin - 1 - before.size(), ' ').append(before).append(" │");
    text.append(rows[i]).append("│");
    if (side) text.append(" ").append(right);
    text.append("\n");
  }
  text += std::string(kMargin, ' ') + "└" + rule + "┘\n";
  if (!bottom.empty()) text += Centred(bottom);
  return text;
}

// The words of `text` in lines of at most `width` characters; a longer word stands alone.
std::vector<std::string> Wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines(1);
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t end = text.find(' ', position);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(position, end - position);
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
      lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
    position = end + 1;
  }
  return lines;
}

}  // namespace

void AddHealthLines(std::string& text, const figures::Summary& summary) {
  for (const figures::HealthNote& note : summary.health) {
    const std::vector<std::string> lines =
        Wrapped(note.message, kSummaryWidth - kSummaryValueColumn);
    AddSummaryLine(text, "Model health", lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) AddContinuedLine(text, lines[i]);
  }
}

void AddSummaryLine(std::string& text, std::string_view label, std::string_view value) {
  text += " ";
  text += label;
  text.append(kSummaryLabelWidth - label.size(), ' ');
  text += ": ";
  text += value;
  text += "\n";
}

void AddContinuedLine(std::string& text, std::string_view value) {
  text.append(kSummaryValueColumn, ' ');
  text += value;
  text += "\n";
}

std::string SwrText(double swr) { return std::isfinite(swr) ? Fixed(swr, 2) : "infinite"; }

std::string PatternText(const figures::Summary& summary) {
  const figures::Maximum& maximum = summary.maximum;
  std::string text = " Azimuth pattern at " +
                     Degrees(figures::AzimuthCutElevation(maximum, summary.over_ground)) +
                     " deg elevation, bearings clockwise" +
                     (summary.front_to_back_db ? ", forward (0) up\n" : "\n");
  text += Framed(DrawCut(Clockwise(summary.azimuth), maximum.gain_dbi, 90, false),
                 summary.front_to_back_db ? "0 (forward)" : "0", "180", kPlotRows / 2, "270", "90");
  if (summary.over_ground) {
    const std::string azimuth = Degrees(maximum.direction.azimuth_degrees);
    const std::string back = Degrees(std::fmod(maximum.direction.azimuth_degrees + 180, 360));
    text += " Elevation pattern toward azimuth " + azimuth + " (right) and " + back + " (left)\n";
    text += Framed(DrawCut(summary.elevation, maximum.gain_dbi, 0, true), "90", "", kPlotRows / 2,
                   "180", "0");
  }
  text += " * the pattern, # its maximum (" + Fixed(maximum.gain_dbi, 2) +
          " dBi), . rings at 0, -3, -10 and -20 dB\n";
  return text;
}

std::string Degrees(double degrees) {
  return Fixed(degrees, std::round(degrees) == degrees ? 0 : 1);
}

double CutAngleAsElevation(double angle_degrees) {
  return angle_degrees > 180 ? angle_degrees - 360 : angle_degrees;
}

std::string SummaryText(const figures::Summary& summary) {
  std::string text;
  const std::optional<figures::Uncertainty>& u = summary.uncertainty;
  AddSummaryLine(text, "Feed impedance",
                 Impedance(summary.feed.resistance_ohm, summary.feed.reactance_ohm) + " at " +
                     Mhz(summary.design_mhz) + ", SWR " + SwrText(summary.swr) + " on " +
                     Degrees(summary.reference_ohm) + " ohm");
  if (u) {
    AddContinuedLine(text, "(+- " + Within(u->resistance_ohm, 1) + " ohm in R, " +
                               Within(u->reactance_ohm, 1) + " ohm in X)");
  }
  std::string resonance = "no resonance between " + SweepSpan(summary);
  if (summary.resonance) {
    resonance = Mhz(summary.resonance->frequency_mhz) +
                (u && u->resonance_mhz
                     ? " (+- " + Share(*u->resonance_mhz, summary.resonance->frequency_mhz) + ")"
                     : "") +
                ", R " + Fixed(summary.resonance->resistance_ohm, 1) + " ohm";
  }
  AddSummaryLine(text, "Resonance (X = 0)", resonance);
  AddLineWithUncertainty(text, "SWR at most 2", SwrBandText(summary), SwrBandUncertainty(summary));
  if (const std::optional<figures::BandFigures> range = figures::BandRange(summary)) {
    const figures::BandFigures& band = *range;
    AddSummaryLine(text, "Across the band",
                   Fixed(summary.band_low_mhz, 3) + " to " + Mhz(summary.band_high_mhz) + ", SWR " +
                       SwrText(band.swr.lowest) + " to " + SwrText(band.swr.highest));
    text += std::string(kSummaryValueColumn, ' ') + "R " + Fixed(band.resistance_ohm.lowest, 1) +
            " to " + Fixed(band.resistance_ohm.highest, 1) + " ohm, X " +
            Fixed(band.reactance_ohm.lowest, 1) + " to " + Fixed(band.reactance_ohm.highest, 1) +
            " ohm\n";
  }
  AddPatternLines(text, summary);
  AddSummaryLine(text, "Average gain test", AverageGainText(summary));
  AddHealthLines(text, summary);
  return text;
}

}  // namespace plots
