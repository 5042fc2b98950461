#pragma once

#include <string_view>

namespace console {

// The program's version, "1.5": set once, by the project line of CMakeLists.txt, for every source
// of the program.
inline constexpr std::string_view kVersion = ZEFNA_VERSION;

}  // namespace console
