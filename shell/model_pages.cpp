#include "shell/model_pages.h"

#include <algorithm>

namespace shell {

std::vector<std::string> TextPages(const std::string& text, std::size_t lines) {
  // The text's paragraphs, each with the empty line before it.
  std::vector<std::vector<std::string>> paragraphs(1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.empty() && !paragraphs.back().empty()) paragraphs.emplace_back();
    paragraphs.back().push_back(std::move(line));
    start = end + 1;
  }
  std::vector<std::string> pages(1);
  std::size_t on_page = 0;
  for (const std::vector<std::string>& paragraph : paragraphs) {
    // A paragraph that fits on a page of its own starts one rather than be cut, its empty line
    // dropped at the top of the page.
    std::size_t first = 0;
    if (on_page > 0 && on_page + paragraph.size() > lines && paragraph.size() <= lines + 1) {
      pages.emplace_back();
      on_page = 0;
    }
    if (on_page == 0 && !paragraph.empty() && paragraph[0].empty()) first = 1;
    for (std::size_t i = first; i < paragraph.size(); ++i) {
      if (on_page == lines) {
        pages.emplace_back();
        on_page = 0;
      }
      pages.back().append(paragraph[i]).append("\n");
      ++on_page;
    }
  }
  return pages;
}

std::size_t FirstChangedPage(const std::string& before, const std::string& after,
                             std::size_t lines) {
  const auto differ = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
  const std::size_t at = static_cast<std::size_t>(differ.second - after.begin());
  const std::size_t start = after.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t line_start = start == std::string::npos || at == 0 ? 0 : start + 1;
  const std::string line = after.substr(line_start, after.find('\n', line_start) - line_start);
  const std::vector<std::string> pages = TextPages(after, lines);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (!line.empty() && pages[page].find(line) != std::string::npos) return page;
  }
  return 0;
}

}  // namespace shell
