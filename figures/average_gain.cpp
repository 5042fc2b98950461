#include "figures/average_gain.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace figures {

namespace {

// Angles closer than this are the same one: the engine writes them to a hundredth of a degree.
constexpr double kSameDegrees = 1e-6;

// The engine's -999.99 dB stands for no radiation at all.
double PowerGain(double dbi) { return dbi <= -999 ? 0 : std::pow(10, dbi / 10); }

// The mean power gain over the azimuths of each theta, in rising theta, when every theta has the
// same azimuths at even steps round the whole circle.
std::optional<std::vector<std::pair<double, double>>> MeansByTheta(
    const std::vector<nec::GainPoint>& gains) {
  std::map<double, std::map<double, double>> rows;  // theta: phi: power gain
  for (const nec::GainPoint& gain : gains) {
    // A closing column at 360 repeats the one at 0.
    if (std::abs(gain.phi_degrees - 360) <= kSameDegrees) continue;
    rows[gain.theta_degrees][gain.phi_degrees] = PowerGain(gain.total_dbi);
  }
  if (rows.size() < 2) return std::nullopt;
  std::vector<std::pair<double, double>> means;
  const std::map<double, double>& first = rows.begin()->second;
  const double step =
      first.size() > 1 ? std::next(first.begin())->first - first.begin()->first : 360;
  for (const auto& [theta, row] : rows) {
    if (row.size() != first.size()) return std::nullopt;
    if (std::abs(step * static_cast<double>(row.size()) - 360) > kSameDegrees) return std::nullopt;
    double sum = 0;
    double expected_phi = row.begin()->first;
    for (const auto& [phi, power] : row) {
      if (std::abs(phi - expected_phi) > kSameDegrees) return std::nullopt;
      expected_phi += step;
      sum += power;
    }
    means.emplace_back(theta, sum / static_cast<double>(row.size()));
  }
  return means;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

std::optional<double> AverageGainTest(const std::vector<nec::GainPoint>& gains,
                                      double efficiency_percent, bool upper_half) {
  if (!(efficiency_percent > 0)) return std::nullopt;
  const auto means = MeansByTheta(gains);
  if (!means) return std::nullopt;
  const double last_theta = upper_half ? 90 : 180;
  if (std::abs(means->front().first) > kSameDegrees ||
      std::abs(means->back().first - last_theta) > kSameDegrees) {
    return std::nullopt;
  }
  // The integral over phi is 2 pi times the mean; over theta, trapezoids of mean * sin(theta).
  double integral = 0;
  for (std::size_t i = 1; i < means->size(); ++i) {
    const auto& [theta1, mean1] = (*means)[i - 1];
    const auto& [theta2, mean2] = (*means)[i];
    const double f1 = mean1 * std::sin(Radians(theta1));
    const double f2 = mean2 * std::sin(Radians(theta2));
    integral += (f1 + f2) / 2 * Radians(theta2 - theta1);
  }
  const double share_of_sphere = integral * 2 * std::numbers::pi / (4 * std::numbers::pi);
  return share_of_sphere / (efficiency_percent / 100);
}

}  // namespace figures
