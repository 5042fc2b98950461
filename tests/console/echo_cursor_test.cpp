#include "console/echo_cursor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What taking back one character writes after `typed` has been echoed on an 80-column row.
std::string EraseAfter(const std::string& typed) {
  console::EchoCursor cursor(80);
  cursor.Track(typed);
  std::string out;
  cursor.EraseOne(out);
  return out;
}

TEST(EchoCursor, TakesBackWithinARowAndAcrossTheWrap) {
  EXPECT_EQ(EraseAfter(std::string(79, 'x')), "\b \b");
  // 80 characters fill the row and leave the wrap pending: the last one is in column 80.
  EXPECT_EQ(EraseAfter(std::string(80, 'x')), "\r\x1b[79C\x1b[K");
  // The 81st stands at the start of the next row; before it, the cursor is at column 1.
  EXPECT_EQ(EraseAfter(std::string(81, 'x')), "\b \b");
  // A line-drawing character is one column, and a line end starts a fresh row.
  EXPECT_EQ(EraseAfter(std::string(100, 'x') + "\nxx\xe2\x94\x80"), "\b \b");
}

TEST(EchoCursor, GoesBackToTheRowAboveFromARowStart) {
  console::EchoCursor cursor(80);
  cursor.Track(std::string(81, 'x'));
  std::string out;
  cursor.EraseOne(out);  // the 81st, at the start of the second row
  out.clear();
  cursor.EraseOne(out);  // the 80th, in the last column of the row above
  EXPECT_EQ(out, "\x1b[A\x1b[79C\x1b[K");
  out.clear();
  cursor.EraseOne(out);  // the 79th, within the row again
  EXPECT_EQ(out, "\b \b");
}

}  // namespace
