#include "console/ascii_fallback.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(AsciiFallback, KeepsTheFramesWidthsAndSpellsOutTheSigns) {
  struct Case {
    std::string_view utf8, want;
  };
  constexpr Case kCases[] = {
      {"╔══╗", "+==+"},
      {"║ x ║", "| x |"},
      {"┌─┬─┐", "+-+-+"},
      {"├┤└┘┼", "+++++"},
      {" term resistor R   = 800 Ω", " term resistor R   = 800 ohm"},
      {" Enter L <µH>: ", " Enter L <uH>: "},
      {"2π ∙ 45° · x²", "2pi . 45deg . x^2"},
      {"\x1b[44m\x1b[2J plain", "\x1b[44m\x1b[2J plain"},  // ASCII and sequences as they are
      {"日", "?"},                                         // anything else
      {"\xff", "?"},                                       // a byte that starts no character
      {"\xe2\x94", "??"},                                  // a character cut short
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(console::AsciiFallback(c.utf8), c.want);
  }
}

TEST(LocaleNamesUtf8, TakesTheFirstOfLcAllLcCtypeAndLangThatIsSet) {
  struct Case {
    std::string_view lc_all, lc_ctype, lang;
    bool want;
  };
  constexpr Case kCases[] = {
      {"", "", "en_GB.UTF-8", true},       {"", "", "C.utf8", true},
      {"", "", "de_DE.utf8@euro", true},   {"", "UTF-8", "", true},
      {"C", "", "en_GB.UTF-8", false},     {"", "POSIX", "en_GB.UTF-8", false},
      {"", "", "en_US.ISO-8859-1", false}, {"", "", "", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.lc_all) + "|" + std::string(c.lc_ctype) + "|" + std::string(c.lang));
    EXPECT_EQ(console::LocaleNamesUtf8(c.lc_all, c.lc_ctype, c.lang), c.want);
  }
}

}  // namespace
