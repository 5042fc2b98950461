#include "shell/wire_size.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "console/quoted.h"
#include "nec/geometry.h"

namespace shell {

namespace {

using console::Quoted;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

struct Unit {
  std::string_view name;
  double metres;  // in one of the unit; 0 for a gauge
};

constexpr Unit kUnits[] = {{"mm", 0.001}, {"in", 0.0254}, {"awg", 0}};

const Unit* FindUnit(std::string_view name) {
  for (const Unit& unit : kUnits) {
    if (unit.name == name) return &unit;
  }
  return nullptr;
}

std::variant<antennas::WireSize, std::string> Gauge(double number, std::string_view text) {
  if (number != std::floor(number) || number < 0 || number > 40) {
    return "--wire takes a gauge that is a whole number from 0 to 40 awg, not " + Quoted(text);
  }
  const int gauge = static_cast<int>(number);
  // Appended, not "#" + a temporary string, which draws a false overlap warning from g++ 12.
  std::string name = "#";
  name += std::to_string(gauge);
  return antennas::WireSize{.name = std::move(name), .radius_m = nec::AwgDiameterM(gauge) / 2};
}

}  // namespace

std::variant<antennas::WireSize, std::string> ParseWire(std::string_view text) {
  const std::string usage =
      "--wire takes a diameter and its unit, as 2mm, 0.08in or 12awg, not " + Quoted(text);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return usage;
  const std::string_view number_text(text.data(), static_cast<std::size_t>(end - text.data()));
  const Unit* unit = FindUnit(Lower(text.substr(number_text.size())));
  if (!unit) return usage;
  if (!std::isfinite(number)) return "--wire takes a finite diameter, not " + Quoted(text);
  if (unit->metres == 0) return Gauge(number, text);
  if (!(number > 0)) return "--wire takes a diameter above 0, not " + Quoted(text);
  const double diameter_m = number * unit->metres;
  if (diameter_m < kThinnestWireM) {
    return "--wire takes a diameter of at least 0.01 mm, not " + Quoted(text);
  }
  return antennas::WireSize{.name = std::string(number_text) + " " + std::string(unit->name),
                            .radius_m = diameter_m / 2};
}

}  // namespace shell
