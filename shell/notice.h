#pragma once

#include <string_view>

namespace shell {

// The one copyright notice of the title, the main menu and the exit screen.
inline constexpr std::string_view kCopyright = "(c) 2026 Zefna developers";

}  // namespace shell
