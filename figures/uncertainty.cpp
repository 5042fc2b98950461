#include "figures/uncertainty.h"

#include <cmath>

namespace figures {

Uncertainty UncertaintyOf(const Summary& fine, const Summary& coarse) {
  Uncertainty uncertainty;
  uncertainty.resistance_ohm = std::abs(fine.feed.resistance_ohm - coarse.feed.resistance_ohm);
  uncertainty.reactance_ohm = std::abs(fine.feed.reactance_ohm - coarse.feed.reactance_ohm);
  if (fine.resonance && coarse.resonance) {
    uncertainty.resonance_mhz =
        std::abs(fine.resonance->frequency_mhz - coarse.resonance->frequency_mhz);
  }
  if (fine.swr_band && coarse.swr_band) {
    const SwrBand& a = *fine.swr_band;
    const SwrBand& b = *coarse.swr_band;
    if (!a.low_open && !b.low_open) uncertainty.swr_low_mhz = std::abs(a.low_mhz - b.low_mhz);
    if (!a.high_open && !b.high_open) uncertainty.swr_high_mhz = std::abs(a.high_mhz - b.high_mhz);
  }
  uncertainty.gain_db = std::abs(fine.maximum.gain_dbi - coarse.maximum.gain_dbi);
  if (fine.front_to_back_db && coarse.front_to_back_db) {
    uncertainty.front_to_back_db = std::abs(*fine.front_to_back_db - *coarse.front_to_back_db);
  }
  return uncertainty;
}

}  // namespace figures
