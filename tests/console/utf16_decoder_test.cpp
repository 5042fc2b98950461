#include "console/utf16_decoder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// Feeds the units in order and joins what comes out.
std::string Decode(std::initializer_list<char16_t> units) {
  console::Utf16Decoder decoder;
  std::string text;
  for (const char16_t unit : units) text += decoder.Feed(unit);
  return text;
}

// The expected bytes are Python's str.encode("utf-8") of the same characters; the units are its
// str.encode("utf-16-be").
TEST(Utf16Decoder, GivesUtf8OfWholeCharactersOnly) {
  struct Case {
    std::initializer_list<char16_t> units;
    std::string_view want;
  };
  const Case kCases[] = {
      {{u'7', u'.', u'5', u'\r'}, "7.5\r"},            // ASCII and controls pass as they are
      {{0x00B5, 0x03A9}, "\xc2\xb5\xce\xa9"},          // µ and Ω, two bytes each
      {{0x07FF, 0x0800}, "\xdf\xbf\xe0\xa0\x80"},      // the last two-byte, the first three-byte
      {{0x2500, 0xFFFF}, "\xe2\x94\x80\xef\xbf\xbf"},  // ─ and the last unit of the plane
      {{0xD83D, 0xDCE1}, "\xf0\x9f\x93\xa1"},          // U+1F4E1 from its surrogate pair
      {{0xDBFF, 0xDFFF}, "\xf4\x8f\xbf\xbf"},          // U+10FFFF, the last character
      {{0xDCE1, u'a'}, "a"},                           // a low surrogate alone is dropped
      {{0xD83D, u'a'}, "a"},                           // so is a high one the next unit leaves
      {{0xD83D, 0xD83D, 0xDCE1}, "\xf0\x9f\x93\xa1"},  // the second high starts afresh
      {{0xD83D}, ""},                                  // a high one still waiting gives nothing
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.want)));
    EXPECT_EQ(Decode(c.units), c.want);
  }
}

}  // namespace
