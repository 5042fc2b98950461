#pragma once

#include <string>

#include "figures/feedline.h"
#include "figures/summary.h"
#include "plots/json.h"

namespace plots {

// The feedline's lines after the summary, in its manner: the line and its length, the impedance
// and SWR at the radio at the design frequency, the matched and the total loss, and what
// reaches the antenna of 100 W; an empty line, then a table of the same at the rows of the sweep
// table (TableRows): the frequency, R and X at the radio, the SWR at the feed and at the radio,
// the total loss and the watts at the antenna.
std::string FeedlineText(const figures::Feedline& line, const figures::LineFigures& figures,
                         const figures::Summary& summary);

// Where --match's networks go with the feedline: those above at the feed, the line then matched
// and losing its matched loss; a tuner at the radio instead, which sees the line's end and the
// line its total loss.
std::string MatchPlaceText(const figures::Feedline& line, const figures::LineFigures& figures);

// "30.00 m of RG-58": how the reports name the line.
std::string FeedlineName(const figures::Feedline& line);

// The feedline as JSON: {"type", "length_m", "z0_ohm", "velocity_factor", "k1_db", "k2_db",
// then the design frequency's "matched_loss_db", "total_loss_db", "z_at_radio" {"r_ohm",
// "x_ohm"}, "swr_at_radio", "watts_at_antenna_of_100", and "sweep": the same a point with its
// "frequency_mhz"}; an infinite SWR or loss is null.
Json FeedlineJson(const figures::Feedline& line, const figures::LineFigures& figures);

}  // namespace plots
