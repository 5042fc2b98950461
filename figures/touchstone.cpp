#include "figures/touchstone.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "console/number_output.h"
#include "console/quoted.h"

namespace figures {

namespace {

std::string Shortest(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

using console::Quoted;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

std::string Upper(std::string_view word) {
  std::string upper(word);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// A number as a file writes it: from_chars's general form, with a leading "+" allowed. Not a
// number: nullopt; "nan" and "inf" read as themselves and a number past the range of a double as
// infinite, for the caller to refuse.
std::optional<double> ReadNumber(std::string_view word) {
  if (word.starts_with('+')) {
    word.remove_prefix(1);
    if (word.starts_with('-')) return std::nullopt;
  }
  double value = 0;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  if (result.ptr != word.data() + word.size() || word.empty()) return std::nullopt;
  if (result.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

enum class Format { kDb, kMa, kRi };

// The frequency in MHz of a number in the file's unit.
double Mhz(double value, std::string_view unit) {
  if (unit == "HZ") return value / 1e6;
  if (unit == "KHZ") return value / 1e3;
  if (unit == "MHZ") return value;
  return value * 1e3;
}

std::complex<double> S11(double a, double b, Format format) {
  const double radians = b * std::numbers::pi / 180;
  switch (format) {
    case Format::kRi:
      return {a, b};
    case Format::kMa:
      return std::polar(a, radians);
    case Format::kDb:
      return std::polar(std::pow(10.0, a / 20), radians);
  }
  return {};
}

// The file as it is read, line by line.
class Reader {
 public:
  std::optional<TouchstoneError> Line(std::size_t number, std::string_view line);
  std::variant<TouchstoneData, TouchstoneError> Finish();

 private:
  std::optional<std::string> OptionLine(const std::vector<std::string_view>& words);
  std::optional<std::string> DataLine(const std::vector<std::string_view>& words);

  bool options_seen_ = false;
  std::string unit_ = "GHZ";
  Format format_ = Format::kMa;
  TouchstoneData data_;
  std::string last_frequency_;
};

std::optional<TouchstoneError> Reader::Line(std::size_t number, std::string_view line) {
  if (line.size() > kMaxTouchstoneLineLength) {
    return TouchstoneError{
        number, "longer than " + std::to_string(kMaxTouchstoneLineLength) + " characters"};
  }
  line = line.substr(0, line.find('!'));
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return std::nullopt;
  std::optional<std::string> fault;
  if (words.front().starts_with('[')) {
    fault = Quoted(words.front()) +
            " is a keyword of Touchstone 2: save the measurement as Touchstone 1 (.s1p)";
  } else if (words.front().starts_with('#')) {
    // Only the first option line counts.
    if (!options_seen_) fault = OptionLine(words);
    options_seen_ = true;
  } else if (!options_seen_) {
    fault = "data before the option line (such as \"# MHz S RI R 50\")";
  } else {
    fault = DataLine(words);
  }
  if (fault) return TouchstoneError{number, std::move(*fault)};
  return std::nullopt;
}

std::optional<std::string> Reader::OptionLine(const std::vector<std::string_view>& words) {
  std::vector<std::string_view> fields = words;
  if (fields.front() == "#") {
    fields.erase(fields.begin());
  } else {
    fields.front().remove_prefix(1);
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string field = Upper(fields[i]);
    if (field == "S") continue;
    if (field == "HZ" || field == "KHZ" || field == "MHZ" || field == "GHZ") {
      unit_ = field;
    } else if (field == "Y" || field == "Z" || field == "H" || field == "G") {
      return field + " parameters, where S parameters (S11) are needed";
    } else if (field == "DB" || field == "MA" || field == "RI") {
      format_ = field == "DB" ? Format::kDb : field == "MA" ? Format::kMa : Format::kRi;
    } else if (field == "R") {
      const std::optional<double> ohm =
          i + 1 < fields.size() ? ReadNumber(fields[i + 1]) : std::nullopt;
      if (!ohm || !std::isfinite(*ohm) || !(*ohm > 0)) {
        return "R in the option line needs a reference resistance in ohms above 0";
      }
      data_.reference_ohm = *ohm;
      ++i;
    } else {
      return Quoted(fields[i]) +
             " in the option line is none of Hz, kHz, MHz, GHz, S, DB, MA, RI and R";
    }
  }
  return std::nullopt;
}

std::optional<std::string> Reader::DataLine(const std::vector<std::string_view>& words) {
  double numbers[3] = {0, 0, 0};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::optional<double> number = ReadNumber(words[i]);
    if (!number) return Quoted(words[i]) + " is not a number";
    if (!std::isfinite(*number)) return Quoted(words[i]) + " is not a finite number";
    if (i < 3) numbers[i] = *number;
  }
  if (words.size() == 9) {
    return "two-port data (9 numbers on a line): only one-port files (.s1p) can be read";
  }
  if (words.size() != 3) {
    return std::to_string(words.size()) +
           " numbers, where a one-port data line has 3: the frequency and S11";
  }
  if (numbers[0] < 0) return "the frequency " + std::string(words[0]) + " is below 0";
  const double frequency_mhz = Mhz(numbers[0], unit_);
  if (!data_.points.empty() && !(frequency_mhz > data_.points.back().frequency_mhz)) {
    return "the frequency " + std::string(words[0]) + " does not rise above the one before, " +
           last_frequency_;
  }
  if (data_.points.size() == kMaxTouchstonePoints) {
    return "more than " + std::to_string(kMaxTouchstonePoints) + " frequencies";
  }
  last_frequency_ = words[0];
  data_.points.push_back(
      ImpedanceOf(frequency_mhz, S11(numbers[1], numbers[2], format_), data_.reference_ohm));
  return std::nullopt;
}

std::variant<TouchstoneData, TouchstoneError> Reader::Finish() {
  if (data_.points.empty()) {
    return TouchstoneError{0, "no data: not one line of a frequency and S11"};
  }
  return std::move(data_);
}

}  // namespace

std::complex<double> Reflection(double resistance_ohm, double reactance_ohm, double reference_ohm) {
  const std::complex<double> z(resistance_ohm, reactance_ohm);
  return (z - reference_ohm) / (z + reference_ohm);
}

SweepPoint ImpedanceOf(double frequency_mhz, std::complex<double> reflection,
                       double reference_ohm) {
  if (reflection == 1.0) {
    return {frequency_mhz, std::numeric_limits<double>::infinity(), 0};
  }
  const std::complex<double> z = reference_ohm * (1.0 + reflection) / (1.0 - reflection);
  return {frequency_mhz, z.real(), z.imag()};
}

std::string TouchstoneText(std::span<const SweepPoint> sweep, double reference_ohm,
                           std::span<const std::string> comments) {
  std::string text;
  for (const std::string& comment : comments) {
    // A Touchstone file is printable ASCII.
    std::string line = "! " + comment;
    for (char& c : line) {
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
    }
    text += line + "\n";
  }
  text += "# MHz S RI R " + Shortest(reference_ohm) + "\n";
  for (const SweepPoint& point : sweep) {
    const std::complex<double> s =
        Reflection(point.resistance_ohm, point.reactance_ohm, reference_ohm);
    if (!std::isfinite(s.real()) || !std::isfinite(s.imag())) {
      text += "! " + console::FormatFixed(point.frequency_mhz, 1, 6) +
              " MHz left out: its S11 is infinite (Z = -Z0)\n";
      continue;
    }
    text += console::FormatFixed(point.frequency_mhz, 12, 6) +
            console::FormatFixed(s.real(), 17, 12) + console::FormatFixed(s.imag(), 17, 12) + "\n";
  }
  return text;
}

std::variant<TouchstoneData, TouchstoneError> ParseTouchstone(std::string_view text) {
  if (text.size() > kMaxTouchstoneBytes) {
    return TouchstoneError{0, "larger than " + std::to_string(kMaxTouchstoneBytes / 1024 / 1024) +
                                  " MiB: no measurement of one port is that long"};
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Reader reader;
  std::size_t number = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++number;
    if (std::optional<TouchstoneError> error =
            reader.Line(number, text.substr(start, end - start))) {
      return *error;
    }
    start = end + 1;
  }
  return reader.Finish();
}

}  // namespace figures
