#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "antennas/design_model.h"
#include "figures/cut_advice.h"
#include "figures/summary.h"
#include "plots/json.h"

namespace shell {

// The models that show how what a builder cuts moves the resonance: `design` (built from `values`
// and `options`, its cut part at `base_factor`, the trim's factor or 1) with that part times each
// of figures::SensitivityFactors, for the measured resonance of the design's kind nearest its
// design frequency; each keeps the design's segments, has no pattern, and is swept as
// figures::SensitivitySweep says. None for a design that names no pieces to cut, a measurement
// with no resonance of the design's kind, or a design that cannot be built so.
struct SensitivityRuns {
  std::vector<double> factors;
  std::vector<nec::Model> models;
};
SensitivityRuns SensitivityModels(std::span<const std::string_view> values,
                                  const antennas::ModelOptions& options, double base_factor,
                                  const antennas::DesignModel& design,
                                  std::span<const figures::SweepPoint> measured);

// The cut for each kind of piece of `design` that moves the resonance measured at
// `measured_mhz` to the model's, from the scaled models' sweeps (in the order of `factors`):
// the scaled models' resonances of the model's kind nearest its own give figures::BuiltFactor.
// Nullopt where the summary has no resonance or the scaled runs found none.
std::optional<figures::CutAdvice> SensitivityCut(
    const antennas::DesignModel& design, double base_factor, const figures::Summary& summary,
    const std::vector<double>& factors,
    const std::vector<std::vector<figures::SweepPoint>>& scaled_sweeps, double measured_mhz);

// The advice as the sentence after "To tune": "the antenna resonates 4.5 % above the model:
// lengthen each of the 4 sides of the driven loop A by 2.7 cm (the driven loop A as built
// times 1.020, from nec2c's runs of it scaled)".
std::string CutAdviceText(const figures::CutAdvice& advice, const antennas::DesignModel& design,
                          double percent_off);

// The advice as JSON: [{"part", "pieces", "each_m", "factor"}...].
plots::Json CutAdviceJson(const figures::CutAdvice& advice);

}  // namespace shell
