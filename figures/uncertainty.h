#pragma once

#include <optional>
#include <vector>

#include "figures/pattern.h"
#include "figures/summary.h"
#include "nec/model.h"
#include "nec/output.h"

namespace figures {

// A model of at most this many segments has its figures checked against the same model with
// every segment cut in three (nec::Tripled), at the design frequency and at each crossing of its
// sweep: a tripled solution takes 9 to 27 times one of the model's own, which the sweep's
// frequencies and the processors it leaves idle pay for up to about this size. A larger one (a
// long rhombic) is checked against the model cut at kSecondSegmentation over the whole sweep.
inline constexpr int kMostSegmentsTripled = 500;

// The segments of a model: its wires', or a deck's as its cards make them.
int ModelSegments(const nec::Model& model);

// `model` with every segment cut in three, where it is checked so (see kMostSegmentsTripled): a
// design by nec::Tripled, a deck read from elsewhere by its cards (nec::TripledDeck), none where
// they cannot be cut soundly (surface patches, cards it does not know) or it is too large.
std::optional<nec::Model> TripledModel(const nec::Model& model);

// A figure of a model converges about in step with its segments' length (f = f0 + c h), so
// tripling them moves it by about two thirds of how far it is from a converged one: the
// uncertainty is this many times what tripling moved.
inline constexpr double kTripledMoveToConverged = 1.5;

// The second segmentation of a model too large to triple is this many times as fine as the
// model's own: segments about twice as long, which costs about a quarter of the model's time to
// fill and an eighth to solve.
inline constexpr double kSecondSegmentation = 0.5;

// The model's runs thinned for a second solution: every other frequency of its sweep (from the
// first) and every other direction of its pattern each way (from the first). ThinnedOutput takes
// from a run of `model` what a run of ThinnedRun(model) would have given.
nec::Model ThinnedRun(nec::Model model);
nec::Output ThinnedOutput(const nec::Model& model, const nec::Output& output);

// The uncertainty of the figures of `fine` from `coarse`, the same model cut at
// kSecondSegmentation, both summarised from their first runs alone (before any refinement, so
// that the two share the sampling of their sweeps and patterns): how far each figure moved
// between them. The engine's figures converge about in step with the segments' length
// (f = f0 + c h), so that is about how far the model's figure is from a converged one, and
// tripling the segments moves it by about two thirds of that (0.5 to 1.3 times it over the
// designs); pieces of one segment, which no coarser cut can show, move with tripling alone. A
// resonance or an SWR-2 edge that one of the two runs lacks (or that is the sweep's end) has
// none.
Uncertainty UncertaintyOf(const Summary& fine, const Summary& coarse);

// How the tripled model is run beside the model (see TripledModel).
enum class TripledRun {
  // A model whose tripled solution is quick (kSpotSegments): at the design frequency, on every
  // fourth direction of the pattern each way (CheckGrid), beside the whole sweep, and at each
  // crossing of the sweep with the crossings' first round.
  kAfterSweep,
  // Over a real ground, where each frequency is a run of its own and filling the matrix takes
  // most of the time: the sweep in two turns (SplitTurns), and with the second the tripled model
  // at the design frequency on a cut through the first turn's maximum (CheckCut) and at each
  // crossing the first turn shows.
  kInTurns,
  // Elsewhere, where the tripled matrix takes longer to solve than the sweep's share of a
  // processor: at the design frequency, as kAfterSweep, with the crossings near it (within
  // kNearDesign) weighed by the feed's move there, which tells them nearly as well a few per
  // cent from it; a crossing farther off is checked with the crossings' first round.
  kAtDesign,
};
// The tripled models of at most this many segments are quick enough to check every crossing.
inline constexpr int kSpotSegments = 400;
TripledRun TripledRunOf(const nec::Model& model);

// The cut of `pattern` the tripled model is run on with the crossings: at the elevation of
// `maximum` (the model's own, from the sweep's first turn), every other azimuth of the
// pattern's from its first.
nec::Pattern CheckCut(const nec::Pattern& pattern, const Maximum& maximum);
// Every fourth direction of `pattern` each way, from its first.
nec::Pattern CheckGrid(const nec::Pattern& pattern);
// The tripled model's run at the design frequency: its pattern alone, on `pattern`.
nec::Model TripledAtDesign(nec::Model tripled, const nec::Pattern& pattern);

// The crossings of `summary`'s sweep: its resonance, the low and the high edge of its SWR-2 band,
// those it has (an edge at the sweep's end is none).
struct CrossingFrequencies {
  std::optional<double> resonance_mhz;
  std::optional<double> swr_low_mhz;
  std::optional<double> swr_high_mhz;
};
CrossingFrequencies CrossingsOf(const Summary& summary);
// The crossings of `rough`, a summary of the sweep sampled every `substeps`-th frequency, from its
// impedance drawn straight between its points at the frequencies between them: R and X run
// smoother than the SWR, whose edge a straight line between two far points misses.
CrossingFrequencies RoughCrossings(const Summary& rough, int substeps);
// A crossing within this share of the design frequency of it is near it (see kAtDesign).
inline constexpr double kNearDesign = 0.05;
// The crossings of `summary` that are not near its design frequency.
CrossingFrequencies FarCrossings(const Summary& summary);
// `model` run for its feed alone at `frequency_mhz`, and with `above`, kSpotStep above it too.
nec::Model FeedSpot(nec::Model model, double frequency_mhz, bool above = false);

// The feed of the model and of the tripled one at one frequency, and where it was run, the
// model's a little above it (kSpotStep), for the slope of its curve there.
struct SpotPair {
  SweepPoint model;
  SweepPoint tripled;
  std::optional<SweepPoint> model_above = std::nullopt;
};
// How far above a spot's frequency, as a share of it, the model's slope is taken.
inline constexpr double kSpotStep = 0.001;
// The pairs at the crossings, where they were run.
struct CrossingSpots {
  std::optional<SpotPair> resonance;
  std::optional<SpotPair> swr_low;
  std::optional<SpotPair> swr_high;
};

// The uncertainty of `summary`'s figures (the model's whole first run, before any refinement)
// from the tripled model's runs, kTripledMoveToConverged times what each figure moved: the feed
// at the design frequency (`at_design`, its run on `pattern`); the gain and front-to-back on
// those directions, against the model's own `gains` in them; a crossing by how far its
// frequency moves, the difference in reactance (resonance) or SWR (an edge) at it over that
// figure's slope: with its own spot where it has one, the slope of the model's curve there (from
// the spot's two frequencies, else from the sweep's points about it), and the design frequency's
// otherwise. A crossing without a slope there has none.
Uncertainty UncertaintyFromTripled(const Summary& summary, const std::vector<nec::GainPoint>& gains,
                                   const nec::Pattern& pattern, const nec::Output& at_design,
                                   const CrossingSpots& spots);

}  // namespace figures
