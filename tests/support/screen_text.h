#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The screen columns a UTF-8 line takes: one for every character, so a line-drawing character
// (three bytes) counts once.
inline std::size_t Columns(std::string_view line) {
  std::size_t columns = 0;
  for (const char byte : line) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

// Whether every character of `line` is printable ASCII or one of the code-page-437 characters
// that the program writes in their Unicode forms.
inline bool UsesScreenCharacters(std::string_view line) {
  constexpr std::string_view kAllowed = "│┤╢╣║╗╝┐└┬├─╟╚╔╩╦╠═╬┘┌µΩ°∙";
  std::size_t at = 0;
  while (at < line.size()) {
    const auto lead = static_cast<unsigned char>(line[at]);
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F) return false;
      ++at;
      continue;
    }
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // UTF-8 is self-synchronising: a whole character only matches a whole character.
    if (at + size > line.size() || kAllowed.find(line.substr(at, size)) == std::string_view::npos) {
      return false;
    }
    at += size;
  }
  return true;
}

// `text` cut at every `separator`; the piece after the last one is kept too.
inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace testing_support
