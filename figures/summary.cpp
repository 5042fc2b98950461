#include "figures/summary.h"

#include <cstddef>

#include "engine/split.h"
#include "figures/average_gain.h"

namespace figures {

namespace {

// The sweep's points at the frequencies the deck asked for: the engine writes them to five
// digits only.
std::vector<SweepPoint> SweepPoints(const nec::Model& model, const nec::Output& output) {
  std::vector<SweepPoint> points;
  if (!model.sweep) return points;
  const nec::Sweep& sweep = *model.sweep;
  for (int i = 0; i < sweep.count; ++i) {
    const nec::FeedPoint& feed = output.feeds[static_cast<std::size_t>(i)];
    points.push_back(
        {sweep.first_mhz + i * sweep.step_mhz, feed.resistance_ohm, feed.reactance_ohm});
  }
  return points;
}

void AddPatternFigures(const nec::Output& output, bool directional, Summary& summary) {
  summary.maximum = FindMaximum(output.gains);
  if (directional) summary.front_to_back_db = FrontToBack(output.gains, summary.maximum);
  summary.azimuth =
      AzimuthCutAt(output.gains, AzimuthCutElevation(summary.maximum, summary.over_ground));
  summary.elevation = ElevationCut(output.gains, summary.maximum);
  summary.azimuth_beam = HalfPowerBeam(summary.azimuth);
  summary.elevation_beam = HalfPowerBeam(summary.elevation);
}

}  // namespace

SummaryResult Summarize(const nec::Model& model, const nec::Output& output,
                        const SummaryRequest& request) {
  if (!model.pattern) return {std::nullopt, "the model has no pattern"};
  if (static_cast<int>(output.feeds.size()) != engine::FrequencyCount(model)) {
    return {std::nullopt, "the engine reported " + std::to_string(output.feeds.size()) + " of " +
                              std::to_string(engine::FrequencyCount(model)) + " frequencies"};
  }
  if (output.gains.empty()) return {std::nullopt, "the engine's output has no radiation pattern"};
  Summary summary;
  summary.design_mhz = model.pattern->frequency_mhz;
  const nec::FeedPoint& feed = output.feeds.back();
  summary.feed = {summary.design_mhz, feed.resistance_ohm, feed.reactance_ohm};
  summary.reference_ohm = request.reference_ohm;
  summary.swr = StandingWaveRatio(feed.resistance_ohm, feed.reactance_ohm, request.reference_ohm);
  summary.sweep = SweepPoints(model, output);
  summary.resonance = NearestResonance(summary.sweep, summary.design_mhz);
  summary.swr_band = SwrWithin(summary.sweep, request.reference_ohm, 2.0, summary.design_mhz);
  if (request.band_low_mhz && request.band_high_mhz) {
    summary.band_low_mhz = *request.band_low_mhz;
    summary.band_high_mhz = *request.band_high_mhz;
    summary.band = AcrossBand(summary.sweep, request.reference_ohm, *request.band_low_mhz,
                              *request.band_high_mhz);
  }
  summary.over_ground = model.ground.kind != nec::GroundKind::kFree;
  AddPatternFigures(output, request.directional, summary);
  // A real ground takes power that the engine's efficiency leaves out: no test there.
  summary.real_ground = model.ground.kind == nec::GroundKind::kReal;
  if (!summary.real_ground && feed.efficiency_percent) {
    summary.average_gain =
        AverageGainTest(output.gains, *feed.efficiency_percent, summary.over_ground);
  }
  HealthInput health = HealthInputFor(model, output);
  health.sweep = summary.sweep;
  health.average_gain = summary.average_gain;
  // The engine says in its output whether its ground code is the mended one.
  health.engine_ground_mended = request.engine_ground_mended && output.ground_mended;
  summary.health = HealthCheck(health);
  return {std::move(summary), ""};
}

}  // namespace figures
