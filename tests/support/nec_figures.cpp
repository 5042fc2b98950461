#include "tests/support/nec_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>

namespace testing_support {

std::vector<double> Resonances(std::span<const nec::FeedPoint> feeds) {
  std::vector<double> resonances;
  for (std::size_t i = 1; i < feeds.size(); ++i) {
    const nec::FeedPoint& below = feeds[i - 1];
    const nec::FeedPoint& above = feeds[i];
    if ((below.reactance_ohm < 0) == (above.reactance_ohm < 0)) continue;
    const double share = below.reactance_ohm / (below.reactance_ohm - above.reactance_ohm);
    resonances.push_back(below.frequency_mhz + share * (above.frequency_mhz - below.frequency_mhz));
  }
  return resonances;
}

double Swr(double resistance_ohm, double reactance_ohm, double reference_ohm) {
  const std::complex<double> z(resistance_ohm, reactance_ohm);
  const double reflection = std::abs((z - reference_ohm) / (z + reference_ohm));
  return (1 + reflection) / (1 - reflection);
}

nec::GainPoint Strongest(std::span<const nec::GainPoint> gains) {
  nec::GainPoint strongest{.total_dbi = -1e9};
  for (const nec::GainPoint& gain : gains) {
    if (gain.total_dbi > strongest.total_dbi) strongest = gain;
  }
  return strongest;
}

double GainAt(std::span<const nec::GainPoint> gains, double theta_degrees, double phi_degrees) {
  for (const nec::GainPoint& gain : gains) {
    if (std::abs(gain.theta_degrees - theta_degrees) < 1e-6 &&
        std::abs(std::remainder(gain.phi_degrees - phi_degrees, 360)) < 1e-6) {
      return gain.total_dbi;
    }
  }
  ADD_FAILURE() << "the pattern has no direction theta " << theta_degrees << ", phi "
                << phi_degrees;
  return -999.99;
}

nec::WireRow WireOfTag(const nec::Output& output, int tag) {
  std::optional<nec::WireRow> whole;
  for (const nec::WireRow& wire : output.wires) {
    if (wire.tag != tag) continue;
    if (!whole) {
      whole = wire;
    } else {
      whole->to = wire.to;
      whole->segments += wire.segments;
    }
  }
  if (!whole) ADD_FAILURE() << "the wire table has no tag " << tag;
  return whole.value_or(nec::WireRow{});
}

double Length(const nec::WireRow& wire) {
  return std::hypot(wire.to.x_m - wire.from.x_m, wire.to.y_m - wire.from.y_m,
                    wire.to.z_m - wire.from.z_m);
}

}  // namespace testing_support
