#include "shell/model_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextPages, KeepsAParagraphWholeWhereItFitsOnAPage) {
  struct Case {
    std::string text;
    std::vector<std::string> want;
  };
  // Pages of three lines; each want is worked out by hand.
  const Case kCases[] = {
      {"a\nb\nc\nd\n", {"a\nb\nc\n", "d\n"}},            // a paragraph longer than a page is cut
      {"a\nb\n\nc\nd\n", {"a\nb\n", "c\nd\n"}},          // one that does not fit moves on whole,
                                                         // without its empty line
      {"a\n\nb\n", {"a\n\nb\n"}},                        // one that fits stays
      {"a\n\nb\nc\nd\ne\n", {"a\n\nb\n", "c\nd\ne\n"}},  // too long for a page: it fills this one
      {"a", {"a\n"}},                                    // the last line gets its line end
      {"", {""}},                                        // nothing is one empty page
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shell::TextPages(c.text, 3), c.want);
  }
}

}  // namespace
