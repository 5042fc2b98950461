#include "console/echo_cursor.h"

namespace console {

void EchoCursor::Track(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\n' || byte == '\r' || byte == '\f') {
      column_ = 0;
    } else if ((byte & 0xC0) != 0x80 && byte >= 0x20) {
      // A character after the last column wraps: the cursor stands after it on the next row.
      column_ = column_ >= columns_ ? 1 : column_ + 1;
    }
  }
}

void EchoCursor::EraseOne(std::string& out) {
  if (column_ > 0 && column_ < columns_) {
    out += "\b \b";
    --column_;
    return;
  }
  // The character stands in the last column: of the row above (the cursor is at a row's start),
  // or of this row with the wrap still pending.
  out += column_ == 0 ? "\x1b[A" : "\r";
  out += "\x1b[" + std::to_string(columns_ - 1) + "C\x1b[K";
  column_ = columns_ - 1;
}

}  // namespace console
