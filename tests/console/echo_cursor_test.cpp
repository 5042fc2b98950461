#include "console/echo_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/line_discipline.h"

namespace {

// Echoes `typed` one character at a time, as the line discipline hands them over.
void Type(console::EchoCursor& cursor, std::string_view typed) {
  console::LineDiscipline discipline;
  for (const char byte : typed) {
    const console::LineDiscipline::Edit edit = discipline.Feed(static_cast<unsigned char>(byte));
    if (!edit.inserted.empty()) cursor.Typed(edit.inserted, edit.joins);
  }
}

// What taking back the last typed characters writes, one string for each, after `written` and
// then `typed` were echoed on a row of `columns`.
std::vector<std::string> Erases(std::string_view written, std::string_view typed, int count,
                                int columns = 80) {
  console::EchoCursor cursor(columns);
  cursor.Track(written);
  Type(cursor, typed);
  std::vector<std::string> erases;
  for (int i = 0; i < count; ++i) {
    std::string out;
    cursor.EraseOne(out);
    erases.push_back(out);
  }
  return erases;
}

using Want = std::vector<std::string>;
const std::string kX79(79, 'x'), kX78(78, 'x');

TEST(EchoCursor, TakesBackWithinARowAndAcrossTheWrap) {
  struct Case {
    const char* name;
    std::string written, typed;
    int count, columns;
    Want want;
  };
  // Worked out by hand on rows of 80 columns (one row of 40 last): columns are counted from 0,
  // the cursor stands after the last character echoed, and in the last column the wrap is pending.
  const Case kCases[] = {
      {"within the row", "", kX79, 1, 80, {"\b \b"}},
      // 80 characters fill the row and leave the wrap pending: the last one is in column 79.
      {"wrap pending", "", std::string(80, 'x'), 1, 80, {"\r\x1b[79C\x1b[K"}},
      // The 81st stands at the start of the next row: taken back within it, then the 80th on
      // the row above, then the 79th within that row again.
      {"row above", "", std::string(81, 'x'), 3, 80, {"\b \b", "\x1b[A\x1b[79C\x1b[K", "\b \b"}},
      // A line-drawing character is one column, and a line end starts a fresh row.
      {"after a line end", std::string(100, 'x') + "\nxx", "\xe2\x94\x80", 1, 80, {"\b \b"}},
      // A prompt written before the typing counts in the columns too.
      {"after a prompt", kX79, "1", 1, 80, {"\r\x1b[79C\x1b[K"}},
      // U+65E5 takes two columns and is taken back as two.
      {"wide", "ab", "\xe6\x97\xa5", 1, 80, {"\b\b  \b\b"}},
      // In columns 78 and 79 it leaves the wrap pending.
      {"wide at the end", kX78, "\xe6\x97\xa5", 1, 80, {"\r\x1b[78C\x1b[K"}},
      // With one column left it starts the next row; before it, the cursor is back in column 79
      // of the row above, after "a".
      {"wide that does not fit",
       kX78,
       "a\xe6\x97\xa5",
       2,
       80,
       {"\b\b  \b\b", "\x1b[A\x1b[78C\x1b[K"}},
      // U+0301 sits on the "e" before it: one erase takes back both, one column; then "d".
      {"combining", "", "de\xcc\x81", 2, 80, {"\b \b", "\b \b"}},
      // A family (man, U+200D, woman, U+200D, girl), a flag (regional indicators U and A) and a
      // thumb with a skin tone are one emoji of two columns each, taken back whole.
      {"family",
       "a",
       "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",
       2,
       80,
       {"\b\b  \b\b", ""}},
      {"flag", "", "1\xf0\x9f\x87\xba\xf0\x9f\x87\xa6", 2, 80, {"\b\b  \b\b", "\b \b"}},
      {"skin tone", "", "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd", 1, 80, {"\b\b  \b\b"}},
      // U+0915 and its vowel sign U+093F, a spacing mark: one cluster of two columns.
      {"spacing mark", "", "\xe0\xa4\x95\xe0\xa4\xbf", 1, 80, {"\b\b  \b\b"}},
      // Nothing typed is left to take back.
      {"nothing typed", "abc", "", 1, 80, {""}},
      {"forty columns", "", std::string(40, 'x'), 1, 40, {"\r\x1b[39C\x1b[K"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Erases(c.written, c.typed, c.count, c.columns), c.want);
  }
}

TEST(EchoCursor, ForgetsTypedCharactersOnceOtherTextIsWritten) {
  console::EchoCursor cursor(80);
  Type(cursor, "12");
  EXPECT_EQ(cursor.LastWidth(), 1);
  cursor.Track("\n");
  EXPECT_EQ(cursor.LastWidth(), 0);
  std::string out;
  cursor.EraseOne(out);
  EXPECT_EQ(out, "");
  // A clear forgets them as well, and a new width counts from then on.
  Type(cursor, "\xe6\x97\xa5");
  EXPECT_EQ(cursor.LastWidth(), 2);
  cursor.Home();
  cursor.Resize(20);
  Type(cursor, std::string(20, 'y'));
  cursor.EraseOne(out);
  EXPECT_EQ(out, "\r\x1b[19C\x1b[K");
}

}  // namespace
