#include "nec/resegment.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "nec/geometry.h"

namespace nec {

namespace {

double FirstOf(const Taper& taper) {
  if (taper.segments == 0) return 0;
  return taper.length_m * (taper.ratio - 1) / (std::pow(taper.ratio, taper.segments) - 1);
}

double LongestOf(const Taper& taper) {
  return taper.segments == 0 ? 0 : FirstOf(taper) * std::pow(taper.ratio, taper.segments - 1);
}

Taper WithoutLongest(const Taper& taper) {
  if (taper.segments == 0) return taper;
  return {.segments = taper.segments - 1,
          .length_m = taper.length_m - LongestOf(taper),
          .ratio = taper.ratio};
}

// The count nearest `count`, at least 1 and odd when `odd`.
int Rounded(double count, bool odd) {
  if (odd) return std::max(1, 2 * static_cast<int>(std::round((count - 1) / 2)) + 1);
  return std::max(1, static_cast<int>(std::round(count)));
}

Wire Recut(const Wire& wire, double factor) {
  const double length_m = Length(wire);
  const int middle = wire.segments - wire.from_taper.segments - wire.to_taper.segments;
  const double middle_m = length_m - wire.from_taper.length_m - wire.to_taper.length_m;
  const double segment_m = middle_m / std::max(middle, 1) / factor;
  Taper first = TaperToward(FirstOf(wire.from_taper), segment_m, wire.from_taper.ratio);
  Taper last = TaperToward(FirstOf(wire.to_taper), segment_m, wire.to_taper.ratio);
  if (wire.from_taper.segments == 0) first = {};
  if (wire.to_taper.segments == 0) last = {};
  while ((first.segments > 0 || last.segments > 0) &&
         length_m - first.length_m - last.length_m < std::max(LongestOf(first), LongestOf(last))) {
    const double first_m = LongestOf(first);
    const double last_m = LongestOf(last);
    if (first_m >= last_m) first = WithoutLongest(first);
    if (last_m >= first_m) last = WithoutLongest(last);
  }
  const double new_middle_m = length_m - first.length_m - last.length_m;
  const bool odd = middle % 2 == 1 && first.segments == last.segments;
  int count = Rounded(new_middle_m / segment_m, odd);
  // The equal segments are never more than twice as long as a taper's longest.
  for (const Taper& taper : {first, last}) {
    if (taper.segments == 0) continue;
    const double fewest = std::ceil(new_middle_m / (taper.ratio * LongestOf(taper)) - 1e-9);
    if (fewest > count && fewest <= kMostSegments) {
      count = static_cast<int>(fewest);
      if (odd && count % 2 == 0) ++count;
    }
  }
  Wire recut = wire;
  recut.from_taper = first;
  recut.to_taper = last;
  recut.segments = first.segments + std::min(count, kMostSegments) + last.segments;
  return recut;
}

// The segments' lengths of each tag in turn, along its wires.
std::vector<std::vector<double>> TagLengths(const Model& model) {
  std::vector<std::vector<double>> tags;
  for (const Wire& wire : model.wires) {
    if (!wire.continues || tags.empty()) tags.emplace_back();
    const std::vector<double> lengths = SegmentLengths(wire);
    tags.back().insert(tags.back().end(), lengths.begin(), lengths.end());
  }
  return tags;
}

// The segment of `to` (counted from 1) that holds the centre of segment `segment` of `from`.
int Moved(const std::vector<double>& from, const std::vector<double>& to, int segment) {
  if (segment < 1 || static_cast<std::size_t>(segment) > from.size() || to.empty()) {
    return segment;
  }
  double centre_m = from[static_cast<std::size_t>(segment) - 1] / 2;
  for (int i = 0; i + 1 < segment; ++i) centre_m += from[static_cast<std::size_t>(i)];
  double end_m = 0;
  for (std::size_t i = 0; i < to.size(); ++i) {
    end_m += to[i];
    if (centre_m < end_m) return static_cast<int>(i) + 1;
  }
  return static_cast<int>(to.size());
}

}  // namespace

std::vector<double> SegmentLengths(const Wire& wire) {
  std::vector<double> lengths;
  lengths.reserve(static_cast<std::size_t>(std::max(wire.segments, 0)));
  const int middle = wire.segments - wire.from_taper.segments - wire.to_taper.segments;
  const double middle_m = Length(wire) - wire.from_taper.length_m - wire.to_taper.length_m;
  for (int i = 0; i < wire.from_taper.segments; ++i) {
    lengths.push_back(FirstOf(wire.from_taper) * std::pow(wire.from_taper.ratio, i));
  }
  for (int i = 0; i < middle; ++i) lengths.push_back(middle_m / middle);
  for (int i = wire.to_taper.segments - 1; i >= 0; --i) {
    lengths.push_back(FirstOf(wire.to_taper) * std::pow(wire.to_taper.ratio, i));
  }
  return lengths;
}

Model Resegmented(const Model& model, double factor) {
  Model recut = model;
  for (Wire& wire : recut.wires) wire = Recut(wire, factor);
  const std::vector<std::vector<double>> before = TagLengths(model);
  const std::vector<std::vector<double>> after = TagLengths(recut);
  const auto move = [&](int tag, int& segment) {
    if (tag < 1 || static_cast<std::size_t>(tag) > before.size()) return;
    const std::size_t t = static_cast<std::size_t>(tag) - 1;
    segment = Moved(before[t], after[t], segment);
  };
  move(recut.feed.tag, recut.feed.segment);
  for (Line& line : recut.lines) {
    move(line.tag1, line.segment1);
    move(line.tag2, line.segment2);
  }
  for (Load& load : recut.loads) move(load.tag, load.segment);
  return recut;
}

Model Tripled(Model model) {
  for (Wire& wire : model.wires) {
    wire.segments *= 3;
    for (Taper* taper : {&wire.from_taper, &wire.to_taper}) {
      taper->segments *= 3;
      taper->ratio = std::cbrt(taper->ratio);
    }
  }
  const auto middle_third = [](int& segment) { segment = 3 * (segment - 1) + 2; };
  middle_third(model.feed.segment);
  for (Line& line : model.lines) {
    middle_third(line.segment1);
    middle_third(line.segment2);
  }
  for (Load& load : model.loads) middle_third(load.segment);
  return model;
}

}  // namespace nec
