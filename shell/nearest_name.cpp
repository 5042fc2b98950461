#include "shell/nearest_name.h"

#include <algorithm>
#include <vector>

namespace shell {

namespace {

std::string_view Undashed(std::string_view name) {
  const std::size_t first = name.find_first_not_of('-');
  return first == std::string_view::npos ? std::string_view() : name.substr(first);
}

// Edits (a letter put in, taken out or changed, or two neighbours swapped) from `a` to `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string_view> NearestName(std::string_view typed,
                                            std::span<const std::string_view> names) {
  const std::string_view word = Undashed(typed);
  if (word.empty()) return std::nullopt;
  std::optional<std::string_view> begun;
  int begun_count = 0;
  for (const std::string_view name : names) {
    if (Undashed(name).starts_with(word)) {
      begun = name;
      ++begun_count;
    }
  }
  if (begun_count == 1) return begun;
  if (begun_count > 1) return std::nullopt;
  const std::size_t allowed = std::max<std::size_t>(1, word.size() / 3);
  std::optional<std::string_view> nearest;
  std::size_t nearest_distance = allowed + 1;
  bool tied = false;
  for (const std::string_view name : names) {
    const std::size_t distance = EditDistance(word, Undashed(name));
    if (distance < nearest_distance) {
      nearest = name;
      nearest_distance = distance;
      tied = false;
    } else if (distance == nearest_distance) {
      tied = true;
    }
  }
  if (tied) return std::nullopt;
  return nearest;
}

}  // namespace shell
