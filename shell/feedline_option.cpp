#include "shell/feedline_option.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "console/quoted.h"

namespace shell {

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kLowestOhm = 25;
constexpr double kHighestOhm = 1000;

using console::Quoted;

// A kind's name as it is matched: lower case, without hyphens, so that "rg58" is "RG-58".
std::string Key(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t comma = text.find(','); comma != std::string_view::npos;
       comma = text.find(',')) {
    fields.push_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  fields.push_back(text);
  return fields;
}

// The whole of `text` as a finite number, or nullopt.
std::optional<double> WholeNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

std::string KindNames() {
  std::string names;
  for (const figures::LineKind& kind : figures::LineKinds()) {
    names.append(kind.name).append(", ");
  }
  return names + "or Z0,VF,K1,K2 (ohm, velocity factor, dB per 100 ft as K1 sqrt(MHz) + K2 MHz)";
}

std::variant<double, std::string> Length(std::string_view text) {
  const std::string usage =
      "--feedline takes the line's length after it with its unit, as RG-58,30m or RG-58,100ft, "
      "not " +
      Quoted(text);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return usage;
  const std::string unit = Key(text.substr(static_cast<std::size_t>(end - text.data())));
  if (unit != "m" && unit != "ft") return usage;
  const double metres = unit == "m" ? number : number * kMetresPerFoot;
  if (!(metres > 0 && metres <= kLongestFeedlineM)) {
    return "--feedline takes a length above 0 and up to 1000 m, not " + Quoted(text);
  }
  return metres;
}

std::variant<figures::Feedline, std::string> OwnLine(std::span<const std::string_view> fields,
                                                     std::string_view text) {
  double numbers[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::optional<double> number = WholeNumber(fields[i]);
    if (!number) {
      return "--feedline takes Z0,VF,K1,K2 as four numbers, not " + Quoted(fields[i]);
    }
    numbers[i] = *number;
  }
  if (!(numbers[0] >= kLowestOhm && numbers[0] <= kHighestOhm)) {
    return "--feedline takes a line of 25 to 1000 ohm, not " + Quoted(fields[0]);
  }
  if (!(numbers[1] > 0 && numbers[1] <= 1)) {
    return "--feedline takes a velocity factor above 0 and at most 1, not " + Quoted(fields[1]);
  }
  for (std::size_t i = 2; i < 4; ++i) {
    if (numbers[i] < 0) return "--feedline takes a loss of 0 or more, not " + Quoted(fields[i]);
  }
  const std::string_view name = text.substr(0, text.rfind(','));
  return figures::Feedline{.name = std::string(name),
                           .z0_ohm = numbers[0],
                           .velocity_factor = numbers[1],
                           .k1_db = numbers[2],
                           .k2_db = numbers[3]};
}

}  // namespace

std::variant<figures::Feedline, std::string> ParseFeedline(std::string_view text) {
  const std::vector<std::string_view> fields = Fields(text);
  if (fields.size() != 2 && fields.size() != 5) {
    return "--feedline takes TYPE,LENGTH with TYPE one of " + KindNames() + ", not " + Quoted(text);
  }
  std::variant<figures::Feedline, std::string> line;
  if (fields.size() == 5) {
    line = OwnLine(fields, text);
  } else {
    const auto kinds = figures::LineKinds();
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const figures::LineKind& k) {
      return Key(k.name) == Key(fields[0]);
    });
    if (kind == kinds.end()) {
      return "--feedline takes a line of " + KindNames() + ", not " + Quoted(fields[0]);
    }
    line = figures::Feedline{.name = std::string(kind->name),
                             .z0_ohm = kind->z0_ohm,
                             .velocity_factor = kind->velocity_factor,
                             .k1_db = kind->k1_db,
                             .k2_db = kind->k2_db};
  }
  if (std::string* refusal = std::get_if<std::string>(&line)) return std::move(*refusal);
  auto length = Length(fields.back());
  if (std::string* refusal = std::get_if<std::string>(&length)) return std::move(*refusal);
  figures::Feedline feedline = std::get<figures::Feedline>(std::move(line));
  feedline.length_m = std::get<double>(length);
  return feedline;
}

}  // namespace shell
