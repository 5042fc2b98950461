#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "nec/model.h"

namespace nec {

// A real ground of a published table at HF, by the name --ground takes for it.
struct NamedGround {
  std::string_view key;   // "sea-water"
  std::string_view name;  // "Sea water"
  double relative_permittivity;
  double conductivity_s_per_m;
};

// The named grounds, average ground first: the amateur's usual 13 and 0.005 S/m; then sea water,
// fresh water, wet, medium dry and very dry ground at their values below 30 MHz in the ITU-R's
// curves of the electrical characteristics of the earth's surface (Recommendation P.527); then
// cities and industrial areas, the "very poor" ground of the amateur's table of ground types.
std::span<const NamedGround> NamedGrounds();

// The real ground called `key`, or nullopt.
std::optional<Ground> FindNamedGround(std::string_view key);

// A real ground of one's own, as --ground takes it: "20,0.01" is relative permittivity 20 and
// conductivity 0.01 S/m. Nullopt unless both are finite numbers, the permittivity above 1 and at
// most kMostPermittivity, the conductivity at least 0 and at most kMostConductivity.
inline constexpr double kMostPermittivity = 1000;
inline constexpr double kMostConductivitySPerM = 1e8;  // above copper's 5.8e7
std::optional<Ground> GivenGround(std::string_view text);

// A real ground's name and constants, as a heading says them: "Sea water: relative permittivity
// 70, conductivity 5 S/m". Each number is written in full, in fixed notation (0.0001, not 1e-04).
std::string GroundConstants(const Ground& ground);

}  // namespace nec
