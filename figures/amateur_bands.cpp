#include "figures/amateur_bands.h"

namespace figures {

namespace {

// clang-format off
constexpr AmateurBand kBands[] = {
    {"160 m",  1.800,  2.000},
    {"80 m",   3.500,  4.000},
    {"60 m",   5.3515, 5.3665},
    {"40 m",   7.000,  7.300},
    {"30 m",  10.100, 10.150},
    {"20 m",  14.000, 14.350},
    {"17 m",  18.068, 18.168},
    {"15 m",  21.000, 21.450},
    {"12 m",  24.890, 24.990},
    {"10 m",  28.000, 29.700},
};
// clang-format on

}  // namespace

std::span<const AmateurBand> AmateurBands() { return kBands; }

std::optional<AmateurBand> BandHolding(double frequency_mhz) {
  for (const AmateurBand& band : kBands) {
    if (frequency_mhz >= band.low_mhz && frequency_mhz <= band.high_mhz) return band;
  }
  return std::nullopt;
}

}  // namespace figures
