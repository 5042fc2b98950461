#include "shell/model_json.h"

#include "figures/feedline.h"
#include "figures/match.h"
#include "plots/band_table.h"
#include "plots/feedline_text.h"
#include "plots/json_report.h"

namespace shell {

namespace {

plots::Json GroundJson(const nec::Ground& ground) {
  switch (ground.kind) {
    case nec::GroundKind::kFree:
      return plots::Json::Object().Set("kind", "free");
    case nec::GroundKind::kPerfect:
      return plots::Json::Object().Set("kind", "perfect");
    case nec::GroundKind::kReal:
      break;
  }
  return plots::Json::Object()
      .Set("kind", "real")
      .Set("name", ground.name)
      .Set("relative_permittivity", ground.relative_permittivity)
      .Set("conductivity_s_per_m", ground.conductivity_s_per_m);
}

plots::Json DesignJson(const antennas::DesignModel& design) {
  plots::Json values = plots::Json::Array();
  for (const antennas::EnteredValue& value : design.values) {
    values.Push(plots::Json::Object()
                    .Set("name", value.name)
                    .Set("value", value.value)
                    .Set("unit", value.unit));
  }
  return plots::Json::Object().Set("name", design.name).Set("values", std::move(values));
}

}  // namespace

plots::Json ModelJson(const antennas::DesignModel& design, const figures::Summary& summary,
                      const CommandOptions& options, const TrimmedDesign* trimmed,
                      const figures::MeasuredFigures* measured,
                      const std::vector<std::pair<std::string, plots::Json>>& measured_more) {
  plots::Json document = plots::Json::Object();
  document.Set("design", DesignJson(design));
  document.Set("ground", GroundJson(design.model.ground));
  document.Set("height", design.model.height ? plots::Json::Object()
                                                   .Set("of", design.model.height->of)
                                                   .Set("m", design.model.height->metres)
                                             : plots::Json());
  plots::AddSummary(document, summary);
  if (!summary.band_points.empty()) document.Set("band", plots::BandJson(summary.band_points));
  if (options.feedline) {
    document.Set(
        "feedline",
        plots::FeedlineJson(*options.feedline, figures::LineFiguresOf(*options.feedline, summary)));
  }
  if (options.match) {
    document.Set("match", plots::MatchJson(figures::MatchFeed(summary.feed, summary.sweep,
                                                              summary.reference_ohm)));
  }
  if (trimmed) document.Set("trim", TrimJson(*trimmed));
  if (measured) {
    plots::Json measured_json = plots::MeasuredJson(*measured);
    for (const auto& [key, value] : measured_more) measured_json.Set(key, value);
    document.Set("measured", std::move(measured_json));
  }
  return document;
}

}  // namespace shell
