#include "nec/grounds.h"

#include <charconv>
#include <cmath>

namespace nec {

namespace {

// clang-format off
constexpr NamedGround kGrounds[] = {
    {"average",     "Average ground",            13, 0.005},
    {"sea-water",   "Sea water",                 70, 5},
    {"fresh-water", "Fresh water",               80, 0.003},
    {"wet",         "Wet ground",                30, 0.01},
    {"medium-dry",  "Medium dry ground",         15, 0.001},
    {"very-dry",    "Very dry ground",            3, 0.0001},
    {"city",        "City or industrial ground",  5, 0.001},
};
// clang-format on

// The shortest fixed-notation text that reads back as `value`: 0.0001 for 1e-4, 70 for 70.
std::string Plain(double value) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// The whole of `text` as a finite number, or nullopt.
std::optional<double> WholeNumber(std::string_view text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::span<const NamedGround> NamedGrounds() { return kGrounds; }

std::optional<Ground> FindNamedGround(std::string_view key) {
  for (const NamedGround& ground : kGrounds) {
    if (ground.key == key) {
      return Ground{.kind = GroundKind::kReal,
                    .name = std::string(ground.name),
                    .relative_permittivity = ground.relative_permittivity,
                    .conductivity_s_per_m = ground.conductivity_s_per_m};
    }
  }
  return std::nullopt;
}

std::optional<Ground> GivenGround(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<double> permittivity = WholeNumber(text.substr(0, comma));
  const std::optional<double> conductivity = WholeNumber(text.substr(comma + 1));
  if (!permittivity || !conductivity) return std::nullopt;
  if (!(*permittivity > 1 && *permittivity <= kMostPermittivity)) return std::nullopt;
  if (!(*conductivity >= 0 && *conductivity <= kMostConductivitySPerM)) return std::nullopt;
  return Ground{.kind = GroundKind::kReal,
                .name = "Given ground",
                .relative_permittivity = *permittivity,
                .conductivity_s_per_m = *conductivity + 0.0};  // no minus sign on -0
}

std::string GroundConstants(const Ground& ground) {
  return ground.name + ": relative permittivity " + Plain(ground.relative_permittivity) +
         ", conductivity " + Plain(ground.conductivity_s_per_m) + " S/m";
}

}  // namespace nec
