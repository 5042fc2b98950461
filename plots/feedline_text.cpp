#include "plots/feedline_text.h"

#include <cmath>
#include <cstddef>

#include "console/number_output.h"
#include "figures/impedance.h"
#include "plots/report.h"
#include "plots/sweep_text.h"

namespace plots {

namespace {

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

std::string Impedance(double resistance_ohm, double reactance_ohm) {
  const std::string magnitude = Fixed(std::abs(reactance_ohm), 1);
  const std::string sign = reactance_ohm < 0 && magnitude != "0.0" ? " - j" : " + j";
  return Fixed(resistance_ohm, 1) + sign + magnitude + " ohm";
}

// A figure in a column of `width`, "infinite" where it is not finite.
std::string Cell(double value, int width, int decimals) {
  if (std::isfinite(value)) return console::FormatFixed(value, width, decimals);
  return std::string(static_cast<std::size_t>(width) - 8, ' ') + "infinite";
}

std::string LossText(double loss_db) {
  return std::isfinite(loss_db) ? Fixed(loss_db, 2) + " dB" : "everything";
}

Json Finite(double value) { return std::isfinite(value) ? Json(value) : Json(); }

Json PointJson(const figures::LinePoint& point) {
  return Json::Object()
      .Set("frequency_mhz", point.frequency_mhz)
      .Set("matched_loss_db", point.matched_loss_db)
      .Set("total_loss_db", Finite(point.total_loss_db))
      .Set("z_at_radio", Json::Object().Set("r_ohm", point.r_ohm).Set("x_ohm", point.x_ohm))
      .Set("swr_at_radio", Finite(point.swr))
      .Set("watts_at_antenna_of_100", point.watts_at_antenna);
}

}  // namespace

std::string FeedlineName(const figures::Feedline& line) {
  return Fixed(line.length_m, 2) + " m of " + line.name;
}

std::string FeedlineText(const figures::Feedline& line, const figures::LineFigures& figures,
                         const figures::Summary& summary) {
  const figures::LinePoint& at = figures.at_design;
  std::string text;
  AddSummaryLine(text, "Feedline", FeedlineName(line) + " to the radio");
  AddContinuedLine(
      text, Fixed(line.z0_ohm, 0) + " ohm, velocity factor " + Fixed(line.velocity_factor, 2));
  AddSummaryLine(text, "At the radio",
                 Impedance(at.r_ohm, at.x_ohm) + " at " + Fixed(at.frequency_mhz, 3) +
                     " MHz, SWR " + SwrText(at.swr) + " on " + Fixed(summary.reference_ohm, 0) +
                     " ohm");
  AddSummaryLine(text, "Line loss",
                 Fixed(at.matched_loss_db, 2) + " dB matched, " + LossText(at.total_loss_db) +
                     " with the mismatch");
  AddSummaryLine(text, "Of 100 W", Fixed(at.watts_at_antenna, 1) + " W reaches the antenna");
  text += "\n At the radio end of " + FeedlineName(line) + ", on " +
          Fixed(summary.reference_ohm, 0) + " ohm:\n";
  text += "       MHz      R ohm      X ohm  feed SWR  radio SWR   loss dB  W of 100\n";
  for (const std::size_t row : TableRows(figures.sweep.size())) {
    const figures::LinePoint& point = figures.sweep[row];
    const figures::SweepPoint& feed = summary.sweep[row];
    text += console::FormatFixed(point.frequency_mhz, 10, 3) + Cell(point.r_ohm, 11, 1) +
            Cell(point.x_ohm, 11, 1) +
            Cell(figures::StandingWaveRatio(feed.resistance_ohm, feed.reactance_ohm,
                                            summary.reference_ohm),
                 10, 2) +
            Cell(point.swr, 11, 2) + Cell(point.total_loss_db, 10, 2) +
            Cell(point.watts_at_antenna, 10, 1) + "\n";
  }
  return text;
}

std::string MatchPlaceText(const figures::Feedline& line, const figures::LineFigures& figures) {
  const figures::LinePoint& at = figures.at_design;
  std::string text;
  AddSummaryLine(text, "Where they go", "at the feed: then " + FeedlineName(line));
  AddContinuedLine(text, "is matched and loses " + Fixed(at.matched_loss_db, 2) + " dB");
  AddSummaryLine(text, "Or a tuner",
                 "at the radio, matching " + Impedance(at.r_ohm, at.x_ohm) + ": the line");
  AddContinuedLine(text, "then loses " + LossText(at.total_loss_db) + " with the mismatch");
  return text;
}

Json FeedlineJson(const figures::Feedline& line, const figures::LineFigures& figures) {
  Json sweep = Json::Array();
  for (const figures::LinePoint& point : figures.sweep) sweep.Push(PointJson(point));
  const figures::LinePoint& at = figures.at_design;
  return Json::Object()
      .Set("type", line.name)
      .Set("length_m", line.length_m)
      .Set("z0_ohm", line.z0_ohm)
      .Set("velocity_factor", line.velocity_factor)
      .Set("k1_db", line.k1_db)
      .Set("k2_db", line.k2_db)
      .Set("matched_loss_db", at.matched_loss_db)
      .Set("total_loss_db", Finite(at.total_loss_db))
      .Set("z_at_radio", Json::Object().Set("r_ohm", at.r_ohm).Set("x_ohm", at.x_ohm))
      .Set("swr_at_radio", Finite(at.swr))
      .Set("watts_at_antenna_of_100", at.watts_at_antenna)
      .Set("sweep", std::move(sweep));
}

}  // namespace plots
