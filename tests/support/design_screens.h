#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/fake_console.h"
#include "console/screen.h"
#include "tests/support/screen_text.h"

namespace testing_support {

// Runs one screen with `typed` as the keyboard until it ends, and gives its transcript cut at
// each clear: element 1 is the first screen.
template <class Design>
std::vector<std::string> RunScreens(const std::string& typed) {
  console::FakeConsole fake(typed);
  Design design;
  const console::Step step = design.Resume(fake);
  EXPECT_EQ(step.kind, console::Step::Kind::kEnd);
  return Split(fake.Transcript(), '\f');
}

// The lines of a screen that closes on a wait answered with an empty line: the last element is
// the wait's prompt with its echo.
inline std::vector<std::string> ScreenLines(const std::string& screen) {
  std::vector<std::string> lines = Split(screen, '\n');
  EXPECT_EQ(lines.back(), "");
  lines.pop_back();
  return lines;
}

// Checks the column count of each row of a sketch that starts at `lines[first]`, and that the
// rows hold only screen characters.
inline void ExpectRowColumns(const std::vector<std::string>& lines, std::size_t first,
                             std::initializer_list<std::size_t> columns) {
  ASSERT_GE(lines.size(), first + columns.size());
  std::size_t row = first;
  for (const std::size_t want : columns) {
    SCOPED_TRACE(lines[row]);
    EXPECT_EQ(Columns(lines[row]), want);
    EXPECT_TRUE(UsesScreenCharacters(lines[row]));
    ++row;
  }
}

// Checks a notes screen: the title, `heading`, an empty line, then lines laid out as `layout`
// says ('T' a line of text, '-' an empty line), then the closing wait " <enter> for Main Menu...".
// A line of text is one blank and then text, at most 79 columns of screen characters.
inline void ExpectNotesScreen(const std::string& screen, std::string_view heading,
                              std::string_view layout) {
  const std::vector<std::string> lines = ScreenLines(screen);
  ASSERT_EQ(lines.size(), 5 + layout.size() + 2);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], " Zefna v1.5");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], heading);
  EXPECT_EQ(lines[4], "");
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const std::string& line = lines[5 + i];
    SCOPED_TRACE(line);
    if (layout[i] == '-') {
      EXPECT_EQ(line, "");
      continue;
    }
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line[0], ' ');
    EXPECT_NE(line[1], ' ');
    EXPECT_NE(line.back(), ' ');
    EXPECT_LE(Columns(line), 79u);
    EXPECT_TRUE(UsesScreenCharacters(line));
  }
  EXPECT_EQ(lines[5 + layout.size()], "");
  EXPECT_EQ(lines[6 + layout.size()], " <enter> for Main Menu...");
}

// Checks that `screen` states each of `phrases`, wherever its lines happen to break.
inline void ExpectMentions(const std::string& screen,
                           std::initializer_list<std::string_view> phrases) {
  // A line break and the blank that opens the next line read as one blank.
  std::string text;
  for (const std::string& line : Split(screen, '\n')) {
    text += line.starts_with(' ') ? line : " " + line;
  }
  for (const std::string_view phrase : phrases) {
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
  }
}

}  // namespace testing_support
