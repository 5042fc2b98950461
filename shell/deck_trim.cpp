#include <cmath>
#include <optional>
#include <string>

#include "console/number_output.h"
#include "shell/deck_model.h"

namespace shell {

namespace {

// Where the source is on its tag's GW wires: the middle of its segment, counting the tag's
// segments across its cards in order; or why the wires cannot be scaled about it.
std::variant<nec::Point, Refusal> SourcePoint(const nec::Model& model) {
  const nec::Feed& feed = model.feed;
  const std::string no_trim = "--trim cannot scale this deck's source: ";
  if (feed.tag == 0) return Refusal{no_trim + "its EX card gives an absolute segment (tag 0)"};
  std::optional<nec::Point> found;
  int counted = 0;
  int sources = 0;
  for (const nec::Card& card : model.deck->program) {
    if (card.name == "EX") ++sources;
    if ((card.name == "TL" || card.name == "NT") &&
        ((card.integers[0] == feed.tag && card.integers[1] == feed.segment) ||
         (card.integers[2] == feed.tag && card.integers[3] == feed.segment))) {
      return Refusal{no_trim + "it is the port of the " + card.name + " on line " +
                     std::to_string(card.line) + ", not a wire's feed"};
    }
  }
  if (sources > 1) return Refusal{no_trim + "the deck has " + std::to_string(sources) + " sources"};
  bool seen = false;
  for (const nec::Card& card : model.deck->geometry) {
    // A copy made after the source's wire would be scaled with it (a Yagi's elements copied
    // from its driven one).
    const bool copies = (card.name == "GM" && card.integers[1] > 0 &&
                         (card.reals[6] == 0 || card.reals[6] <= feed.tag)) ||
                        card.name == "GR" || card.name == "GX";
    if (seen && copies) {
      return Refusal{no_trim + "the " + card.name + " on line " + std::to_string(card.line) +
                     " copies its wire, and the copies would be scaled with it"};
    }
    if ((card.name == "GA" || card.name == "GH") && card.integers[0] == feed.tag) {
      return Refusal{no_trim + "its tag " + std::to_string(feed.tag) + " has an arc or a helix"};
    }
    if (card.name != "GW" || card.integers[0] != feed.tag) continue;
    seen = true;
    const int segments = card.integers[1];
    if (!found && feed.segment > counted && feed.segment <= counted + segments) {
      const std::vector<double>& r = card.reals;
      const double share = (feed.segment - counted - 0.5) / segments;
      found = nec::Point{r[0] + (r[3] - r[0]) * share, r[1] + (r[4] - r[1]) * share,
                         r[2] + (r[5] - r[2]) * share};
    }
    counted += segments;
  }
  if (!found) {
    return Refusal{no_trim + "no GW card of tag " + std::to_string(feed.tag) +
                   " holds its segment " + std::to_string(feed.segment) +
                   " (a copy by GM, GR or GX, or none)"};
  }
  return *found;
}

// `model` with its tag's GW wires scaled about `centre` by `factor`.
nec::Model Scaled(const nec::Model& model, const nec::Point& centre, double factor) {
  nec::Model scaled = model;
  for (nec::Card& card : scaled.deck->geometry) {
    if (card.name != "GW" || card.integers[0] != model.feed.tag) continue;
    const double middle[] = {centre.x_m, centre.y_m, centre.z_m};
    for (int i = 0; i < 6; ++i) {
      card.reals[static_cast<std::size_t>(i)] =
          middle[i % 3] + (card.reals[static_cast<std::size_t>(i)] - middle[i % 3]) * factor;
    }
  }
  return scaled;
}

}  // namespace

std::variant<nec::Model, Refusal> ScaleSource(const nec::Model& model, double factor) {
  auto source = SourcePoint(model);
  if (const Refusal* refusal = std::get_if<Refusal>(&source)) return *refusal;
  return Scaled(model, std::get<nec::Point>(source), factor);
}

TrimOutcome TrimDeck(Command command, const antennas::DesignModel& formula,
                     const engine::EngineSettings& settings) {
  auto source = SourcePoint(formula.model);
  if (const Refusal* refusal = std::get_if<Refusal>(&source))
    return {std::nullopt, 2, refusal->message};
  const nec::Point centre = std::get<nec::Point>(source);
  const double design_mhz = formula.model.pattern->frequency_mhz;
  const figures::TrimResult trim = figures::Trim(
      [&](double factor) -> std::optional<nec::Model> {
        return Scaled(formula.model, centre, factor);
      },
      design_mhz, figures::ResonanceKind::kSeries, settings);
  if (std::optional<TrimOutcome> failed = TrimFailure(trim, command)) return std::move(*failed);
  antennas::DesignModel trimmed = formula;
  trimmed.model = Scaled(formula.model, centre, trim.factor);
  trimmed.cut_length_m = formula.cut_length_m * trim.factor;
  trimmed.model.comments.push_back("Trimmed by nec2c for X = 0 at " +
                                   console::FormatFixed(design_mhz, 1, 3) +
                                   " MHz: " + formula.cut.what + " times " +
                                   console::FormatFixed(trim.factor, 1, 4) + " about its source.");
  return {TrimmedDesign{formula, std::move(trimmed), trim}, 0, ""};
}

}  // namespace shell
