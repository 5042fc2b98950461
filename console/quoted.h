#pragma once

#include <string>
#include <string_view>

namespace console {

// "abc" in double quotes, as a refusal names what was typed. Built by appending: a literal
// before a temporary string draws a false overlap warning from g++ 12.
inline std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace console
