#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace shell {

// A page of text, an empty line and the page's prompt fill 24 of the screen's 25 rows; the line
// end of the answer takes the cursor to the last.
inline constexpr std::size_t kPageLines = 22;

// The lines of `text` cut into pages of at most `lines` lines each. A paragraph (the lines after
// an empty one) that does not fit in what is left of a page starts the next one, unless it is
// longer than a page; an empty line that would open a page is dropped. A text without lines is
// one empty page.
std::vector<std::string> TextPages(const std::string& text, std::size_t lines);

// The first of the pages of `after` (in pages of `lines`) that shows the first line in which it
// differs from `before`: where what an option adds to a text shows. 0 when none does.
std::size_t FirstChangedPage(const std::string& before, const std::string& after,
                             std::size_t lines);

}  // namespace shell
