#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/band_points.h"
#include "figures/health.h"
#include "figures/impedance.h"
#include "figures/pattern.h"
#include "nec/model.h"
#include "nec/output.h"

namespace figures {

// What the summary is to weigh the run against: the line the feed is matched to, whether the
// design has a forward direction, and for a design made for a band of frequencies, that band.
struct SummaryRequest {
  double reference_ohm = 50;
  bool directional = false;
  std::optional<double> band_low_mhz;
  std::optional<double> band_high_mhz;
  // Whether the engine's Sommerfeld ground code is the mended one (see HealthInput).
  bool engine_ground_mended = true;
};

// How far each figure of a summary may be off from that of a model cut ever finer: what the same
// figure moves by in a model cut coarser (see UncertaintyOf). A figure that one of the two runs
// lacks has none.
struct Uncertainty {
  double resistance_ohm = 0;
  double reactance_ohm = 0;
  std::optional<double> resonance_mhz;
  std::optional<double> swr_low_mhz;
  std::optional<double> swr_high_mhz;
  double gain_db = 0;
  std::optional<double> front_to_back_db;
};

// What a run of the model says of the antenna at its design frequency (the pattern's) and over
// its sweep.
struct Summary {
  double design_mhz = 0;
  SweepPoint feed;  // at the design frequency
  double swr = 0;   // of that feed on the reference line
  double reference_ohm = 0;
  std::vector<SweepPoint> sweep;
  std::optional<Resonance> resonance;
  std::optional<SwrBand> swr_band;  // SWR at most 2
  std::optional<BandFigures> band;  // over the requested band, when there is one
  double band_low_mhz = 0;
  double band_high_mhz = 0;
  Maximum maximum;
  std::optional<double> front_to_back_db;  // for a directional design
  Cut azimuth;
  Cut elevation;
  std::optional<Beam> azimuth_beam;
  std::optional<Beam> elevation_beam;
  bool over_ground = false;
  bool real_ground = false;
  // The average gain test of the pattern (see AverageGainTest), in free space and over a perfect
  // ground, when the pattern closes.
  std::optional<double> average_gain;
  // The pattern's figures at the band's points, when further runs were asked for them.
  std::vector<BandPoint> band_points;
  // What the health check found wrong with the model or its run; empty when it is sound.
  std::vector<HealthNote> health;
  // Each figure's uncertainty, when a second segmentation was run.
  std::optional<Uncertainty> uncertainty;
};

struct SummaryResult {
  std::optional<Summary> summary;
  std::string error;
};

// The summary of `output`, the whole run of `model` (its sweep's feeds in order, then the
// pattern's feed and gains). The model must have a pattern; an output without its gains, or
// with another number of feeds than the model asks for, gives an error.
SummaryResult Summarize(const nec::Model& model, const nec::Output& output,
                        const SummaryRequest& request);

}  // namespace figures
