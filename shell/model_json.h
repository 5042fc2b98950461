#pragma once

#include <string>
#include <utility>
#include <vector>

#include "antennas/design_model.h"
#include "figures/measured.h"
#include "figures/summary.h"
#include "plots/json.h"
#include "shell/options.h"
#include "shell/trim_command.h"

namespace shell {

// The JSON document --model --json writes for a run of `design`: "design" {name, values
// [{name, value, unit}...]}, "ground" {kind ("free", "perfect" or "real"), and for a real one
// its name, relative_permittivity and conductivity_s_per_m}, "height" {of, m}, the summary's
// figures (plots::AddSummary), "band" where the summary has band points (plots::BandJson: the
// log periodic, and a beam with --band), "feedline" with --feedline (plots::FeedlineJson), then
// "match" with --match, "trim" with --trim and "measured" (plots::MeasuredJson, with the
// members of `measured_more` after its own) with --measured.
plots::Json ModelJson(const antennas::DesignModel& design, const figures::Summary& summary,
                      const CommandOptions& options, const TrimmedDesign* trimmed,
                      const figures::MeasuredFigures* measured,
                      const std::vector<std::pair<std::string, plots::Json>>& measured_more = {});

}  // namespace shell
