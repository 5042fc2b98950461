#include "nec/output.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

namespace nec {

namespace {

// The headings the engine writes above each block it reports, and the line it ends a run with.
constexpr std::string_view kWireTable = "COORDINATES MUST BE INPUT IN";
constexpr std::string_view kSegmentation = "SEGMENTATION DATA";
constexpr std::string_view kFrequency = "FREQUENCY :";
constexpr std::string_view kInputParameters = "ANTENNA INPUT PARAMETERS";
constexpr std::string_view kPatterns = "RADIATION PATTERNS";
constexpr std::string_view kEfficiency = "EFFICIENCY";
constexpr std::string_view kRunTime = "TOTAL RUN TIME";
// The line by which the engine built with this program tells itself from a stock nec2c.
constexpr std::string_view kGroundMended = "Sommerfeld ground code mended";

bool Contains(std::string_view line, std::string_view part) {
  return line.find(part) != std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The lines of the text, one at a time, with a look back at none: each block is read where its
// heading stands.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) {
    if (position_ >= text_.size()) return false;
    const std::size_t end = text_.find('\n', position_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    line = text_.substr(position_, stop - position_);
    position_ = stop + 1;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// The leading numbers of a table row, split at blanks; reading stops at the first field that is
// not a number (a word such as LINEAR, or the end of the line).
std::vector<double> Numbers(std::string_view line) {
  std::vector<double> numbers;
  std::size_t position = 0;
  while (true) {
    position = line.find_first_not_of(" \t\r", position);
    if (position == std::string_view::npos) break;
    std::size_t end = line.find_first_of(" \t\r", position);
    if (end == std::string_view::npos) end = line.size();
    double value = 0;
    const char* first = line.data() + position;
    const char* last = line.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    if (error != std::errc() || stop != last) break;
    numbers.push_back(value);
    position = end;
  }
  return numbers;
}

// The wire table: after its heading come two lines of column names, then one row for each wire
// (number, both ends, radius, segments, first and last segment, tag) and lines of other kinds.
void ReadWires(Lines& lines, Output& output) {
  std::string_view line;
  while (lines.Next(line)) {
    if (Contains(line, "TOTAL SEGMENTS USED")) return;
    const std::vector<double> n = Numbers(line);
    if (n.size() != 12) continue;
    output.wires.push_back({.number = static_cast<int>(n[0]),
                            .from = {n[1], n[2], n[3]},
                            .to = {n[4], n[5], n[6]},
                            .radius_m = n[7],
                            .segments = static_cast<int>(n[8]),
                            .first_segment = static_cast<int>(n[9]),
                            .last_segment = static_cast<int>(n[10]),
                            .tag = static_cast<int>(n[11])});
  }
}

// The segmentation table: after its heading come four lines of words, then one row for each
// segment (number, centre, length, alpha, beta, radius, the segments before it, its own number,
// after it, and its tag), up to the first line of another kind once rows have begun. The table
// gives the radius to 0.1 mm; the wire table's five decimals stand where it has them.
void ReadSegments(Lines& lines, Output& output) {
  std::string_view line;
  bool started = false;
  while (lines.Next(line)) {
    const std::vector<double> n = Numbers(line);
    if (n.size() != 12) {
      if (started) return;
      continue;
    }
    started = true;
    Segment segment{.number = static_cast<int>(n[0]),
                    .centre = {n[1], n[2], n[3]},
                    .length_m = n[4],
                    .alpha_degrees = n[5],
                    .beta_degrees = n[6],
                    .radius_m = n[7],
                    .before = static_cast<int>(n[8]),
                    .after = static_cast<int>(n[10]),
                    .tag = static_cast<int>(n[11])};
    for (const WireRow& wire : output.wires) {
      if (segment.number >= wire.first_segment && segment.number <= wire.last_segment &&
          wire.radius_m > 0) {
        segment.radius_m = wire.radius_m;
      }
    }
    output.segments.push_back(segment);
  }
}

// The feed's row: tag, segment, voltage, current, impedance, admittance and power.
bool ReadFeed(Lines& lines, double frequency_mhz, Output& output) {
  std::string_view line;
  while (lines.Next(line)) {
    const std::vector<double> n = Numbers(line);
    if (n.size() < 8) continue;
    output.feeds.push_back({.frequency_mhz = frequency_mhz,
                            .tag = static_cast<int>(n[0]),
                            .segment = static_cast<int>(n[1]),
                            .resistance_ohm = n[6],
                            .reactance_ohm = n[7]});
    return true;
  }
  return false;
}

// The pattern: rows of theta, phi and the vertical, horizontal and total gains, up to the first
// line that is not such a row once rows have begun.
void ReadGains(Lines& lines, Output& output) {
  std::string_view line;
  bool started = false;
  while (lines.Next(line)) {
    const std::vector<double> n = Numbers(line);
    if (n.size() >= 5) {
      started = true;
      output.gains.push_back({.theta_degrees = n[0],
                              .phi_degrees = n[1],
                              .vertical_dbi = n[2],
                              .horizontal_dbi = n[3],
                              .total_dbi = n[4]});
    } else if (started) {
      return;
    }
  }
}

// The engine's own word on what went wrong: its message lines name an error or a fault. The
// deck's comments, echoed under their heading up to the first blank line, are the user's words.
std::string EngineError(std::string_view text) {
  Lines lines(text);
  std::string_view line;
  std::string message;
  bool in_comments = false;
  while (lines.Next(line)) {
    if (Contains(line, "---- COMMENTS ----")) {
      in_comments = true;
      continue;
    }
    if (in_comments) {
      in_comments = !Trimmed(line).empty();
      continue;
    }
    if (Contains(line, "DATA CARD No:")) continue;  // an echo of a card, not a message
    // Most of the engine's reasons for stopping say ERROR; a few name the fault alone.
    if (Contains(line, "ERROR") || Contains(line, "FAULTY") || Contains(line, "error") ||
        Contains(line, "NO SEGMENT HAS") || Contains(line, "CHECK DATA") ||
        Contains(line, "DATA FAULT")) {
      message = Trimmed(line);
    }
  }
  return message;
}

}  // namespace

ReadResult ReadOutput(std::string_view text) {
  Output output;
  Lines lines(text);
  std::string_view line;
  double frequency_mhz = 0;
  bool finished = false;
  while (lines.Next(line)) {
    if (Contains(line, kWireTable)) {
      ReadWires(lines, output);
    } else if (Contains(line, kSegmentation)) {
      ReadSegments(lines, output);
    } else if (Contains(line, kFrequency) && Contains(line, "MHz")) {
      const std::vector<double> n = Numbers(line.substr(line.find(':') + 1));
      if (!n.empty()) frequency_mhz = n[0];
    } else if (Contains(line, kInputParameters)) {
      if (!ReadFeed(lines, frequency_mhz, output)) break;
    } else if (Contains(line, kEfficiency) && Contains(line, "Percent") && !output.feeds.empty()) {
      // The power budget comes after the feed of its frequency.
      const std::vector<double> n = Numbers(line.substr(line.find('=') + 1));
      if (!n.empty()) output.feeds.back().efficiency_percent = n[0];
    } else if (Contains(line, kPatterns)) {
      output.pattern_frequency_mhz = frequency_mhz;
      ReadGains(lines, output);
    } else if (Contains(line, kRunTime)) {
      finished = true;
    } else if (Contains(line, kGroundMended)) {
      output.ground_mended = true;
    }
  }
  if (const std::string error = EngineError(text); !error.empty()) return {std::nullopt, error};
  if (!finished) return {std::nullopt, "the engine's output ends before its run is complete"};
  if (output.feeds.empty()) return {std::nullopt, "the engine's output has no feed impedance"};
  return {std::move(output), ""};
}

}  // namespace nec
