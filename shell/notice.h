#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

// The one copyright notice of the title, the main menu and the exit screen.
inline constexpr std::string_view kCopyright = "(c) 2026 Zefna developers";

// The row of a frame that names the program and its version: ten blanks and "║", then a cell of
// `cell` characters holding "ZEFNA v" and the version after `left` blanks, then "║". The title
// screen's row is VersionRow(20, 52): "          ║" + 20 blanks + "ZEFNA v1.5" + 22 blanks + "║".
std::string VersionRow(std::size_t left, std::size_t cell);

}  // namespace shell
