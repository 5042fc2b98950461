#pragma once

#include "figures/match.h"
#include "figures/measured.h"
#include "figures/summary.h"
#include "plots/json.h"

namespace plots {

// Sets the summary's figures as members of `document`, an object, in the order the text gives
// them: "feed" {frequency_mhz, r_ohm, x_ohm, swr, z0_ohm}; "sweep" [{frequency_mhz, r_ohm, x_ohm,
// swr}...]; "resonance" {frequency_mhz, r_ohm} or null; "swr2_band" {low_mhz, high_mhz,
// low_at_sweep_end, high_at_sweep_end} or null; "across_band" (a design made for a band: its
// lowest and highest SWR, R and X) or null; "gain" {dbi, azimuth_deg, elevation_deg};
// "front_to_back_db" or null; "beamwidth" {azimuth, elevation}, each {width_deg, from_deg,
// to_deg} or null; "average_gain_test", the power the pattern radiates over nec2c's efficiency
// (1 when the model conserves power), or null where there is none (over a real ground). An SWR
// that is infinite is null.
void AddSummary(Json& document, const figures::Summary& summary);

// The matching networks as a JSON object: "z0_ohm", "frequency_mhz"; "networks" [{"elements":
// [{"place": "series" or "shunt", "part": "L" or "C", "value" in henry or farad,
// "reactance_ohm"}...], "swr", "sweep_swr" [one for each sweep point], "swr2_band"}...], the parts
// from the antenna toward the line; "quarter_wave" {impedance_ohm, quarter_wave_m, swr, sweep_swr,
// swr2_band} or null; "transformer" {ratio ("4:1"), antenna_side, line_side, swr, sweep_swr,
// swr2_band}.
Json MatchJson(const figures::Match& match);

// What an analyser's measurement says beside the model, as a JSON object: "points" (within the
// sweep), "resonance_mhz" and "resonance_r_ohm" (or null), "min_swr" and "min_swr_mhz",
// "swr2_band" as the summary's is, and "length_factor", the factor on what a builder cuts that
// would move the measured resonance to the model's (or null without both resonances).
Json MeasuredJson(const figures::MeasuredFigures& measured);

}  // namespace plots
