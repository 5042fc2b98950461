#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace shell {

// The one of `names` that `typed` most likely meant, or nullopt when none is near. Dashes before
// a name do not count. A name is near when `typed` begins it and begins no other ("-g" for
// "--ground"), or when it is the one name within a few edits of `typed`, one edit per three
// letters and at least one, a swap of two neighbours counting as one: "--hlep" is "--help",
// "--grund" "--ground".
std::optional<std::string_view> NearestName(std::string_view typed,
                                            std::span<const std::string_view> names);

}  // namespace shell
