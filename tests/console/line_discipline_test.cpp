#include "console/line_discipline.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Feeds `bytes` and returns every line they finish, then the unfinished one the end leaves, if any.
std::vector<std::string> Lines(std::string_view bytes) {
  console::LineDiscipline discipline;
  std::vector<std::string> lines;
  for (const char c : bytes) {
    if (discipline.Feed(static_cast<unsigned char>(c)).line_end) {
      lines.push_back(discipline.TakeLine());
    }
  }
  if (discipline.Finish()) lines.push_back(discipline.TakeLine() + "<end>");
  return lines;
}

using Want = std::vector<std::string>;

TEST(LineDiscipline, EditsAndEndsLines) {
  struct Case {
    std::string_view bytes;
    Want want;
  };
  const Case kCases[] = {
      {"14\n", {"14"}},
      {"14\r", {"14"}},
      {"14\r\n7\n", {"14", "7"}},  // CR LF is one line end
      {"\r\r\n\n", {"", "", ""}},  // CR, CR LF, LF
      {"14", {"14<end>"}},         // the end finishes a non-empty line
      {"", {}},
      {"145\b\n", {"14"}},       // BS erases the last character
      {"145\x7f\x7f\n", {"1"}},  // so does DEL
      {"\b\b7\n", {"7"}},        // erasing nothing is harmless
      {"12\x1b"
       "3\n",
       {"3"}},  // a lone ESC erases the whole line
      {"12\x1b\x1b"
       "3\n",
       {"3"}},                    // two of them as well
      {"12\x1b\n", {""}},         // ESC then Enter ends an empty line
      {"1\x1b[A2\n", {"12"}},     // cursor up is ignored whole
      {"1\x1b[15~2\n", {"12"}},   // F5 in the common form
      {"1\x1b[1;5C2\n", {"12"}},  // a key with modifiers
      {"1\x1b[[A2\n", {"12"}},    // the Linux console's F1
      {"1\x1bOP2\n", {"12"}},     // F1 in the other common form
      {"1\x1b[\n", {"1"}},        // Enter inside a sequence is still Enter
      {"1\x1bO\n", {"1"}},        //
      {"a\tb\n", {"a\tb"}},       // TAB is kept
      {std::string_view("1\0"
                        "2\x01\x07"
                        "3\n",
                        7),
       {"123"}},                       // other controls are dropped
      {"\xc2\xb5H\n", {"\xc2\xb5H"}},  // a UTF-8 character is kept whole
      {"\xe2\x94\x80\b\n", {""}},      // and erased whole
      {"a\xff"
       "b\xc0\xaf"
       "c\n",
       {"abc"}},  // bytes that can never be UTF-8 are dropped
      {"a\xe2\x94"
       "b\n",
       {"ab"}},  // a cut sequence is dropped; the next byte counts
      {"a\xed\xa0\x80"
       "b\n",
       {"ab"}},  // a surrogate is not a character
      {"a\xc2\x85"
       "b\n",
       {"ab"}},        // nor is a C1 control
      {"12\x1b", {}},  // an ESC at the end is the Esc key
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(Lines(c.bytes), c.want);
  }
}

TEST(LineDiscipline, KeepsAtMost126Characters) {
  const std::string long_line = std::string(200, '7') + "\n";
  EXPECT_EQ(Lines(long_line), Want{std::string(126, '7')});
  // A multi-byte character counts as one character, so 126 of them fit.
  std::string frames;
  for (int i = 0; i < 130; ++i) frames += "\xe2\x94\x80";
  std::string want;
  for (int i = 0; i < 126; ++i) want += "\xe2\x94\x80";
  EXPECT_EQ(Lines(frames + "\n"), Want{want});
  // Once full, an erase makes room again.
  EXPECT_EQ(Lines(std::string(130, '1') + "\b2\n"), Want{std::string(125, '1') + "2"});
}

TEST(LineDiscipline, ReportsEditsForTheEcho) {
  console::LineDiscipline discipline;
  EXPECT_EQ(discipline.Feed('a').inserted, "a");
  EXPECT_EQ(discipline.Feed('\t').inserted, "\t");
  EXPECT_EQ(discipline.Feed('\b').erased, 1u);
  discipline.Feed('b');
  EXPECT_TRUE(discipline.Feed(0x1b).inserted.empty());
  EXPECT_TRUE(discipline.EscPending());
  EXPECT_EQ(discipline.EscTimeout().erased, 2u);  // "ab" wiped
  discipline.Feed('c');
  const console::LineDiscipline::Edit esc_then_d = (discipline.Feed(0x1b), discipline.Feed('d'));
  EXPECT_EQ(esc_then_d.erased, 1u);
  EXPECT_EQ(esc_then_d.inserted, "d");
  EXPECT_TRUE(discipline.Feed('\r').line_end);
  EXPECT_EQ(discipline.TakeLine(), "d");
  EXPECT_FALSE(discipline.Feed('\n').line_end);  // the LF of CR LF
  EXPECT_TRUE(discipline.LineEmpty());
}

}  // namespace
