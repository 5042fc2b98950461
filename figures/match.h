#pragma once

#include <complex>
#include <optional>
#include <span>
#include <vector>

#include "figures/impedance.h"

namespace figures {

// One part of a matching network as it is met going from the antenna toward the line: in series
// with the feed, or across it (shunt); an inductor or a capacitor, its value in henry or farad
// and its reactance at the frequency it was worked out for.
struct MatchPart {
  enum class Place { kSeries, kShunt };
  enum class Kind { kInductor, kCapacitor };
  Place place = Place::kSeries;
  Kind kind = Kind::kInductor;
  double value = 0;
  double reactance_ohm = 0;
};

// A network's parts in order from the antenna toward the line.
struct MatchNetwork {
  std::vector<MatchPart> parts;
};

// The L-networks that turn `feed` at `frequency_mhz` into a resistance of `line_ohm`. A feed
// resistance above the line's takes the part across the feed first, then one in series; one
// below it, the part in series first, then one across the line. Each way has two solutions, of
// opposite signs; a part whose reactance would be negligible is left out, and a solution the same
// as the other is given once. A matched feed needs no network, and a feed resistance of 0 or less
// cannot be matched: both give none. 100 + j0 on 50 ohm at 14 MHz: across the feed 113.7 pF
// (-j100), then 568.4 nH (+j50) in series; or across the feed 1.137 uH (+j100), then 227.4 pF
// (-j50) in series.
std::vector<MatchNetwork> LNetworks(std::complex<double> feed_ohm, double line_ohm,
                                    double frequency_mhz);

// The impedance the line sees through `network` at `frequency_mhz` when the antenna's is
// `antenna_ohm` there: each part's reactance at that frequency, in series or across in turn.
std::complex<double> ThroughNetwork(const MatchNetwork& network, std::complex<double> antenna_ohm,
                                    double frequency_mhz);

// The characteristic impedance of a quarter-wave line between two resistances: their geometric
// mean, as main menu entry 16 works it out (200 and 50 give 100).
double QuarterWaveImpedance(double load_ohm, double source_ohm);

// A quarter-wave section from the feed's resistance to the line, where the feed is close enough
// to resistive that the section leaves an SWR of at most kQuarterWaveSwr: its characteristic
// impedance, and a quarter of the free-space wavelength at the design frequency (times the
// section's velocity factor, it is the line to cut).
inline constexpr double kQuarterWaveSwr = 1.1;
struct QuarterWaveMatch {
  double section_ohm = 0;
  double quarter_wave_m = 0;
};
std::optional<QuarterWaveMatch> QuarterWave(std::complex<double> feed_ohm, double line_ohm,
                                            double frequency_mhz);

// The impedance at the line's end of a lossless quarter-wave section of `section_ohm`, cut for
// `design_mhz`, at `frequency_mhz` where the antenna's impedance is `antenna_ohm`: at the design
// frequency it is section^2 / antenna.
std::complex<double> ThroughQuarterWave(double section_ohm, double design_mhz,
                                        std::complex<double> antenna_ohm, double frequency_mhz);

// A balun or unun of a standard impedance ratio, antenna side to line side: 4:1 turns 200 ohm at
// the antenna into 50 on the line, 1:4 turns 12.5 into 50.
struct Transformer {
  int antenna_side = 1;
  int line_side = 1;
};
// The standard ratios: 1:1, 1:4, 4:1, 1:9, 9:1, 1:49 and 49:1.
std::span<const Transformer> StandardTransformers();
// The standard ratio that leaves the lowest SWR on the line (the first of two that tie).
Transformer NearestTransformer(std::complex<double> feed_ohm, double line_ohm);
// An ideal transformer's line side: the antenna's impedance over the ratio.
std::complex<double> ThroughTransformer(const Transformer& transformer,
                                        std::complex<double> antenna_ohm);

// Every match of the feed at the design frequency to the line, and the SWR each leaves at every
// point of the sweep: what an analyser at the line's end shows with it in place.
struct MatchedSwr {
  double at_design = 0;         // at the design frequency
  std::vector<double> sweep;    // one for each sweep point
  std::optional<SwrBand> band;  // where it is at most 2
};
struct Match {
  double line_ohm = 0;
  double frequency_mhz = 0;
  SweepPoint feed;  // at the design frequency
  std::vector<MatchNetwork> networks;
  std::vector<MatchedSwr> network_swr;  // one for each network
  std::optional<QuarterWaveMatch> quarter_wave;
  MatchedSwr quarter_wave_swr;  // empty without a quarter-wave section
  Transformer transformer;
  MatchedSwr transformer_swr;
};
Match MatchFeed(const SweepPoint& feed, std::span<const SweepPoint> sweep, double line_ohm);

}  // namespace figures
