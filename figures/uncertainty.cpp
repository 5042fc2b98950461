#include "figures/uncertainty.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "figures/impedance.h"
#include "figures/pattern.h"
#include "nec/deck_tripled.h"
#include "nec/resegment.h"

namespace figures {

namespace {

double Moved(double fine, double coarse) { return std::abs(fine - coarse); }

// Whether `value` is one of `count` angles from `first` every `step`.
bool OnGrid(double value, double first, double step, int count) {
  if (count <= 1 || step == 0) return std::abs(value - first) < 1e-6;
  const double steps = (value - first) / step;
  const double nearest = std::round(steps);
  return std::abs(steps - nearest) < 1e-6 && nearest >= 0 && nearest < count;
}

// The gains of `gains` in the directions of `pattern`.
std::vector<nec::GainPoint> OnPattern(const std::vector<nec::GainPoint>& gains,
                                      const nec::Pattern& pattern) {
  std::vector<nec::GainPoint> on;
  for (const nec::GainPoint& gain : gains) {
    if (OnGrid(gain.theta_degrees, pattern.theta_first_degrees, pattern.theta_step_degrees,
               pattern.theta_count) &&
        OnGrid(gain.phi_degrees, pattern.phi_first_degrees, pattern.phi_step_degrees,
               pattern.phi_count)) {
      on.push_back(gain);
    }
  }
  return on;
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
  if (model.pattern) thinned.gains = OnPattern(output.gains, *ThinnedRun(model).pattern);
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

int ModelSegments(const nec::Model& model) {
  if (model.deck) return model.deck->segments;
  int segments = 0;
  for (const nec::Wire& wire : model.wires) segments += wire.segments;
  return segments;
}

std::optional<nec::Model> TripledModel(const nec::Model& model) {
  if (ModelSegments(model) > kMostSegmentsTripled) return std::nullopt;
  if (!model.deck) return nec::Tripled(model);
  std::optional<nec::DeckCards> cards = nec::TripledDeck(*model.deck);
  if (!cards) return std::nullopt;
  nec::Model tripled = model;
  tripled.deck = std::move(*cards);
  return tripled;
}

TripledRun TripledRunOf(const nec::Model& model) {
  if (3 * ModelSegments(model) <= kSpotSegments) return TripledRun::kAfterSweep;
  return model.ground.kind == nec::GroundKind::kReal ? TripledRun::kInTurns : TripledRun::kAtDesign;
}

nec::Pattern CheckCut(const nec::Pattern& pattern, const Maximum& maximum) {
  nec::Model run;
  run.pattern = pattern;
  nec::Pattern cut = *ThinnedRun(std::move(run)).pattern;
  cut.theta_first_degrees = 90.0 - maximum.direction.elevation_degrees;
  cut.theta_count = 1;
  cut.theta_step_degrees = 0;
  return cut;
}

nec::Pattern CheckGrid(const nec::Pattern& pattern) {
  nec::Model run;
  run.pattern = pattern;
  return *ThinnedRun(ThinnedRun(std::move(run))).pattern;
}

nec::Model TripledAtDesign(nec::Model tripled, const nec::Pattern& pattern) {
  tripled.sweep.reset();
  tripled.pattern = pattern;
  return tripled;
}

CrossingFrequencies CrossingsOf(const Summary& summary) {
  CrossingFrequencies crossings;
  if (summary.resonance) crossings.resonance_mhz = summary.resonance->frequency_mhz;
  if (summary.swr_band) {
    if (!summary.swr_band->low_open) crossings.swr_low_mhz = summary.swr_band->low_mhz;
    if (!summary.swr_band->high_open) crossings.swr_high_mhz = summary.swr_band->high_mhz;
  }
  return crossings;
}

CrossingFrequencies RoughCrossings(const Summary& rough, int substeps) {
  std::vector<SweepPoint> drawn;
  for (std::size_t i = 0; i < rough.sweep.size(); ++i) {
    const SweepPoint& a = rough.sweep[i];
    drawn.push_back(a);
    if (i + 1 == rough.sweep.size()) break;
    const SweepPoint& b = rough.sweep[i + 1];
    for (int k = 1; k < substeps; ++k) {
      const double t = static_cast<double>(k) / substeps;
      drawn.push_back({a.frequency_mhz + t * (b.frequency_mhz - a.frequency_mhz),
                       a.resistance_ohm + t * (b.resistance_ohm - a.resistance_ohm),
                       a.reactance_ohm + t * (b.reactance_ohm - a.reactance_ohm)});
    }
  }
  Summary drawn_summary = rough;
  drawn_summary.sweep = drawn;
  drawn_summary.resonance = NearestResonance(drawn, rough.design_mhz);
  drawn_summary.swr_band = SwrWithin(drawn, rough.reference_ohm, 2.0, rough.design_mhz);
  return CrossingsOf(drawn_summary);
}

CrossingFrequencies FarCrossings(const Summary& summary) {
  CrossingFrequencies far = CrossingsOf(summary);
  for (std::optional<double>* mhz : {&far.resonance_mhz, &far.swr_low_mhz, &far.swr_high_mhz}) {
    if (*mhz && std::abs(**mhz - summary.design_mhz) <= kNearDesign * summary.design_mhz) {
      mhz->reset();
    }
  }
  return far;
}

nec::Model FeedSpot(nec::Model model, double frequency_mhz, bool above) {
  model.sweep = above ? nec::Sweep{frequency_mhz, kSpotStep * frequency_mhz, 2}
                      : nec::Sweep{frequency_mhz, 0, 1};
  model.pattern.reset();
  return model;
}

namespace {

// How far a crossing of `figure` (the reactance, or the SWR) moves when the figure moves from the
// spot's model to its tripled one at `mhz`: that difference over the figure's slope at `mhz`,
// from the sweep's points about it (and the spot's own, where it lies between them, through
// which the slope is the parabola's: a parallel resonance's reactance turns sharply between two
// points). A spot a little off the crossing tells how far the figure's curve moves there, which
// is about how far the crossing moves. None where no two points hold `mhz` or the slope is flat.
template <typename Figure>
std::optional<double> CrossingMoved(const std::vector<SweepPoint>& sweep, double mhz,
                                    const SpotPair& spot, Figure figure) {
  for (std::size_t i = 0; i + 1 < sweep.size(); ++i) {
    const SweepPoint& a = sweep[i];
    const SweepPoint& b = sweep[i + 1];
    if (mhz < a.frequency_mhz || mhz > b.frequency_mhz) continue;
    const double xa = a.frequency_mhz;
    const double xb = b.frequency_mhz;
    double slope = (figure(b) - figure(a)) / (xb - xa);
    const double xm = spot.model.frequency_mhz;
    if (spot.model_above) {
      slope =
          (figure(*spot.model_above) - figure(spot.model)) / (spot.model_above->frequency_mhz - xm);
    } else if (xm > xa && xm < xb) {
      // The derivative at xm of the parabola through the three points.
      const double ya = figure(a);
      const double ym = figure(spot.model);
      const double yb = figure(b);
      slope = ya * (xm - xb) / ((xa - xm) * (xa - xb)) +
              ym * (2 * xm - xa - xb) / ((xm - xa) * (xm - xb)) +
              yb * (xm - xa) / ((xb - xa) * (xb - xm));
    }
    if (slope == 0 || !std::isfinite(slope)) return std::nullopt;
    return std::abs((figure(spot.tripled) - figure(spot.model)) / slope);
  }
  return std::nullopt;
}

}  // namespace

Uncertainty UncertaintyFromTripled(const Summary& summary, const std::vector<nec::GainPoint>& gains,
                                   const nec::Pattern& pattern, const nec::Output& at_design,
                                   const CrossingSpots& spots) {
  constexpr double kScale = kTripledMoveToConverged;
  Uncertainty uncertainty;
  if (at_design.feeds.empty()) return uncertainty;
  const nec::FeedPoint& feed = at_design.feeds.back();
  const SpotPair design{summary.feed,
                        {summary.design_mhz, feed.resistance_ohm, feed.reactance_ohm}};
  uncertainty.resistance_ohm = kScale * Moved(design.model.resistance_ohm, feed.resistance_ohm);
  uncertainty.reactance_ohm = kScale * Moved(design.model.reactance_ohm, feed.reactance_ohm);
  const std::vector<nec::GainPoint> own = OnPattern(gains, pattern);
  if (!own.empty() && !at_design.gains.empty()) {
    const Maximum model = FindMaximum(own);
    const Maximum tripled = FindMaximum(at_design.gains);
    uncertainty.gain_db = kScale * Moved(model.gain_dbi, tripled.gain_dbi);
    if (summary.front_to_back_db) {
      const std::optional<double> a = FrontToBack(own, model);
      const std::optional<double> b = FrontToBack(at_design.gains, tripled);
      if (a && b) uncertainty.front_to_back_db = kScale * Moved(*a, *b);
    }
  }
  const CrossingFrequencies crossings = CrossingsOf(summary);
  const double z0 = summary.reference_ohm;
  const auto reactance = [](const SweepPoint& p) { return p.reactance_ohm; };
  const auto swr = [z0](const SweepPoint& p) {
    return StandingWaveRatio(p.resistance_ohm, p.reactance_ohm, z0);
  };
  const auto moved = [&](const std::optional<double>& mhz, const std::optional<SpotPair>& spot,
                         auto figure) -> std::optional<double> {
    if (!mhz) return std::nullopt;
    const std::optional<double> by =
        spot ? CrossingMoved(summary.sweep, spot->model.frequency_mhz, *spot, figure)
             : CrossingMoved(summary.sweep, *mhz, design, figure);
    if (!by) return std::nullopt;
    return kScale * *by;
  };
  uncertainty.resonance_mhz = moved(crossings.resonance_mhz, spots.resonance, reactance);
  uncertainty.swr_low_mhz = moved(crossings.swr_low_mhz, spots.swr_low, swr);
  uncertainty.swr_high_mhz = moved(crossings.swr_high_mhz, spots.swr_high, swr);
  return uncertainty;
}

}  // namespace figures
