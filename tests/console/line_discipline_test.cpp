#include "console/line_discipline.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Feeds `bytes` and returns every line they finish, then the unfinished one the end leaves, if any.
std::vector<std::string> Lines(std::string_view bytes, bool alt_keys = false) {
  console::LineDiscipline discipline;
  if (alt_keys) discipline.TakeAltKeys();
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
      {"12\x15"
       "3\n",
       {"3"}},  // Ctrl-U erases the whole line too
      {"1\x0c"
       "2\n",
       {"12"}},  // Ctrl-L draws the screen again, and is no character of the line
      {"1\x1b"
       "b2\n",
       {"b2"}},  // with no wait after it, ESC then a letter is the Esc key and the letter
      // An X10 mouse report, ESC [ M and three bytes of 32 plus the button, column and row, is
      // ignored whole, whatever its bytes; a control inside it ends it and counts.
      {"1\x1b[M #!2\n", {"12"}},
      {"1\x1b[M\xff\x7f\xe2"
       "2\n",
       {"12"}},
      {"1\x1b[M \r", {"1"}},
      {"1\x1b[2M2\n", {"12"}},  // with a parameter it is an ordinary key sequence
      // A combining mark (U+0301) sits on the character before it and goes with it.
      {"e\xcc\x81\n", {"e\xcc\x81"}},
      {"ae\xcc\x81\b\n", {"a"}},
      {"e\xcc\x81\xcc\x88\b\n", {""}},  // two marks on one character
      {"\xcc\x81"
       "a\n",
       {"a"}},  // a mark at the start of a line has nothing to sit on and is dropped
      {"\xe6\x97\xa5\b\n", {""}},  // a wide character is one character, erased whole
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(Lines(c.bytes), c.want);
  }
}

// On a keyboard, where the console waits a moment after ESC, ESC with a printable character that
// came within the wait is Alt and that key: both are ignored.
TEST(LineDiscipline, IgnoresAltKeysFromAKeyboard) {
  struct Case {
    std::string_view bytes;
    Want want;
  };
  const Case kCases[] = {
      {"12\x1b"
       "b3\n",
       {"123"}},  // Alt-b neither erases nor inserts
      {"12\x1b\xc3\xa9"
       "3\n",
       {"123"}},  // Alt with a UTF-8 character
      {"12\x1b\x7f"
       "3\n",
       {"3"}},                   // ESC then DEL (Alt-Backspace) is no printable key
      {"12\x1b[A3\n", {"123"}},  // cursor keys as before
      {"12\x1b\x1b"
       "3\n",
       {""}},          // the Esc key erases, then Alt-3 is ignored
      {"12\x1b", {}},  // the Esc key alone still erases
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(Lines(c.bytes, true), c.want);
  }
}

// What a screen shows as one character, an extended grapheme cluster, is taken back whole by one
// Backspace, so that "14.2" typed after it is all the line holds. The clusters, in UTF-8:
// man U+1F468, woman U+1F469 and girl U+1F467 joined by U+200D; the flag of regional indicators
// U and A; thumbs up U+1F44D with the skin tone U+1F3FD; a heart U+2764 with U+FE0F, joined by
// U+200D to fire U+1F525; the Hangul jamo U+1100 U+1161 U+11A8 of one syllable; U+0915 with
// its vowel sign U+093F, a spacing mark; U+0600, a mark that goes before the digit it marks.
TEST(LineDiscipline, OneBackspaceTakesBackAWholeCluster) {
  struct Case {
    const char* name;
    std::string_view cluster;
  };
  constexpr Case kCases[] = {
      {"family", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7"},
      {"flag", "\xf0\x9f\x87\xba\xf0\x9f\x87\xa6"},
      {"skin tone", "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd"},
      {"heart on fire", "\xe2\x9d\xa4\xef\xb8\x8f\xe2\x80\x8d\xf0\x9f\x94\xa5"},
      {"jamo", "\xe1\x84\x80\xe1\x85\xa1\xe1\x86\xa8"},
      {"spacing mark", "\xe0\xa4\x95\xe0\xa4\xbf"},
      {"prepended",
       "\xd8\x80"
       "1"},
      {"marks", "e\xcc\x81\xcc\x88"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string typed = "1";
    typed.append(c.cluster).append("\b4.2\n");
    EXPECT_EQ(Lines(typed), Want{"14.2"});
    // Two of them are two clusters: one Backspace leaves the first.
    EXPECT_EQ(Lines(std::string(c.cluster) + std::string(c.cluster) + "\b\n"),
              Want{std::string(c.cluster)});
  }
  // Regional indicators pair off from the first of a run: of U, A, U the third is a cluster of
  // its own, and an A after it makes a second flag. Once the third is taken back, an A typed next
  // stands alone, for the U and A before it are a pair already.
  const std::string u = "\xf0\x9f\x87\xba", a = "\xf0\x9f\x87\xa6";
  EXPECT_EQ(Lines(u + a + u + "\b\n"), Want{u + a});
  EXPECT_EQ(Lines(u + a + u + a + "\b\n"), Want{u + a});
  EXPECT_EQ(Lines(u + a + u + "\b" + a + "\b\n"), Want{u + a});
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
  // Marks count too, so no line grows without end: an "e" and 125 of its 200 marks.
  std::string marks;
  for (int i = 0; i < 200; ++i) marks += "\xcc\x81";
  const std::string line = std::string("e") + marks.substr(0, 2 * 125);
  EXPECT_EQ(Lines(std::string("e") + marks + "\n"), Want{line});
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
  // A mark is handed over on its own; an erase takes the character back with its marks, so
  // Ctrl-U counts characters, not marks.
  discipline.Feed('a');
  discipline.Feed('e');
  discipline.Feed(0xcc);
  EXPECT_EQ(discipline.Feed(0x81).inserted, "\xcc\x81");
  EXPECT_EQ(discipline.Line(), "ae\xcc\x81");
  const console::LineDiscipline::Edit redraw = discipline.Feed(0x0c);
  EXPECT_TRUE(redraw.redraw);
  EXPECT_EQ(redraw.erased, 0u);
  EXPECT_EQ(discipline.Feed(0x15).erased, 2u);
  EXPECT_TRUE(discipline.LineEmpty());
}

}  // namespace

namespace {

// Feeds `bytes` to a keyboard's discipline and gives the keys they press, in order, with the line
// left standing after the last of them; a trailing lone ESC is the Esc key once its moment passes.
struct Pressed {
  std::vector<console::Key> keys;
  std::string line;
};
Pressed Keys(std::string_view bytes) {
  console::LineDiscipline discipline;
  discipline.TakeAltKeys();
  Pressed pressed;
  for (const char c : bytes) {
    const console::LineDiscipline::Edit edit = discipline.Feed(static_cast<unsigned char>(c));
    if (edit.key != console::Key::kNone) pressed.keys.push_back(edit.key);
  }
  const console::LineDiscipline::Edit timeout = discipline.EscTimeout();
  if (timeout.key != console::Key::kNone) pressed.keys.push_back(timeout.key);
  pressed.line = std::string(discipline.Line());
  return pressed;
}

TEST(LineDiscipline, HandsOutTheModelKeyAndALoneEsc) {
  using console::Key;
  struct Case {
    std::string_view bytes;
    std::vector<Key> keys;
    std::string_view line;
  };
  const Case kCases[] = {
      {"1\x1b[15~2", {Key::kModel}, "12"},  // F5 as xterm and its kin send it: the line stands
      {"1\x1b[[E2", {Key::kModel}, "12"},   // F5 on the Linux console
      {"1\x0e"
       "2",
       {Key::kModel},
       "12"},                              // Ctrl-N, for a terminal without function keys
      {"\x1b[15;2~", {}, ""},              // Shift-F5 is another key
      {"\x1b[17~\x1b[5~\x1b[1~", {}, ""},  // F6, Page Up and Home are not F5
      {"\x1b[150~", {}, ""},               // nor is a longer number that starts the same
      {"\x1b[[A\x1bOT", {}, ""},           // the Linux console's F1; ESC O T
      {"\x1b[151~", {}, ""},               //
      {"12\x1b", {Key::kEscape}, ""},      // Esc on its own wipes the line and says so
      {"12\x1b"
       "a",
       {},
       "12"},  // Alt-a is no Esc
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.bytes);
    const Pressed pressed = Keys(c.bytes);
    EXPECT_EQ(pressed.keys, c.keys);
    EXPECT_EQ(pressed.line, c.line);
  }
}

}  // namespace
