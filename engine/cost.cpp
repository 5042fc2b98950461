#include "engine/cost.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

// The fields of a card after its two letters, separated by blanks or commas as nec2c takes them.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 2;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" ,\t\r", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" ,\t\r", start), line.size());
    fields.push_back(line.substr(start, end - start));
    at = end;
  }
  return fields;
}

// The `index`-th field as a whole number (a "373.0" as 373), 0 where there is none.
double Number(const std::vector<std::string_view>& fields, std::size_t index) {
  if (index >= fields.size()) return 0;
  double value = 0;
  const std::string_view field = fields[index];
  const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return std::max(0.0, std::trunc(value));
}

// The structure's unknowns as its cards make them: each wire's tag and segments in order, and
// the patches' unknowns.
struct Structure {
  std::vector<std::pair<double, double>> wires;
  double patches = 0;

  double Count() const {
    double count = patches;
    for (const auto& wire : wires) count += wire.second;
    return count;
  }
  // `copies` further copies, each `increment` on in tag, of the wires from the first of tag
  // `first_tag` on (nec2c's GM), or of all of them and the patches with a first tag of 0.
  void Copy(double copies, double increment, double first_tag) {
    std::size_t first = 0;
    if (first_tag > 0) {
      while (first < wires.size() && wires[first].first != first_tag) ++first;
    }
    const std::size_t end = wires.size();
    // A structure past any engine's reach is only counted, not copied out wire by wire.
    if (Count() * (1 + copies) > 1e6) {
      wires.emplace_back(0, Count() * copies);
      return;
    }
    // Within 1e6 unknowns, so fewer than 1e6 copies.
    const int count = static_cast<int>(copies);
    for (int copy = 1; copy <= count; ++copy) {
      for (std::size_t i = first; i < end; ++i) {
        const double tag = wires[i].first;
        wires.emplace_back(tag == 0 ? 0 : tag + copy * increment, wires[i].second);
      }
    }
    if (first_tag <= 0) patches *= 1 + copies;
  }
};

// What a geometry card makes of the structure so far.
void AfterCard(std::string_view name, const std::vector<std::string_view>& fields,
               Structure& structure) {
  if (name == "GW" || name == "GA" || name == "GH") {
    structure.wires.emplace_back(Number(fields, 0), Number(fields, 1));
  } else if (name == "SP") {
    structure.patches += 2;
  } else if (name == "SM") {
    structure.patches += 2 * Number(fields, 0) * Number(fields, 1);
  } else if (name == "GM") {
    structure.Copy(Number(fields, 1), Number(fields, 0), Number(fields, 8));
  } else if (name == "GR") {
    structure.Copy(std::max(1.0, Number(fields, 1)) - 1, Number(fields, 0), 0);
  } else if (name == "GX") {
    // Each of the three digits of I1 that is 1 reflects the structure in one plane.
    const double planes =
        fields.size() > 1 ? static_cast<double>(std::count(fields[1].begin(), fields[1].end(), '1'))
                          : 0;
    const int reflections = static_cast<int>(std::min(planes, 3.0));
    for (int plane = 0; plane < reflections; ++plane) {
      structure.Copy(1, Number(fields, 0) * std::pow(2.0, plane), 0);
    }
  }
}

// A value to two figures: "2.6", "15", "150".
std::string TwoFigures(double value) {
  char buffer[32];
  const int decimals = value < 10 ? 1 : 0;
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

}  // namespace

int DeckSegments(std::string_view deck) {
  Structure structure;
  std::size_t start = 0;
  while (start < deck.size()) {
    const std::size_t end = std::min(deck.find('\n', start), deck.size());
    const std::string_view line = deck.substr(start, end - start);
    start = end + 1;
    if (line.size() < 2) continue;
    std::string name = {static_cast<char>(std::toupper(static_cast<unsigned char>(line[0]))),
                        static_cast<char>(std::toupper(static_cast<unsigned char>(line[1])))};
    if (name == "GE") break;
    AfterCard(name, Fields(line), structure);
  }
  return static_cast<int>(std::min(structure.Count(), 1e9));
}

int DeckFrequencies(std::string_view deck) {
  int frequencies = 0;
  std::size_t start = 0;
  while (start < deck.size()) {
    const std::size_t end = std::min(deck.find('\n', start), deck.size());
    const std::string_view line = deck.substr(start, end - start);
    start = end + 1;
    if (line.size() < 2 || std::toupper(static_cast<unsigned char>(line[0])) != 'F' ||
        std::toupper(static_cast<unsigned char>(line[1])) != 'R') {
      continue;
    }
    const std::vector<std::string_view> fields = Fields(line);
    int count = 1;
    if (fields.size() > 1) {
      std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), count);
    }
    frequencies += std::max(count, 1);
  }
  return std::max(frequencies, 1);
}

double RunMemoryBytes(int segments) {
  const double n = segments;
  return 16 * n * n + 160 * n + 2.6e6;
}

double FrequencySeconds(int segments) {
  const double n = segments;
  return 5e-7 * n * n + 1.2e-9 * n * n * n;
}

MemoryPlan PlanMemory(int segments, int processes, std::optional<double> free_bytes) {
  const int most = std::max(processes, 1);
  if (!free_bytes) return {most, ""};
  const double one = RunMemoryBytes(segments);
  const double fit = std::floor(kMemoryShare * *free_bytes / one);
  if (fit >= 1) return {static_cast<int>(std::min<double>(fit, most)), ""};
  return {0, CountText(segments) + " segments: one run of nec2c needs about " + SizeText(one) +
                 ", and only half of the " + SizeText(*free_bytes) + " free is for it"};
}

std::string SizeText(double bytes) {
  constexpr double kKibi = 1024;
  if (bytes >= kKibi * kKibi * kKibi * kKibi * 0.95) {
    return TwoFigures(bytes / (kKibi * kKibi * kKibi * kKibi)) + " TiB";
  }
  if (bytes >= kKibi * kKibi * kKibi * 0.95)
    return TwoFigures(bytes / (kKibi * kKibi * kKibi)) + " GiB";
  if (bytes >= kKibi * kKibi * 0.95) return TwoFigures(bytes / (kKibi * kKibi)) + " MiB";
  return TwoFigures(bytes / kKibi) + " KiB";
}

std::string DurationText(double seconds) {
  const long whole = std::lround(std::max(seconds, 0.0));
  if (whole < 100) return std::to_string(whole) + " s";
  const long minutes = (whole + 30) / 60;
  if (minutes < 60) return std::to_string(minutes) + " min";
  return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

std::string CountText(long count) {
  const std::string digits = std::to_string(count < 0 ? -count : count);
  std::string text = count < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

double StageSeconds(const StageCost& cost) {
  const int runs = std::max(cost.runs, 1);
  const int together = std::max(1, std::min(cost.at_once, runs));
  if (cost.work_seconds > 0) {
    return cost.rounds * std::max(cost.work_seconds / together, cost.longest_seconds);
  }
  const double waves = std::ceil(static_cast<double>(runs) / together);
  return cost.rounds * waves * FrequencySeconds(cost.segments) * cost.frequencies / runs;
}

std::string CostText(const StageCost& cost) {
  const double memory = RunMemoryBytes(cost.segments);
  const double each = cost.time_scale * FrequencySeconds(cost.segments);
  const int runs = std::max(cost.runs, 1);
  const int together = std::max(1, std::min(cost.at_once, runs));
  const double all = cost.time_scale * StageSeconds(cost);
  const bool heavy = cost.free_bytes && memory * together >= *cost.free_bytes / 4;
  if (all < kWorthSaying && !heavy) return "";
  std::string text = std::string(cost.stage) + ": " + (cost.mixed ? "up to " : "") +
                     CountText(cost.segments) + " segments: about " + SizeText(memory) + " and " +
                     DurationText(each);
  if (cost.mixed) {
    text += " a frequency, " + std::to_string(cost.frequencies) + " frequencies";
  } else {
    text += cost.frequencies == 1
                ? " for its one frequency"
                : " for each of " + std::to_string(cost.frequencies) + " frequencies";
  }
  if (runs > 1) text += ", " + std::to_string(together) + " at once";
  if (cost.rounds > 1) text += ", in each of at most " + std::to_string(cost.rounds) + " steps";
  if (cost.frequencies > 1 || cost.rounds > 1) {
    text += std::string(cost.rounds > 1 ? ": at most" : ":") + " about " + DurationText(all) +
            " in all";
  }
  return text;
}

}  // namespace engine
