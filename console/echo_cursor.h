#pragma once

#include <string>
#include <string_view>

namespace console {

// Where the cursor stands on its row while typed text is echoed, so that an erased character can
// be taken back even when the text has wrapped past the last column. Every character is taken to
// fill one column; after the last column of a row the wrap is pending until the next character.
class EchoCursor {
 public:
  explicit EchoCursor(int columns) : columns_(columns) {}

  // Follows written text: a line end, CR or form feed goes to the start of a row.
  void Track(std::string_view text);
  // The cursor was put at the top left.
  void Home() { column_ = 0; }
  // Appends to `out` what takes back the character before the cursor: "\b \b" within a row, or
  // relative moves and erase-in-line when it stands in the last column.
  void EraseOne(std::string& out);

 private:
  int columns_;
  int column_ = 0;
};

}  // namespace console
