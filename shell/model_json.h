#pragma once

#include <string>

#include "antennas/design_model.h"
#include "figures/summary.h"
#include "plots/json.h"
#include "shell/options.h"
#include "shell/trim_command.h"

namespace shell {

// The JSON document --model --json writes for a run of `design`: "design" {name, values
// [{name, value, unit}...]}, "ground" {kind ("free", "perfect" or "real"), and for a real one
// its name, relative_permittivity and conductivity_s_per_m}, "height" {of, m}, the summary's
// figures (plots::AddSummary), "band" where the summary has band points (plots::BandJson: the
// log periodic, and a beam with --band), then "match" with --match and "trim" with --trim.
// Further figures of a run are further members set on the document before it is written.
plots::Json ModelJson(const antennas::DesignModel& design, const figures::Summary& summary,
                      const CommandOptions& options, const TrimmedDesign* trimmed);

}  // namespace shell
