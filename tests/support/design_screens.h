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

// A whole screen as a transcript holds it after its clear, written as a picture: one literal per
// screen line, each followed by a line end. The last line is the closing wait's prompt with what
// was typed at it.
inline std::string Picture(std::initializer_list<std::string_view> lines) {
  std::string screen;
  for (const std::string_view line : lines) {
    screen += line;
    screen += '\n';
  }
  return screen;
}

// Checks that no line of `screen` is longer than `columns` and that every one holds only screen
// characters: the widths the screens are laid out for, counted in characters, not bytes.
inline void ExpectFitsTheScreen(const std::string& screen, std::size_t columns = 79) {
  for (const std::string& line : Split(screen, '\n')) {
    SCOPED_TRACE(line);
    EXPECT_LE(Columns(line), columns);
    EXPECT_TRUE(UsesScreenCharacters(line));
  }
}

}  // namespace testing_support
