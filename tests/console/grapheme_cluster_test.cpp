#include "console/grapheme_cluster.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace {

// Lines of Unicode's own GraphemeBreakTest.txt (Unicode 15.0): code points in hexadecimal, "÷"
// where a cluster begins and "×" where the next code point joins the one before.
constexpr std::string_view kUnicodeCases[] = {
    "÷ 0061 × 0308 ÷ 0062 ÷",                           // GB9: a mark
    "÷ 0061 × 200D ÷",                                  // GB9: the joiner
    "÷ 0061 × 0903 ÷ 0062 ÷",                           // GB9a: a spacing mark
    "÷ 0061 ÷ 0600 × 0062 ÷",                           // GB9b: a prepended mark
    "÷ 0009 ÷ 0308 ÷",                                  // GB4: nothing joins a control
    "÷ 0061 ÷ 200B ÷",                                  // GB5: nor joins one
    "÷ 1100 × 1100 ÷",                                  // GB6: L L
    "÷ AC00 × 11A8 ÷ 1100 ÷",                           // GB7: LV T
    "÷ AC01 × 11A8 ÷ 1100 ÷",                           // GB8: LVT T
    "÷ AC00 × 1161 ÷ 1100 ÷",                           // GB7: LV V
    "÷ AC01 ÷ 1161 ÷",                                  // LVT V: an LVT takes no vowel
    "÷ D7A3 ÷ 1161 ÷",                                  // the last syllable is an LVT
    "÷ AC1C × 1161 ÷",                                  // the 28th syllable an LV again
    "÷ 1F1E6 × 1F1E7 ÷ 1F1E8 ÷ 0062 ÷",                 // GB12: a pair from the start
    "÷ 0061 ÷ 1F1E6 × 1F1E7 ÷ 1F1E8 × 1F1E9 ÷ 0062 ÷",  // GB13: pairs after other text
    "÷ 0061 ÷ 1F1E6 × 200D ÷ 1F1E7 × 1F1E8 ÷ 0062 ÷",   // a joiner ends a run of indicators
    "÷ 1F476 × 1F3FF ÷ 1F476 ÷",                        // a skin tone is Extend
    "÷ 1F476 × 1F3FF × 0308 × 200D × 1F476 × 1F3FF ÷",  // GB11 through Extend
    "÷ 1F6D1 × 200D × 1F6D1 ÷",                         // GB11
    "÷ 0061 × 200D ÷ 1F6D1 ÷",                          // GB11 only after a pictograph
    "÷ 2701 × 200D × 2701 ÷",                           // a dingbat is a pictograph too
    "÷ 0020 × 200D ÷ 0646 ÷",                           // and a letter is none
};

TEST(ClusterBreaks, FollowUnicodesOwnTestCases) {
  for (const std::string_view line : kUnicodeCases) {
    SCOPED_TRACE(line);
    std::istringstream words{std::string(line)};
    std::string word;
    words >> word;  // the "÷" at the start
    console::ClusterBreaks breaks;
    bool joins = false;
    while (words >> word) {
      if (word == "÷" || word == "×") {
        joins = word == "×";
        continue;
      }
      const auto code = static_cast<char32_t>(std::stoul(word, nullptr, 16));
      EXPECT_EQ(breaks.Joins(code), joins) << word;
    }
  }
}

TEST(ClusterBreaks, StartAfreshAfterAReset) {
  console::ClusterBreaks breaks;
  EXPECT_FALSE(breaks.Joins(0x1F1E6));
  breaks.Reset();
  EXPECT_FALSE(breaks.Joins(0x1F1E7));  // no pair with the indicator before the reset
  EXPECT_TRUE(breaks.Joins(0x1F1E8));
}

// Worked out from the code points' own widths (U+65E5 two columns, a mark none) and the rule for
// emoji sequences, one emoji of two columns.
TEST(ClusterWidth, IsTwoForAnEmojiSequenceAndElseTheSumOfItsCharacters) {
  struct Case {
    const char* name;
    std::string_view cluster;
    int want;
  };
  constexpr Case kCases[] = {
      {"letter", "a", 1},
      {"letter and mark", "e\xcc\x81", 1},
      {"wide", "\xe6\x97\xa5", 2},
      {"family", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",
       2},  // not 6
      {"flag", "\xf0\x9f\x87\xba\xf0\x9f\x87\xa6", 2},
      {"lone indicator", "\xf0\x9f\x87\xba", 1},
      {"skin tone", "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd", 2},  // not 4
      {"heart as emoji", "\xe2\x9d\xa4\xef\xb8\x8f", 2},     // U+2764 alone is one column
      {"heart", "\xe2\x9d\xa4", 1},
      {"spacing mark", "\xe0\xa4\x95\xe0\xa4\xbf", 2},  // U+0915 and U+093F, one column each
      {"jamo", "\xe1\x84\x80\xe1\x85\xa1\xe1\x86\xa8", 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(console::ClusterWidth(c.cluster), c.want);
  }
}

}  // namespace
