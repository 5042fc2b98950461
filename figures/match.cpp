#include "figures/match.h"

#include <cmath>
#include <numbers>

namespace figures {

namespace {

// A part whose reactance is more than this many times the line's impedance away from 0 (or, in
// series, less than this fraction of it) changes the match by less than a builder can tell.
constexpr double kNegligible = 1e-6;

double AngularFrequency(double frequency_mhz) { return 2 * std::numbers::pi * frequency_mhz * 1e6; }

// The part of a given reactance at `omega`: an inductor for a positive one, else a capacitor.
MatchPart Part(MatchPart::Place place, double reactance_ohm, double omega) {
  if (reactance_ohm > 0) {
    return {place, MatchPart::Kind::kInductor, reactance_ohm / omega, reactance_ohm};
  }
  return {place, MatchPart::Kind::kCapacitor, -1 / (omega * reactance_ohm), reactance_ohm};
}

double ReactanceAt(const MatchPart& part, double frequency_mhz) {
  const double omega = AngularFrequency(frequency_mhz);
  return part.kind == MatchPart::Kind::kInductor ? omega * part.value : -1 / (omega * part.value);
}

// The part across the feed first, then one in series: the shunt susceptance brings the
// conductance's impedance to the line's, the series reactance cancels what is left. `sign` picks
// one of the two solutions.
MatchNetwork ShuntFirst(std::complex<double> feed_ohm, double line_ohm, double omega, int sign) {
  const std::complex<double> admittance = 1.0 / feed_ohm;
  const double g = admittance.real();
  const double total_susceptance = sign * std::sqrt(std::max(g / line_ohm - g * g, 0.0));
  const double shunt_susceptance = total_susceptance - admittance.imag();
  const double series_ohm = total_susceptance * line_ohm / g;
  MatchNetwork network;
  if (std::abs(shunt_susceptance) * line_ohm > kNegligible) {
    network.parts.push_back(Part(MatchPart::Place::kShunt, -1 / shunt_susceptance, omega));
  }
  if (std::abs(series_ohm) > kNegligible * line_ohm) {
    network.parts.push_back(Part(MatchPart::Place::kSeries, series_ohm, omega));
  }
  return network;
}

// The part in series first, then one across the line: the series reactance brings the
// admittance's conductance to the line's, the shunt susceptance cancels what is left.
MatchNetwork SeriesFirst(std::complex<double> feed_ohm, double line_ohm, double omega, int sign) {
  const double r = feed_ohm.real();
  const double total_ohm = sign * std::sqrt(std::max(r * (line_ohm - r), 0.0));
  const double series_ohm = total_ohm - feed_ohm.imag();
  const double shunt_susceptance = total_ohm / (r * line_ohm);
  MatchNetwork network;
  if (std::abs(series_ohm) > kNegligible * line_ohm) {
    network.parts.push_back(Part(MatchPart::Place::kSeries, series_ohm, omega));
  }
  if (std::abs(shunt_susceptance) * line_ohm > kNegligible) {
    network.parts.push_back(Part(MatchPart::Place::kShunt, -1 / shunt_susceptance, omega));
  }
  return network;
}

bool SameNetwork(const MatchNetwork& a, const MatchNetwork& b) {
  if (a.parts.size() != b.parts.size()) return false;
  for (std::size_t i = 0; i < a.parts.size(); ++i) {
    if (a.parts[i].place != b.parts[i].place || a.parts[i].kind != b.parts[i].kind ||
        std::abs(a.parts[i].value - b.parts[i].value) > 1e-9 * std::abs(a.parts[i].value)) {
      return false;
    }
  }
  return true;
}

// The SWR on the line at each sweep point, and where it is at most 2, when the line sees
// `through` (the antenna's impedance and the frequency in, the line's impedance out).
template <class Through>
MatchedSwr SwrOver(const SweepPoint& feed, std::span<const SweepPoint> sweep, double line_ohm,
                   Through through) {
  const auto seen_at = [&](const SweepPoint& point) {
    const std::complex<double> z = through(
        std::complex<double>(point.resistance_ohm, point.reactance_ohm), point.frequency_mhz);
    return SweepPoint{point.frequency_mhz, z.real(), z.imag()};
  };
  const auto swr = [&](const SweepPoint& seen) {
    return StandingWaveRatio(seen.resistance_ohm, seen.reactance_ohm, line_ohm);
  };
  MatchedSwr matched;
  matched.at_design = swr(seen_at(feed));
  std::vector<SweepPoint> seen;
  for (const SweepPoint& point : sweep) {
    seen.push_back(seen_at(point));
    matched.sweep.push_back(swr(seen.back()));
  }
  matched.band = SwrWithin(seen, line_ohm, 2.0, feed.frequency_mhz);
  return matched;
}

}  // namespace

std::vector<MatchNetwork> LNetworks(std::complex<double> feed_ohm, double line_ohm,
                                    double frequency_mhz) {
  std::vector<MatchNetwork> networks;
  if (!(feed_ohm.real() > 0) || !(line_ohm > 0)) return networks;
  const double omega = AngularFrequency(frequency_mhz);
  for (const int sign : {1, -1}) {
    MatchNetwork network = feed_ohm.real() > line_ohm
                               ? ShuntFirst(feed_ohm, line_ohm, omega, sign)
                               : SeriesFirst(feed_ohm, line_ohm, omega, sign);
    if (network.parts.empty()) continue;
    if (!networks.empty() && SameNetwork(networks.front(), network)) continue;
    networks.push_back(std::move(network));
  }
  return networks;
}

std::complex<double> ThroughNetwork(const MatchNetwork& network, std::complex<double> antenna_ohm,
                                    double frequency_mhz) {
  std::complex<double> z = antenna_ohm;
  for (const MatchPart& part : network.parts) {
    const std::complex<double> part_ohm(0, ReactanceAt(part, frequency_mhz));
    z = part.place == MatchPart::Place::kSeries ? z + part_ohm : 1.0 / (1.0 / z + 1.0 / part_ohm);
  }
  return z;
}

double QuarterWaveImpedance(double load_ohm, double source_ohm) {
  return std::sqrt(load_ohm * source_ohm);
}

std::optional<QuarterWaveMatch> QuarterWave(std::complex<double> feed_ohm, double line_ohm,
                                            double frequency_mhz) {
  if (!(feed_ohm.real() > 0)) return std::nullopt;
  const double section_ohm = QuarterWaveImpedance(feed_ohm.real(), line_ohm);
  const std::complex<double> seen = section_ohm * section_ohm / feed_ohm;
  if (!(StandingWaveRatio(seen.real(), seen.imag(), line_ohm) <= kQuarterWaveSwr)) {
    return std::nullopt;
  }
  return QuarterWaveMatch{section_ohm, 299.792458 / frequency_mhz / 4};
}

std::complex<double> ThroughQuarterWave(double section_ohm, double design_mhz,
                                        std::complex<double> antenna_ohm, double frequency_mhz) {
  // The section is a quarter wave at the design frequency, so its electrical length scales with
  // the frequency; Z = Zt (Za + j Zt tan bl) / (Zt + j Za tan bl), in the form that stays finite
  // where tan bl does not.
  const double length_radians = std::numbers::pi / 2 * frequency_mhz / design_mhz;
  const std::complex<double> j(0, 1);
  const double c = std::cos(length_radians);
  const double s = std::sin(length_radians);
  return section_ohm * (antenna_ohm * c + j * section_ohm * s) /
         (section_ohm * c + j * antenna_ohm * s);
}

std::span<const Transformer> StandardTransformers() {
  static constexpr Transformer kRatios[] = {{1, 1}, {1, 4},  {4, 1}, {1, 9},
                                            {9, 1}, {1, 49}, {49, 1}};
  return kRatios;
}

std::complex<double> ThroughTransformer(const Transformer& transformer,
                                        std::complex<double> antenna_ohm) {
  return antenna_ohm * static_cast<double>(transformer.line_side) /
         static_cast<double>(transformer.antenna_side);
}

Transformer NearestTransformer(std::complex<double> feed_ohm, double line_ohm) {
  Transformer best = StandardTransformers().front();
  double best_swr = 0;
  bool first = true;
  for (const Transformer& transformer : StandardTransformers()) {
    const std::complex<double> seen = ThroughTransformer(transformer, feed_ohm);
    const double swr = StandingWaveRatio(seen.real(), seen.imag(), line_ohm);
    if (first || swr < best_swr) {
      best = transformer;
      best_swr = swr;
      first = false;
    }
  }
  return best;
}

Match MatchFeed(const SweepPoint& feed, std::span<const SweepPoint> sweep, double line_ohm) {
  const std::complex<double> feed_ohm(feed.resistance_ohm, feed.reactance_ohm);
  const double design_mhz = feed.frequency_mhz;
  Match match;
  match.line_ohm = line_ohm;
  match.frequency_mhz = design_mhz;
  match.feed = feed;
  match.networks = LNetworks(feed_ohm, line_ohm, design_mhz);
  for (const MatchNetwork& network : match.networks) {
    match.network_swr.push_back(
        SwrOver(feed, sweep, line_ohm, [&](std::complex<double> z, double frequency_mhz) {
          return ThroughNetwork(network, z, frequency_mhz);
        }));
  }
  match.quarter_wave = QuarterWave(feed_ohm, line_ohm, design_mhz);
  if (match.quarter_wave) {
    const double section_ohm = match.quarter_wave->section_ohm;
    match.quarter_wave_swr =
        SwrOver(feed, sweep, line_ohm, [&](std::complex<double> z, double frequency_mhz) {
          return ThroughQuarterWave(section_ohm, design_mhz, z, frequency_mhz);
        });
  }
  match.transformer = NearestTransformer(feed_ohm, line_ohm);
  match.transformer_swr = SwrOver(feed, sweep, line_ohm, [&](std::complex<double> z, double) {
    return ThroughTransformer(match.transformer, z);
  });
  return match;
}

}  // namespace figures
