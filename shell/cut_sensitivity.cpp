#include "shell/cut_sensitivity.h"

#include <cmath>
#include <variant>

#include "console/number_output.h"
#include "shell/model_arguments.h"
#include "shell/trim_command.h"

namespace shell {

namespace {

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

std::string Centimetres(double centimetres) {
  return Fixed(centimetres, centimetres >= 10 ? 0 : 1) + " cm";
}

// The design's dimension by its label, in feet; 0 where it has none of that name.
double DimensionFeet(const antennas::DesignModel& design, std::string_view label) {
  for (const antennas::ShownDimension& dimension : design.cut.dimensions) {
    if (dimension.label == label) return dimension.feet;
  }
  return 0;
}

}  // namespace

SensitivityRuns SensitivityModels(std::span<const std::string_view> values,
                                  const antennas::ModelOptions& options, double base_factor,
                                  const antennas::DesignModel& design,
                                  std::span<const figures::SweepPoint> measured) {
  SensitivityRuns runs;
  if (design.cut.pieces.empty() || !design.model.sweep || !design.model.pattern) return runs;
  const double design_mhz = design.model.pattern->frequency_mhz;
  const std::optional<double> measured_mhz =
      figures::ResonanceOfKind(measured, !design.cut.high_impedance, design_mhz);
  if (!measured_mhz) return runs;
  const nec::Sweep& sweep = *design.model.sweep;
  const nec::Sweep fine =
      figures::SensitivitySweep(design_mhz, *measured_mhz, sweep.first_mhz,
                                sweep.first_mhz + (sweep.count - 1) * sweep.step_mhz);
  runs.factors = figures::SensitivityFactors(design_mhz / *measured_mhz);
  for (const double factor : runs.factors) {
    antennas::ModelOptions scaled = options;
    scaled.cut_factor = base_factor * factor;
    auto built = DesignModelFromValues(Command::kModel, values, scaled);
    if (!std::holds_alternative<antennas::DesignModel>(built)) return {};
    nec::Model model = std::get<antennas::DesignModel>(std::move(built)).model;
    KeepSegments(design.model, model);
    model.pattern.reset();
    model.sweep = fine;
    runs.models.push_back(std::move(model));
  }
  return runs;
}

std::optional<figures::CutAdvice> SensitivityCut(
    const antennas::DesignModel& design, double base_factor, const figures::Summary& summary,
    const std::vector<double>& factors,
    const std::vector<std::vector<figures::SweepPoint>>& scaled_sweeps, double measured_mhz) {
  const std::optional<bool> rising = figures::ResonanceRising(summary);
  if (!rising || scaled_sweeps.size() != factors.size()) return std::nullopt;
  const double model_mhz = summary.resonance->frequency_mhz;
  std::vector<figures::ScaledResonance> scaled;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const double factor = factors[i];
    // A cut made 2 % longer resonates about 2 % lower: the crossing nearest there is its own.
    const std::optional<double> mhz =
        figures::ResonanceOfKind(scaled_sweeps[i], *rising, model_mhz / factor);
    if (mhz) scaled.push_back({factor, *mhz});
  }
  const std::optional<double> built = figures::BuiltFactor(model_mhz, scaled, measured_mhz);
  if (!built) return std::nullopt;
  std::vector<figures::ModelPiece> pieces;
  for (const antennas::CutPiece& piece : design.cut.pieces) {
    const double feet = DimensionFeet(design, piece.label) * piece.share * base_factor;
    pieces.push_back({piece.what, piece.count, console::FeetToMetres(feet)});
  }
  return figures::AdviseCut(*built, pieces);
}

std::string CutAdviceText(const figures::CutAdvice& advice, const antennas::DesignModel& design,
                          double percent_off) {
  std::string text = "the antenna resonates " + Fixed(std::abs(percent_off), 1) + " % " +
                     (percent_off > 0 ? "above" : "below") +
                     " the model: " + (advice.factor > 1 ? "lengthen " : "shorten ");
  for (std::size_t i = 0; i < advice.pieces.size(); ++i) {
    const figures::PieceCut& piece = advice.pieces[i];
    if (i > 0) text += " and ";
    text += piece.pieces == 1 ? "the " + piece.part
                              : "each of the " + std::to_string(piece.pieces) + " " + piece.part;
    text += " by " + Centimetres(std::abs(piece.each_m) * 100);
  }
  return text + " (" + design.cut.what + " as built times " + Fixed(advice.factor, 3) +
         ", from nec2c's runs of it scaled)";
}

plots::Json CutAdviceJson(const figures::CutAdvice& advice) {
  plots::Json cut = plots::Json::Array();
  for (const figures::PieceCut& piece : advice.pieces) {
    cut.Push(plots::Json::Object()
                 .Set("part", piece.part)
                 .Set("pieces", piece.pieces)
                 .Set("each_m", piece.each_m)
                 .Set("factor", advice.factor));
  }
  return cut;
}

}  // namespace shell
