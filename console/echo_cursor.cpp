#include "console/echo_cursor.h"

#include <algorithm>

#include "console/character_width.h"
#include "console/grapheme_cluster.h"

namespace console {

void EchoCursor::Advance(int width) {
  if (column_ + width > columns_) {
    ++row_;
    column_ = 0;
  }
  column_ += width;
}

void EchoCursor::Track(std::string_view text) {
  typed_.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t size = CharacterSize(byte);
    if (byte == '\n' || byte == '\f') {
      ++row_;
      column_ = 0;
    } else if (byte == '\r') {
      column_ = 0;
    } else if (byte >= 0x20) {
      Advance(CharacterWidth(CodePoint(text.substr(i, size))));
    }
    i += size;
  }
}

void EchoCursor::Home() {
  typed_.clear();
  column_ = 0;
}

void EchoCursor::Typed(std::string_view text, bool joins) {
  const int width = ClusterWidth(text);
  if (joins && typed_.empty()) {
    // Its cluster began before what can be taken back: it only moves the cursor on.
    Advance(width);
    return;
  }
  if (joins) {
    Place& last = typed_.back();
    last.cluster += text;
    const int grown = ClusterWidth(last.cluster);
    if (grown > last.width) {
      column_ = std::min(columns_, column_ + grown - last.width);
      last.width = grown;
    }
    return;
  }
  Advance(width);
  typed_.push_back({row_, column_ - width, width, std::string(text)});
}

void EchoCursor::EraseOne(std::string& out) {
  if (typed_.empty()) return;
  const Place last = typed_.back();
  typed_.pop_back();
  if (last.row == row_ && column_ < columns_) {
    const auto back = static_cast<std::size_t>(column_ - last.column);
    out.append(back, '\b');
    out.append(back, ' ');
    out.append(back, '\b');
  } else {
    // On the row above (the cursor is at a row's start), or on this row with the wrap pending.
    const std::int64_t up = row_ - last.row;
    if (up == 1) out += "\x1b[A";
    if (up > 1) out += "\x1b[" + std::to_string(up) + "A";
    if (column_ != 0) out += '\r';
    if (last.column > 0) out += "\x1b[" + std::to_string(last.column) + "C";
    out += "\x1b[K";
  }
  row_ = last.row;
  column_ = last.column;
}

}  // namespace console
