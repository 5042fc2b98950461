#include "figures/uncertainty.h"

#include <cmath>
#include <cstddef>

namespace figures {

namespace {

double Moved(double fine, double coarse) { return std::abs(fine - coarse); }

// Whether `value` is `first` plus an even number of `step`s.
bool OnEvenStep(double value, double first, double step) {
  if (step == 0) return true;
  const double steps = (value - first) / step;
  const double nearest = std::round(steps);
  return std::abs(steps - nearest) < 1e-6 && std::fmod(nearest, 2.0) == 0;
}

}  // namespace

nec::Model ThinnedRun(nec::Model model) {
  if (model.sweep) {
    nec::Sweep& sweep = *model.sweep;
    sweep.count = (sweep.count + 1) / 2;
    sweep.step_mhz *= 2;
  }
  if (model.pattern) {
    nec::Pattern& pattern = *model.pattern;
    pattern.theta_count = (pattern.theta_count + 1) / 2;
    pattern.phi_count = (pattern.phi_count + 1) / 2;
    pattern.theta_step_degrees *= 2;
    pattern.phi_step_degrees *= 2;
  }
  return model;
}

nec::Output ThinnedOutput(const nec::Model& model, const nec::Output& output) {
  nec::Output thinned;
  thinned.wires = output.wires;
  thinned.segments = output.segments;
  thinned.pattern_frequency_mhz = output.pattern_frequency_mhz;
  const std::size_t sweep = model.sweep ? static_cast<std::size_t>(model.sweep->count) : 0;
  for (std::size_t i = 0; i < output.feeds.size(); ++i) {
    if (i >= sweep || i % 2 == 0) thinned.feeds.push_back(output.feeds[i]);
  }
  if (!model.pattern) return thinned;
  const nec::Pattern& pattern = *model.pattern;
  for (const nec::GainPoint& gain : output.gains) {
    if (OnEvenStep(gain.theta_degrees, pattern.theta_first_degrees, pattern.theta_step_degrees) &&
        OnEvenStep(gain.phi_degrees, pattern.phi_first_degrees, pattern.phi_step_degrees)) {
      thinned.gains.push_back(gain);
    }
  }
  return thinned;
}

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
