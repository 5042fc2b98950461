#include "figures/cut_advice.h"

#include <algorithm>
#include <cmath>

namespace figures {

std::vector<double> SensitivityFactors(std::optional<double> ratio) {
  if (!ratio || std::abs(std::log(*ratio)) < kSensitivityStep / 2) {
    return {1 - kSensitivityStep, 1 + kSensitivityStep};
  }
  return {std::pow(*ratio, 0.45), std::pow(*ratio, 1.1)};
}

nec::Sweep SensitivitySweep(double design_mhz, double measured_mhz, double first_mhz,
                            double last_mhz) {
  const double farthest_mhz = design_mhz * std::pow(measured_mhz / design_mhz, 2.5);
  const double low_mhz = std::max(first_mhz, std::min(design_mhz, farthest_mhz) * 0.97);
  const double high_mhz = std::min(last_mhz, std::max(design_mhz, farthest_mhz) * 1.03);
  const double step_mhz = design_mhz * kSensitivitySweepStep;
  const int steps = static_cast<int>(std::ceil((high_mhz - low_mhz) / step_mhz - 1e-9));
  return {.first_mhz = low_mhz, .step_mhz = step_mhz, .count = std::max(steps, 1) + 1};
}

std::optional<bool> ResonanceRising(const Summary& summary) {
  if (!summary.resonance) return std::nullopt;
  std::optional<bool> rising;
  double nearest = 0;
  for (const Crossing& crossing : Crossings(summary.sweep)) {
    const double distance =
        std::abs(crossing.resonance.frequency_mhz - summary.resonance->frequency_mhz);
    if (!rising || distance < nearest) {
      rising = crossing.rising;
      nearest = distance;
    }
  }
  return rising;
}

std::optional<double> ResonanceOfKind(std::span<const SweepPoint> sweep, bool rising,
                                      double near_mhz) {
  std::optional<double> nearest;
  for (const Crossing& crossing : Crossings(sweep)) {
    if (crossing.rising != rising) continue;
    const double mhz = crossing.resonance.frequency_mhz;
    if (!nearest || std::abs(mhz - near_mhz) < std::abs(*nearest - near_mhz)) nearest = mhz;
  }
  return nearest;
}

std::optional<double> BuiltFactor(double model_mhz, std::span<const ScaledResonance> scaled,
                                  double measured_mhz) {
  // y = a u + b u^2, u the logarithm of the factor and y that of the resonance over the model's.
  double a = 0;
  double b = 0;
  if (scaled.size() >= 2) {
    const double u1 = std::log(scaled[0].factor);
    const double u2 = std::log(scaled[1].factor);
    const double y1 = std::log(scaled[0].frequency_mhz / model_mhz);
    const double y2 = std::log(scaled[1].frequency_mhz / model_mhz);
    // Through (0, 0), (u1, y1) and (u2, y2).
    b = (y1 / u1 - y2 / u2) / (u1 - u2);
    a = y1 / u1 - b * u1;
  } else if (scaled.size() == 1) {
    a = std::log(scaled[0].frequency_mhz / model_mhz) / std::log(scaled[0].factor);
  }
  if (!(std::abs(a) > 1e-6)) return std::nullopt;
  const double y = std::log(measured_mhz / model_mhz);
  const double discriminant = a * a + 4 * b * y;
  // The root nearer 0, in the form that keeps its digits where b is small; past the parabola's
  // turn, the straight line.
  const double u =
      discriminant >= 0 ? 2 * y / (a + std::copysign(std::sqrt(discriminant), a)) : y / a;
  return std::exp(u);
}

CutAdvice AdviseCut(double built_factor, std::span<const ModelPiece> pieces) {
  CutAdvice advice;
  advice.built_factor = built_factor;
  advice.factor = 1 / built_factor;
  for (const ModelPiece& piece : pieces) {
    const double built_m = piece.piece_m * built_factor;
    advice.pieces.push_back({piece.part, piece.pieces, built_m * advice.factor - built_m});
  }
  return advice;
}

std::vector<SweepPoint> AfterCut(std::span<const SweepPoint> measured, double measured_mhz,
                                 double model_mhz) {
  std::vector<SweepPoint> moved;
  for (const SweepPoint& point : measured) {
    moved.push_back({point.frequency_mhz * model_mhz / measured_mhz, point.resistance_ohm,
                     point.reactance_ohm});
  }
  return moved;
}

}  // namespace figures
