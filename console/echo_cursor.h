#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Where the cursor stands while typed text is echoed, so that a typed cluster of characters can
// be taken back even when the text has wrapped past the last column. A cluster takes the columns
// that ClusterWidth gives it; one that does not fit in what is left of a row starts the next row,
// and after the last column the wrap is pending until the next character, as terminals do.
class EchoCursor {
 public:
  explicit EchoCursor(int columns) { Resize(columns); }

  // The terminal is this many columns wide from now on.
  void Resize(int columns) { columns_ = columns < 2 ? 2 : columns; }
  int Columns() const { return columns_; }
  // Follows written text: a line end, CR or form feed goes to the start of a row. Typed
  // characters before it can no longer be taken back.
  void Track(std::string_view text);
  // The cursor was put at the top left.
  void Home();
  // Follows typed text as it is echoed: a cluster, or a character of one (as the line discipline
  // hands them over), which `joins` the last typed cluster when the discipline says so; the
  // cursor moves on by what the cluster's width grew.
  void Typed(std::string_view text, bool joins);
  // Appends to `out` what takes back the last typed cluster: "\b \b" within a row ("\b\b  \b\b"
  // for a wide one), or relative moves and erase-in-line when the cluster is on an earlier row or
  // the wrap is pending after it.
  void EraseOne(std::string& out);
  // The columns of the last typed cluster; 0 when none is left to take back.
  int LastWidth() const { return typed_.empty() ? 0 : typed_.back().width; }

 private:
  struct Place {
    std::int64_t row;
    int column, width;
    std::string cluster;
  };
  void Advance(int width);

  int columns_ = 80;
  std::int64_t row_ = 0;      // counted from any row: only differences between rows matter
  int column_ = 0;            // 0 to columns_; columns_ while the wrap is pending
  std::vector<Place> typed_;  // where each typed character of the line starts
};

}  // namespace console
