#include "plots/json_report.h"

#include <string>

#include "figures/band_range.h"
#include "figures/impedance.h"
#include "plots/report.h"

namespace plots {

namespace {

Json Point(const figures::SweepPoint& point, double reference_ohm) {
  return Json::Object()
      .Set("frequency_mhz", point.frequency_mhz)
      .Set("r_ohm", point.resistance_ohm)
      .Set("x_ohm", point.reactance_ohm)
      .Set("swr",
           figures::StandingWaveRatio(point.resistance_ohm, point.reactance_ohm, reference_ohm));
}

Json Band(const std::optional<figures::SwrBand>& band) {
  if (!band) return {};
  return Json::Object()
      .Set("low_mhz", band->low_mhz)
      .Set("high_mhz", band->high_mhz)
      .Set("low_at_sweep_end", band->low_open)
      .Set("high_at_sweep_end", band->high_open);
}

Json AcrossBand(const figures::Summary& summary) {
  const std::optional<figures::BandFigures> range = figures::BandRange(summary);
  if (!range) return {};
  const figures::BandFigures& band = *range;
  return Json::Object()
      .Set("low_mhz", summary.band_low_mhz)
      .Set("high_mhz", summary.band_high_mhz)
      .Set("swr_lowest", band.swr.lowest)
      .Set("swr_highest", band.swr.highest)
      .Set("r_ohm_lowest", band.resistance_ohm.lowest)
      .Set("r_ohm_highest", band.resistance_ohm.highest)
      .Set("x_ohm_lowest", band.reactance_ohm.lowest)
      .Set("x_ohm_highest", band.reactance_ohm.highest);
}

Json Beam(const std::optional<figures::Beam>& beam, bool elevation) {
  if (!beam) return {};
  const auto angle = [elevation](double degrees) {
    return elevation ? CutAngleAsElevation(degrees) : degrees;
  };
  return Json::Object()
      .Set("width_deg", beam->width_degrees)
      .Set("from_deg", angle(beam->low_degrees))
      .Set("to_deg", angle(beam->high_degrees));
}

Json SwrJson(Json object, const figures::MatchedSwr& swr) {
  Json sweep = Json::Array();
  for (const double value : swr.sweep) sweep.Push(value);
  return object.Set("swr", swr.at_design)
      .Set("sweep_swr", std::move(sweep))
      .Set("swr2_band", Band(swr.band));
}

Json Network(const figures::MatchNetwork& network, const figures::MatchedSwr& swr) {
  Json elements = Json::Array();
  for (const figures::MatchPart& part : network.parts) {
    elements.Push(
        Json::Object()
            .Set("place", part.place == figures::MatchPart::Place::kSeries ? "series" : "shunt")
            .Set("part", part.kind == figures::MatchPart::Kind::kInductor ? "L" : "C")
            .Set("value", part.value)
            .Set("reactance_ohm", part.reactance_ohm));
  }
  return SwrJson(Json::Object().Set("elements", std::move(elements)), swr);
}

}  // namespace

void AddSummary(Json& document, const figures::Summary& summary) {
  const std::optional<figures::Uncertainty>& u = summary.uncertainty;
  Json feed = Point(summary.feed, summary.reference_ohm);
  feed.Set("z0_ohm", summary.reference_ohm);
  if (u) {
    feed.Set("r_uncertainty_ohm", u->resistance_ohm);
    feed.Set("x_uncertainty_ohm", u->reactance_ohm);
  }
  document.Set("feed", std::move(feed));
  Json sweep = Json::Array();
  for (const figures::SweepPoint& point : summary.sweep) {
    sweep.Push(Point(point, summary.reference_ohm));
  }
  document.Set("sweep", std::move(sweep));
  Json resonance;
  if (summary.resonance) {
    resonance = Json::Object()
                    .Set("frequency_mhz", summary.resonance->frequency_mhz)
                    .Set("r_ohm", summary.resonance->resistance_ohm);
    if (u && u->resonance_mhz) resonance.Set("frequency_uncertainty_mhz", *u->resonance_mhz);
  }
  document.Set("resonance", std::move(resonance));
  Json swr_band = Band(summary.swr_band);
  if (summary.swr_band && u) {
    if (u->swr_low_mhz) swr_band.Set("low_uncertainty_mhz", *u->swr_low_mhz);
    if (u->swr_high_mhz) swr_band.Set("high_uncertainty_mhz", *u->swr_high_mhz);
  }
  document.Set("swr2_band", std::move(swr_band));
  document.Set("across_band", AcrossBand(summary));
  const figures::Maximum& maximum = summary.maximum;
  Json gain = Json::Object()
                  .Set("dbi", maximum.gain_dbi)
                  .Set("azimuth_deg", maximum.direction.azimuth_degrees)
                  .Set("elevation_deg", maximum.direction.elevation_degrees);
  if (u) gain.Set("uncertainty_db", u->gain_db);
  document.Set("gain", std::move(gain));
  document.Set("front_to_back_db", Json::Maybe(summary.front_to_back_db));
  if (summary.front_to_back_db && u && u->front_to_back_db) {
    document.Set("front_to_back_uncertainty_db", *u->front_to_back_db);
  }
  document.Set("beamwidth", Json::Object()
                                .Set("azimuth", Beam(summary.azimuth_beam, false))
                                .Set("elevation", Beam(summary.elevation_beam, true)));
  document.Set("average_gain_test", Json::Maybe(summary.average_gain));
  Json health = Json::Array();
  for (const figures::HealthNote& note : summary.health) {
    health.Push(Json::Object().Set("code", note.code).Set("message", note.message));
  }
  document.Set("health", std::move(health));
}

Json MatchJson(const figures::Match& match) {
  Json networks = Json::Array();
  for (std::size_t i = 0; i < match.networks.size(); ++i) {
    networks.Push(Network(match.networks[i], match.network_swr[i]));
  }
  Json quarter_wave;
  if (match.quarter_wave) {
    quarter_wave = SwrJson(Json::Object()
                               .Set("impedance_ohm", match.quarter_wave->section_ohm)
                               .Set("quarter_wave_m", match.quarter_wave->quarter_wave_m),
                           match.quarter_wave_swr);
  }
  const figures::Transformer& transformer = match.transformer;
  Json ratio = SwrJson(Json::Object()
                           .Set("ratio", std::to_string(transformer.antenna_side) + ":" +
                                             std::to_string(transformer.line_side))
                           .Set("antenna_side", transformer.antenna_side)
                           .Set("line_side", transformer.line_side),
                       match.transformer_swr);
  return Json::Object()
      .Set("z0_ohm", match.line_ohm)
      .Set("frequency_mhz", match.frequency_mhz)
      .Set("networks", std::move(networks))
      .Set("quarter_wave", std::move(quarter_wave))
      .Set("transformer", std::move(ratio));
}

Json MeasuredJson(const figures::MeasuredFigures& measured) {
  return Json::Object()
      .Set("points", static_cast<int>(measured.points))
      .Set("resonance_mhz", measured.resonance ? Json(measured.resonance->frequency_mhz) : Json())
      .Set("resonance_r_ohm",
           measured.resonance ? Json(measured.resonance->resistance_ohm) : Json())
      .Set("min_swr", measured.lowest_swr)
      .Set("min_swr_mhz", measured.lowest_swr_mhz)
      .Set("swr2_band", Band(measured.swr_band))
      .Set("length_factor", measured.length_factor ? Json(*measured.length_factor) : Json());
}

}  // namespace plots
