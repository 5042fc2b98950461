#pragma once

#include <string>
#include <string_view>

namespace console {

// Whether the locale that governs characters (LC_ALL, else LC_CTYPE, else LANG, the first that
// is set and not empty) names UTF-8 as its code set: "en_GB.UTF-8", "C.utf8", "de_DE.utf8@euro",
// "UTF-8" alone; not "C", "POSIX", "en_US.ISO-8859-1", nor none at all, which is "C".
bool LocaleNamesUtf8(std::string_view lc_all, std::string_view lc_ctype, std::string_view lang);

// UTF-8 text as a terminal that cannot show it takes it: every character outside ASCII in its
// ASCII stand-in, one for one where it draws a frame so that the frames keep their widths ("─"
// and "━" are "-", "═" is "=", "│" and "║" are "|", every other line-drawing character "+",
// "∙" and "·" are "."), "Ω" is "ohm", "µ" "u", "π" "pi", "°" "deg", "²" "^2", "√" "sqrt", and
// anything else "?". ASCII, escape sequences included, passes as it is.
std::string AsciiFallback(std::string_view utf8);

}  // namespace console
