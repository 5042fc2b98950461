#pragma once

#include <optional>
#include <vector>

#include "nec/output.h"

namespace figures {

// The average gain test of a model: its power gain integrated over every direction, as a share
// of the 4 pi of an isotropic radiator, divided by the efficiency the engine reports. A model
// that conserves power radiates into the pattern what its feed takes in less its losses, and
// gives 1. The pattern must close: every azimuth at even steps round the circle (a last column
// at 360 repeating 0 is left out) at each elevation, from the zenith down to the nadir, or over
// a ground (`upper_half`) down to the horizon, whose other half holds nothing. The integral
// takes trapezoids in theta of the azimuths' mean gain weighted by sin(theta). An isotropic
// pattern of 0 dBi at 100 % gives 1; one of 3.01 dBi over the upper half at 100 %, 1 (twice the
// power into half the sphere). nullopt when the pattern does not close or the efficiency is not
// above 0.
std::optional<double> AverageGainTest(const std::vector<nec::GainPoint>& gains,
                                      double efficiency_percent, bool upper_half);

// How far the test may stray from 1 before the model's figures are in doubt.
inline constexpr double kAverageGainTolerance = 0.04;

}  // namespace figures
