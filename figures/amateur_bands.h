#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace figures {

// An HF amateur band, with the edges of the widest allocation of the three IARU regions: those
// of Region 2 (the Americas, as the ARRL's band chart gives them), which hold the narrower
// Regions 1 and 3 bands (80 m is 3.5-3.8 MHz in Region 1, 40 m 7.0-7.2 MHz in Regions 1 and 3).
// 60 m is the worldwide 5.3515-5.3665 MHz of the 2015 radio conference, not any country's
// channels.
struct AmateurBand {
  std::string_view name;  // "20 m"
  double low_mhz = 0;
  double high_mhz = 0;
};

// The bands from 160 m to 10 m, lowest first.
std::span<const AmateurBand> AmateurBands();

// The band that holds `frequency_mhz`, its edges included; none for a frequency between bands.
// BandHolding(14.2) is 20 m, 14.000 to 14.350 MHz; BandHolding(14.5) is none.
std::optional<AmateurBand> BandHolding(double frequency_mhz);

}  // namespace figures
