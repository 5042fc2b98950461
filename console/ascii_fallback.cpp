#include "console/ascii_fallback.h"

#include <cstddef>

namespace console {

namespace {

bool CodeSetIsUtf8(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  std::string_view codeset = dot == std::string_view::npos ? locale : locale.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  std::string lower(codeset);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower == "utf-8" || lower == "utf8";
}

// The code point at the start of `text` and how many bytes it takes; a byte that starts no
// well-formed character is taken alone, as U+FFFD.
struct Decoded {
  char32_t code;
  std::size_t length;
};
Decoded Decode(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || text.size() < length) return {0xFFFD, 1};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {0xFFFD, 1};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  return {code, length};
}

std::string_view StandIn(char32_t code) {
  switch (code) {
    case U'─':
    case U'━':
      return "-";
    case U'═':
      return "=";
    case U'│':
    case U'┃':
    case U'║':
      return "|";
    case U'∙':
    case U'·':
      return ".";
    case U'\u03A9':
    case U'\u2126':
      return "ohm";  // the letter and the ohm sign
    case U'\u00B5':
    case U'\u03BC':
      return "u";  // the micro sign and the letter
    case U'π':
      return "pi";
    case U'°':
      return "deg";
    case U'²':
      return "^2";
    case U'√':
      return "sqrt";
    default:
      break;
  }
  if (code >= 0x2500 && code <= 0x257F) return "+";
  return "?";
}

}  // namespace

bool LocaleNamesUtf8(std::string_view lc_all, std::string_view lc_ctype, std::string_view lang) {
  const std::string_view locale = !lc_all.empty() ? lc_all : !lc_ctype.empty() ? lc_ctype : lang;
  return CodeSetIsUtf8(locale);
}

std::string AsciiFallback(std::string_view utf8) {
  std::string ascii;
  ascii.reserve(utf8.size());
  while (!utf8.empty()) {
    if (static_cast<unsigned char>(utf8[0]) < 0x80) {
      ascii += utf8[0];
      utf8.remove_prefix(1);
      continue;
    }
    const Decoded decoded = Decode(utf8);
    ascii += StandIn(decoded.code);
    utf8.remove_prefix(decoded.length);
  }
  return ascii;
}

}  // namespace console
