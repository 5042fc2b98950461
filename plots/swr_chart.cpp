#include "plots/swr_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "console/ascii_fallback.h"
#include "console/number_output.h"
#include "figures/amateur_bands.h"
#include "figures/measured.h"

namespace plots {

namespace {

// The label of a row stands in the 5 columns before the frame, after one blank.
constexpr std::size_t kLabelWidth = 5;
constexpr std::size_t kPlotStart = 1 + kLabelWidth + 2;

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

// A band's edge in MHz to the kHz, or to the tenth of one where it lies between: 14.000, but
// 60 m's 5.3515.
std::string BandEdge(double mhz) {
  const double khz = mhz * 1000;
  return Fixed(mhz, std::abs(khz - std::round(khz)) < 1e-6 ? 3 : 4);
}

// What the chart is drawn with in a mode.
struct Style {
  int dots_across;
  int dots_up;
  std::string_view measured;  // one mark a column
  std::string_view side;      // the frame's sides
  std::string_view tick;      // a labelled row on the left side
  std::string_view top_left, top, top_right, bottom_left, bottom, bottom_right, bottom_tick;
  std::string_view band_low, band_fill, band_high, band_one;
  std::string_view infinite;
  std::string_view model_key;
  std::string_view radio;      // the model at the radio end of a feedline, one mark a column
  std::string_view after_cut;  // the measurement as it will be after the advised cut
};

// clang-format off
constexpr Style kAsciiStyle = {1, 1, "o", "|", "+", "+", "-", "+", "+", "-", "+", "+",
                               "[", "-", "]", "|", "inf", "*", "x", "#"};
constexpr Style kBlocksStyle = {1, 2, "•", "│", "┤", "┌", "─", "┐", "└", "─", "┘", "┬",
                                "├", "─", "┤", "│", "∞", "▀▄", "×", "◦"};
constexpr Style kBrailleStyle = {2, 4, "•", "│", "┤", "┌", "─", "┐", "└", "─", "┘", "┬",
                                 "├", "─", "┤", "│", "∞", "⠤⠒", "×", "◦"};
// clang-format on

const Style& StyleOf(TextMode mode) {
  switch (mode) {
    case TextMode::kAscii:
      return kAsciiStyle;
    case TextMode::kBlocks:
      return kBlocksStyle;
    case TextMode::kBraille:
      return kBrailleStyle;
  }
  return kAsciiStyle;
}

// The UTF-8 of the braille cell with `bits` raised (U+2800 and up).
std::string Braille(unsigned bits) {
  std::string cell = "\xE2";
  cell += static_cast<char>(0xA0 + (bits >> 6));
  cell += static_cast<char>(0x80 + (bits & 0x3F));
  return cell;
}

// The plot's characters: dots of the curve on a finer grid, marks of the measurement and the
// guide lines, row 0 at the bottom.
class Canvas {
 public:
  Canvas(TextMode mode, const Style& style)
      : mode_(mode), style_(style), bits_(kCells, 0), marks_(kCells, 0), guides_(kCells, ' ') {}

  int DotsAcross() const { return kChartColumns * style_.dots_across; }
  int DotsUp() const { return kChartRows * style_.dots_up; }

  void Dot(int x, int y) {
    if (x < 0 || x >= DotsAcross() || y < 0 || y >= DotsUp()) return;
    const int across = x % style_.dots_across;
    const int up = y % style_.dots_up;
    bits_[Cell(x / style_.dots_across, y / style_.dots_up)] |= Bit(across, up);
  }

  // Which series a mark is of; a later one covers an earlier in the same cell.
  enum Series : unsigned char { kNone, kMeasured, kRadio, kAfterCut };
  void Mark(int column, int row, Series series = kMeasured) { marks_[Cell(column, row)] = series; }

  // A guide line's character, '+' where two cross.
  void Guide(int column, int row, char c) {
    char& guide = guides_[Cell(column, row)];
    guide = guide == ' ' || guide == c ? c : '+';
  }

  // The plot's row `row` (0 at the bottom), kChartColumns characters.
  std::string Row(int row) const {
    std::string text;
    for (int column = 0; column < kChartColumns; ++column) {
      const std::size_t cell = Cell(column, row);
      if (marks_[cell] != kNone) {
        text += marks_[cell] == kMeasured ? style_.measured
                : marks_[cell] == kRadio  ? style_.radio
                                          : style_.after_cut;
      } else if (bits_[cell] != 0) {
        text += Glyph(bits_[cell]);
      } else {
        text += guides_[cell];
      }
    }
    return text;
  }

 private:
  static constexpr std::size_t kCells = static_cast<std::size_t>(kChartColumns) * kChartRows;

  static std::size_t Cell(int column, int row) {
    return static_cast<std::size_t>(row) * kChartColumns + static_cast<std::size_t>(column);
  }

  // The bit of a dot within its cell, `up` counted from the cell's bottom.
  unsigned Bit(int across, int up) const {
    if (mode_ != TextMode::kBraille) return 1U << up;
    // Braille numbers its dots down the left column (1, 2, 3, 7), then the right (4, 5, 6, 8).
    constexpr unsigned kLeft[] = {0x40, 0x04, 0x02, 0x01};
    constexpr unsigned kRight[] = {0x80, 0x20, 0x10, 0x08};
    return across == 0 ? kLeft[up] : kRight[up];
  }

  std::string Glyph(unsigned bits) const {
    switch (mode_) {
      case TextMode::kAscii:
        return "*";
      case TextMode::kBlocks:
        return bits == 1 ? "▄" : bits == 2 ? "▀" : "█";
      case TextMode::kBraille:
        return Braille(bits);
    }
    return "*";
  }

  TextMode mode_;
  const Style& style_;
  std::vector<unsigned> bits_;
  std::vector<unsigned char> marks_;
  std::vector<char> guides_;
};

// Where frequencies and reflections fall on the canvas.
class Scale {
 public:
  Scale(const SwrChart& chart, const Canvas& canvas)
      : first_mhz_(chart.sweep.front().frequency_mhz),
        last_mhz_(chart.sweep.back().frequency_mhz),
        across_(canvas.DotsAcross()),
        up_(canvas.DotsUp()) {}

  // The frequency of dot column `x` (which may lie between two).
  double Frequency(double x) const {
    return first_mhz_ + x / (across_ - 1) * (last_mhz_ - first_mhz_);
  }
  // The dot column of a frequency, if it is within the sweep.
  std::optional<int> DotAcross(double frequency_mhz) const {
    if (!(last_mhz_ > first_mhz_)) return std::nullopt;
    const double x = (frequency_mhz - first_mhz_) / (last_mhz_ - first_mhz_) * (across_ - 1);
    if (x < -0.5 || x > across_ - 0.5) return std::nullopt;
    return static_cast<int>(std::lround(x));
  }
  // The dot row of an SWR: |G| of 0 at the bottom, 1 (infinite SWR) at the top.
  int DotUp(double swr) const {
    const double reflection = std::isfinite(swr) ? (swr - 1) / (swr + 1) : 1.0;
    return static_cast<int>(std::lround(std::clamp(reflection, 0.0, 1.0) * (up_ - 1)));
  }

 private:
  double first_mhz_;
  double last_mhz_;
  int across_;
  int up_;
};

// The model's curve: a dot at each dot column, and between neighbours more than a row apart a
// stroke, each of them drawing the half on its side.
void DrawModel(const SwrChart& chart, const Scale& scale, Canvas& canvas) {
  constexpr int kNone = -1;
  int before = kNone;
  for (int x = 0; x < canvas.DotsAcross(); ++x) {
    const std::optional<double> swr =
        figures::SwrAt(chart.sweep, scale.Frequency(x), chart.reference_ohm);
    if (!swr) {
      before = kNone;
      continue;
    }
    const int y = scale.DotUp(*swr);
    if (before != kNone && std::abs(y - before) > 1) {
      const int way = y > before ? 1 : -1;
      // The last row of the half that the column before draws.
      const int half = before + way * (std::abs(y - before) / 2);
      for (int up = before + way; up != half + way; up += way) canvas.Dot(x - 1, up);
      for (int up = half + way; up != y; up += way) canvas.Dot(x, up);
    }
    canvas.Dot(x, y);
    before = y;
  }
}

void DrawMarks(std::span<const figures::SweepPoint> points, Canvas::Series series,
               const SwrChart& chart, const Scale& scale, const Style& style, Canvas& canvas) {
  if (points.empty()) return;
  for (int column = 0; column < kChartColumns; ++column) {
    const double x = column * style.dots_across + (style.dots_across - 1) / 2.0;
    const std::optional<double> swr =
        figures::SwrAt(points, scale.Frequency(x), chart.reference_ohm);
    if (swr) canvas.Mark(column, scale.DotUp(*swr) / style.dots_up, series);
  }
}

// The SWR that row `row` stands for: |G| = row / 12, SWR = (12 + row) / (12 - row).
std::string RowLabel(int row, const Style& style) {
  if (row == kChartRows - 1) return std::string(style.infinite);
  const double swr = static_cast<double>(kChartRows - 1 + row) / (kChartRows - 1 - row);
  return Fixed(swr, std::round(swr) == swr ? 0 : 1);
}

// Characters are counted, not bytes: a frame character is three bytes of UTF-8.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char byte : text) columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return columns;
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.insert(0, width > Columns(text) ? width - Columns(text) : 0, ' ');
  return padded;
}

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The marks on the frame under the plot, by column: the design frequency's tick, then over it
// the lowest SWR, the SWR-2 edges and the resonance, the later winning a shared column.
std::vector<std::string> BottomMarks(const SwrChart& chart, const Scale& scale, const Style& style,
                                     std::optional<int> design_column) {
  std::vector<std::string> marks(kChartColumns, std::string(style.bottom));
  if (design_column) marks[static_cast<std::size_t>(*design_column)] = style.bottom_tick;
  const auto put = [&](std::optional<double> mhz, std::string_view mark) {
    if (!mhz) return;
    if (const std::optional<int> x = scale.DotAcross(*mhz)) {
      marks[static_cast<std::size_t>(*x / style.dots_across)] = mark;
    }
  };
  const auto lowest = std::min_element(
      chart.sweep.begin(), chart.sweep.end(),
      [&chart](const figures::SweepPoint& a, const figures::SweepPoint& b) {
        return figures::StandingWaveRatio(a.resistance_ohm, a.reactance_ohm, chart.reference_ohm) <
               figures::StandingWaveRatio(b.resistance_ohm, b.reactance_ohm, chart.reference_ohm);
      });
  if (chart.resonance_mhz || chart.swr2_low_mhz || chart.swr2_high_mhz) {
    put(lowest->frequency_mhz, "^");
  }
  put(chart.swr2_low_mhz, "<");
  put(chart.swr2_high_mhz, ">");
  put(chart.resonance_mhz, "R");
  return marks;
}

std::string Frame(const Canvas& canvas, const Style& style, const std::vector<std::string>& marks) {
  std::string text = std::string(kPlotStart - 1, ' ') + std::string(style.top_left) +
                     Repeated(style.top, kChartColumns) + std::string(style.top_right) + "\n";
  for (int row = kChartRows - 1; row >= 0; --row) {
    const bool labelled = row % 2 == 0;
    text += ' ';
    text += Padded(labelled ? RowLabel(row, style) : "", kLabelWidth);
    text += ' ';
    text += labelled ? style.tick : style.side;
    text += canvas.Row(row) + std::string(style.side) + "\n";
  }
  text += std::string(kPlotStart - 1, ' ') + std::string(style.bottom_left);
  for (const std::string& mark : marks) text += mark;
  return text + std::string(style.bottom_right) + "\n";
}

// The first, design and last frequencies under the frame; the design's only where it leaves a
// blank either side.
std::string FrequencyLine(const SwrChart& chart, std::optional<int> design_column) {
  std::string line(kPlotStart + kChartColumns, ' ');
  const std::string first = Fixed(chart.sweep.front().frequency_mhz, 3);
  const std::string last = Fixed(chart.sweep.back().frequency_mhz, 3);
  line.replace(kPlotStart, first.size(), first);
  const std::size_t last_at = kPlotStart + kChartColumns - last.size();
  line.replace(last_at, last.size(), last);
  if (design_column) {
    const std::string design = Fixed(chart.design_mhz, 3);
    const std::size_t centre = kPlotStart + static_cast<std::size_t>(*design_column);
    const std::size_t at = centre >= design.size() / 2 ? centre - design.size() / 2 : 0;
    if (at > kPlotStart + first.size() && at + design.size() < last_at) {
      line.replace(at, design.size(), design);
    }
  }
  return line + " MHz\n";
}

// Where a band edge falls: its column, or the plot's end where the band goes on past it.
struct Edge {
  int column;
  bool open;
};

Edge EdgeOf(double frequency_mhz, const SwrChart& chart, const Scale& scale, const Style& style,
            bool low) {
  if (low && frequency_mhz < chart.sweep.front().frequency_mhz) return {0, true};
  if (!low && frequency_mhz > chart.sweep.back().frequency_mhz) {
    return {kChartColumns - 1, true};
  }
  return {scale.DotAcross(frequency_mhz).value_or(0) / style.dots_across, false};
}

// The bracket under the amateur band of the design frequency, and its name and edges beside it
// (after it where there is room, else before it, else on a line of their own).
std::string BandLine(const SwrChart& chart, const Scale& scale, const Style& style) {
  const std::optional<figures::AmateurBand> band = figures::BandHolding(chart.design_mhz);
  if (!band) {
    std::string line(1, ' ');
    return line.append(Fixed(chart.design_mhz, 3)).append(" MHz is in no amateur band\n");
  }
  if (band->high_mhz < chart.sweep.front().frequency_mhz ||
      band->low_mhz > chart.sweep.back().frequency_mhz) {
    return "";
  }
  const Edge low = EdgeOf(band->low_mhz, chart, scale, style, true);
  const Edge high = EdgeOf(band->high_mhz, chart, scale, style, false);
  std::string bracket;
  if (low.column == high.column) {
    bracket = style.band_one;
  } else {
    bracket = std::string(low.open ? "<" : style.band_low) +
              Repeated(style.band_fill, high.column - low.column - 1) +
              std::string(high.open ? ">" : style.band_high);
  }
  const std::string label = std::string(band->name) + " band: " + BandEdge(band->low_mhz) + " to " +
                            BandEdge(band->high_mhz) + " MHz";
  const std::size_t start = kPlotStart + static_cast<std::size_t>(low.column);
  const std::size_t end = kPlotStart + static_cast<std::size_t>(high.column) + 1;
  if (end + 1 + label.size() <= 80) return std::string(start, ' ') + bracket + " " + label + "\n";
  if (start >= 2 + label.size()) {
    return std::string(start - 1 - label.size(), ' ') + label + " " + bracket + "\n";
  }
  return std::string(start, ' ') + bracket + "\n" + std::string(kPlotStart, ' ') + label + "\n";
}

std::string Key(const SwrChart& chart, const Style& style) {
  std::string key;
  if (!chart.radio.empty() || !chart.after_cut.empty()) {
    key += " ";
    if (!chart.radio.empty()) key.append(style.radio).append(" the model at the radio");
    if (!chart.radio.empty() && !chart.after_cut.empty()) key += ", ";
    if (!chart.after_cut.empty()) key.append(style.after_cut).append(" measured after the cut");
    key += "\n";
  }
  key += " ";
  key.append(style.model_key).append(" the model, ");
  if (!chart.measured.empty()) key.append(style.measured).append(" measured, ");
  key.append("- SWR 2, : the design frequency ")
      .append(Fixed(chart.design_mhz, 3))
      .append(" MHz\n");
  if (chart.resonance_mhz || chart.swr2_low_mhz || chart.swr2_high_mhz) {
    key.append(" On the frame: R the resonance, < > the edges of SWR 2, ^ the lowest SWR\n");
  }
  return key;
}

}  // namespace

TextMode TextModeFor(std::string_view lc_all, std::string_view lc_ctype, std::string_view lang,
                     std::string_view term) {
  if (!console::LocaleNamesUtf8(lc_all, lc_ctype, lang) || term.empty() || term == "dumb") {
    return TextMode::kAscii;
  }
  return term == "linux" ? TextMode::kBlocks : TextMode::kBraille;
}

std::string SwrChartText(const SwrChart& chart, TextMode mode) {
  const double ohm = chart.reference_ohm;
  std::string text =
      " SWR against frequency on " + Fixed(ohm, std::round(ohm) == ohm ? 0 : 1) + " ohm\n";
  if (chart.sweep.empty()) return text;
  const Style& style = StyleOf(mode);
  Canvas canvas(mode, style);
  const Scale scale(chart, canvas);
  std::optional<int> design_column;
  if (const std::optional<int> x = scale.DotAcross(chart.design_mhz)) {
    design_column = *x / style.dots_across;
  }
  const int two_row = scale.DotUp(2.0) / style.dots_up;
  for (int column = 0; column < kChartColumns; ++column) canvas.Guide(column, two_row, '-');
  if (design_column) {
    for (int row = 0; row < kChartRows; ++row) canvas.Guide(*design_column, row, ':');
  }
  DrawModel(chart, scale, canvas);
  DrawMarks(chart.radio, Canvas::kRadio, chart, scale, style, canvas);
  DrawMarks(chart.after_cut, Canvas::kAfterCut, chart, scale, style, canvas);
  DrawMarks(chart.measured, Canvas::kMeasured, chart, scale, style, canvas);
  text += Frame(canvas, style, BottomMarks(chart, scale, style, design_column));
  text += FrequencyLine(chart, design_column);
  text += BandLine(chart, scale, style);
  text += Key(chart, style);
  return text;
}

}  // namespace plots
