#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// The columns a terminal gives one character: 0 for a combining mark or another character that
// joins the one before it (U+0301, the zero-width joiner), 2 for a wide East Asian character
// (U+65E5 日, U+FF21 Ａ, U+1F4E1), 1 for every other one. The widths come from a table of ranges
// made from the Unicode character database (scripts/character-widths) rather than from the C
// library's wcwidth: that one answers only in a UTF-8 locale, which a program must load with
// setlocale, and the locale would then change how the C library writes and reads numbers too;
// a static program cannot count on the locales of the machine it runs on either. The table keeps
// the same widths wherever the program runs.
int CharacterWidth(char32_t code);

// The grapheme cluster break property of UAX #29 that a line's clusters need: CR and LF, which a
// line never holds, count as Control. GraphemeBreakOf(U+200D) is kZwj, GraphemeBreakOf(U+AC00 가)
// kLV, GraphemeBreakOf(U+AC01 각) kLVT. The same generated table gives them.
enum class GraphemeBreak {
  kOther,
  kControl,
  kExtend,
  kZwj,
  kRegionalIndicator,
  kPrepend,
  kSpacingMark,
  kL,
  kV,
  kT,
  kLV,
  kLVT,
};
GraphemeBreak GraphemeBreakOf(char32_t code);

// Whether the code point is a pictograph that an emoji sequence joins to the next (U+1F468 👨,
// U+2764 ❤, U+00A9 ©).
bool ExtendedPictographic(char32_t code);

// The code point of the well-formed UTF-8 character that starts `character`: CodePoint("µ") is
// U+00B5.
char32_t CodePoint(std::string_view character);

// How many bytes the UTF-8 character that starts with `lead` takes; 1 for a byte that starts none.
std::size_t CharacterSize(unsigned char lead);

}  // namespace console
