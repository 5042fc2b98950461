#include "figures/sweep_turns.h"

#include <algorithm>
#include <cstddef>

namespace figures {

namespace {

// The frequencies of a sweep of `count` that fall to the turn that starts at `offset`.
int TurnCount(int count, int offset) {
  return offset < count ? (count - offset + kFirstTurnStep - 1) / kFirstTurnStep : 0;
}

}  // namespace

SweepTurns SplitTurns(const nec::Model& model) {
  SweepTurns turns{.first = model, .rest = {}};
  if (!model.sweep || model.sweep->count < 2 * kFirstTurnStep) return turns;
  const nec::Sweep& sweep = *model.sweep;
  for (int offset = 0; offset < kFirstTurnStep; ++offset) {
    nec::Model turn = model;
    turn.sweep = nec::Sweep{sweep.first_mhz + offset * sweep.step_mhz,
                            sweep.step_mhz * kFirstTurnStep, TurnCount(sweep.count, offset)};
    if (offset == 0) {
      turns.first = std::move(turn);
      continue;
    }
    turn.pattern.reset();
    turns.rest.push_back(std::move(turn));
  }
  return turns;
}

std::optional<nec::Output> JoinTurns(const nec::Model& model, const SweepTurns& turns,
                                     const nec::Output& first,
                                     const std::vector<nec::Output>& rest) {
  if (turns.rest.empty()) return first;
  if (rest.size() != turns.rest.size() || !model.sweep) return std::nullopt;
  const int count = model.sweep->count;
  const auto has = [](const nec::Output& output, int feeds) {
    return static_cast<int>(output.feeds.size()) == feeds;
  };
  if (!has(first, TurnCount(count, 0) + (model.pattern ? 1 : 0))) return std::nullopt;
  for (std::size_t k = 0; k < rest.size(); ++k) {
    if (!has(rest[k], TurnCount(count, static_cast<int>(k) + 1))) return std::nullopt;
  }
  nec::Output whole = first;
  whole.feeds.clear();
  for (int i = 0; i < count; ++i) {
    const int offset = i % kFirstTurnStep;
    const nec::Output& turn = offset == 0 ? first : rest[static_cast<std::size_t>(offset) - 1];
    whole.feeds.push_back(turn.feeds[static_cast<std::size_t>(i / kFirstTurnStep)]);
  }
  if (model.pattern) whole.feeds.push_back(first.feeds.back());
  whole.ground_mended =
      std::all_of(rest.begin(), rest.end(), [](const nec::Output& o) { return o.ground_mended; }) &&
      first.ground_mended;
  return whole;
}

}  // namespace figures
