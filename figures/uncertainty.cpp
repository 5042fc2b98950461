#include "figures/uncertainty.h"

#include <cmath>

namespace figures {

namespace {

double Moved(double fine, double coarse) { return std::abs(fine - coarse); }

}  // namespace

Uncertainty UncertaintyOf(const Summary& fine, const Summary& coarse) {
  Uncertainty uncertainty;
  uncertainty.resistance_ohm = Moved(fine.feed.resistance_ohm, coarse.feed.resistance_ohm);
  uncertainty.reactance_ohm = Moved(fine.feed.reactance_ohm, coarse.feed.reactance_ohm);
  if (fine.resonance && coarse.resonance) {
    uncertainty.resonance_mhz =
        Moved(fine.resonance->frequency_mhz, coarse.resonance->frequency_mhz);
  }
  if (fine.swr_band && coarse.swr_band) {
    const SwrBand& a = *fine.swr_band;
    const SwrBand& b = *coarse.swr_band;
    if (!a.low_open && !b.low_open) uncertainty.swr_low_mhz = Moved(a.low_mhz, b.low_mhz);
    if (!a.high_open && !b.high_open) uncertainty.swr_high_mhz = Moved(a.high_mhz, b.high_mhz);
  }
  uncertainty.gain_db = Moved(fine.maximum.gain_dbi, coarse.maximum.gain_dbi);
  if (fine.front_to_back_db && coarse.front_to_back_db) {
    uncertainty.front_to_back_db = Moved(*fine.front_to_back_db, *coarse.front_to_back_db);
  }
  return uncertainty;
}

}  // namespace figures
