#include "shell/model_pages.h"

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

namespace {

TEST(FirstChangedPage, FindsThePageThatShowsWhatWasAdded) {
  struct Case {
    std::string before, after;
    std::size_t want;
  };
  // Pages of three lines, worked out by hand with the cases of TextPages.
  const Case kCases[] = {
      {"a\nb\n\nc\n", "a\nb\n\nx\nc\n", 1},  // the new paragraph moves on to the second page
      {"a\n", "a\nx\n", 0},                  // a line added on the first page
      {"a\n", "a\n", 0},                     // nothing added
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.after);
    EXPECT_EQ(shell::FirstChangedPage(c.before, c.after, 3), c.want);
  }
}

}  // namespace
