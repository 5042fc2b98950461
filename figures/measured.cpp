#include "figures/measured.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace figures {

namespace {

// A file's frequencies are read from text and a sweep's worked out from its first and step:
// this absorbs their rounding where the two meet at the sweep's ends.
constexpr double kSameFrequencyMhz = 1e-6;

// |G| on the reference line, 1 where the resistance is infinite (an open circuit).
double ReflectionMagnitude(const SweepPoint& point, double reference_ohm) {
  if (!std::isfinite(point.resistance_ohm)) return 1;
  const std::complex<double> z(point.resistance_ohm, point.reactance_ohm);
  return std::abs(z - reference_ohm) / std::abs(z + reference_ohm);
}

double SwrOf(double reflection) {
  if (!(reflection < 1)) return std::numeric_limits<double>::infinity();
  return (1 + reflection) / (1 - reflection);
}

// The crossing nearest `frequency_mhz`, of the kind asked for where `rising` is given; the lower
// of two as near.
std::optional<Resonance> NearestOf(const std::vector<Crossing>& crossings, double frequency_mhz,
                                   std::optional<bool> rising) {
  std::optional<Resonance> nearest;
  for (const Crossing& crossing : crossings) {
    if (rising && crossing.rising != *rising) continue;
    if (!nearest || std::abs(crossing.resonance.frequency_mhz - frequency_mhz) <
                        std::abs(nearest->frequency_mhz - frequency_mhz)) {
      nearest = crossing.resonance;
    }
  }
  return nearest;
}

// Which way the model's own resonance crosses: that of the sweep's crossing nearest it.
std::optional<bool> RisingOf(std::span<const SweepPoint> sweep, const Resonance& resonance) {
  std::optional<bool> rising;
  double nearest = 0;
  for (const Crossing& crossing : Crossings(sweep)) {
    const double distance = std::abs(crossing.resonance.frequency_mhz - resonance.frequency_mhz);
    if (!rising || distance < nearest) {
      rising = crossing.rising;
      nearest = distance;
    }
  }
  return rising;
}

}  // namespace

std::vector<SweepPoint> WithinSpan(std::span<const SweepPoint> points, double first_mhz,
                                   double last_mhz) {
  std::vector<SweepPoint> within;
  for (const SweepPoint& point : points) {
    if (point.frequency_mhz >= first_mhz - kSameFrequencyMhz &&
        point.frequency_mhz <= last_mhz + kSameFrequencyMhz) {
      within.push_back(point);
    }
  }
  return within;
}

std::optional<double> SwrAt(std::span<const SweepPoint> points, double frequency_mhz,
                            double reference_ohm) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const SweepPoint& here = points[i];
    if (std::abs(here.frequency_mhz - frequency_mhz) <= kSameFrequencyMhz) {
      return SwrOf(ReflectionMagnitude(here, reference_ohm));
    }
    if (i + 1 == points.size()) break;
    const SweepPoint& next = points[i + 1];
    if (frequency_mhz > here.frequency_mhz && frequency_mhz < next.frequency_mhz) {
      const double t =
          (frequency_mhz - here.frequency_mhz) / (next.frequency_mhz - here.frequency_mhz);
      const double from = ReflectionMagnitude(here, reference_ohm);
      const double to = ReflectionMagnitude(next, reference_ohm);
      return SwrOf(from + t * (to - from));
    }
  }
  return std::nullopt;
}

std::vector<Crossing> Crossings(std::span<const SweepPoint> points) {
  std::vector<Crossing> crossings;
  const auto finite = [](const SweepPoint& point) {
    return std::isfinite(point.resistance_ohm) && std::isfinite(point.reactance_ohm);
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const SweepPoint& here = points[i];
    if (!finite(here)) continue;
    const bool has_next = i + 1 < points.size() && finite(points[i + 1]);
    if (here.reactance_ohm == 0) {
      // Its kind from the neighbours' reactance, the one after it first.
      const bool rising = has_next
                              ? points[i + 1].reactance_ohm > 0
                              : i > 0 && finite(points[i - 1]) && points[i - 1].reactance_ohm < 0;
      crossings.push_back({{here.frequency_mhz, here.resistance_ohm}, rising});
    }
    if (!has_next) continue;
    const SweepPoint& next = points[i + 1];
    if ((here.reactance_ohm < 0 && next.reactance_ohm > 0) ||
        (here.reactance_ohm > 0 && next.reactance_ohm < 0)) {
      const double t = here.reactance_ohm / (here.reactance_ohm - next.reactance_ohm);
      crossings.push_back({{here.frequency_mhz + t * (next.frequency_mhz - here.frequency_mhz),
                            here.resistance_ohm + t * (next.resistance_ohm - here.resistance_ohm)},
                           here.reactance_ohm < 0});
    }
  }
  return crossings;
}

MeasuredFigures CompareMeasured(std::span<const SweepPoint> measured, const Summary& summary) {
  MeasuredFigures figures;
  figures.points = measured.size();
  figures.first_mhz = measured.front().frequency_mhz;
  figures.last_mhz = measured.back().frequency_mhz;
  const std::vector<Crossing> crossings = Crossings(measured);
  if (summary.resonance) {
    figures.resonance = NearestOf(crossings, summary.resonance->frequency_mhz,
                                  RisingOf(summary.sweep, *summary.resonance));
  } else {
    figures.resonance = NearestOf(crossings, summary.design_mhz, std::nullopt);
  }
  if (summary.resonance && figures.resonance) {
    figures.length_factor = figures.resonance->frequency_mhz / summary.resonance->frequency_mhz;
  }
  figures.lowest_swr = std::numeric_limits<double>::infinity();
  figures.lowest_swr_mhz = measured.front().frequency_mhz;
  for (const SweepPoint& point : measured) {
    const double swr = SwrOf(ReflectionMagnitude(point, summary.reference_ohm));
    if (swr < figures.lowest_swr) {
      figures.lowest_swr = swr;
      figures.lowest_swr_mhz = point.frequency_mhz;
    }
  }
  figures.swr_band = SwrWithin(measured, summary.reference_ohm, 2.0, summary.design_mhz);
  return figures;
}

}  // namespace figures
