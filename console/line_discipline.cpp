#include "console/line_discipline.h"

namespace console {

namespace {

constexpr unsigned char kBackspace = 0x08, kTab = 0x09, kLineFeed = 0x0A, kReturn = 0x0D;
constexpr unsigned char kEscape = 0x1B, kDelete = 0x7F;

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == kDelete; }

// How many continuation bytes a UTF-8 lead byte needs, and the range its first continuation byte
// must fall in so that the sequence is neither overlong, a surrogate nor beyond U+10FFFF; 0 for a
// byte that cannot start a sequence.
struct Lead {
  std::size_t need;
  unsigned char low, high;
};
Lead LeadOf(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {1, 0x80, 0xBF};
  if (byte == 0xE0) return {2, 0xA0, 0xBF};
  if (byte == 0xED) return {2, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {2, 0x80, 0xBF};
  if (byte == 0xF0) return {3, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {3, 0x80, 0xBF};
  if (byte == 0xF4) return {3, 0x80, 0x8F};
  return {0, 0, 0};
}

using Edit = LineDiscipline::Edit;

Edit Ended() {
  Edit edit;
  edit.line_end = true;
  return edit;
}

Edit Erased(std::size_t count) {
  Edit edit;
  edit.erased = count;
  return edit;
}

}  // namespace

LineDiscipline::Edit LineDiscipline::Feed(unsigned char byte) {
  switch (state_) {
    case State::kText:
      return Text(byte);
    case State::kUtf8:
      return Utf8(byte);
    case State::kEscape:
      state_ = State::kText;
      if (byte == '[') {
        state_ = State::kSequenceStart;
        return {};
      }
      if (byte == 'O') {
        state_ = State::kOneMoreByte;
        return {};
      }
      {
        // A lone Esc: the line is wiped, and the byte after it counts on its own.
        const std::size_t erased = length_;
        line_.clear();
        length_ = 0;
        Edit edit = Text(byte);
        edit.erased += erased;
        return edit;
      }
    case State::kSequenceStart:
      if (byte == '[') {
        state_ = State::kOneMoreByte;
        return {};
      }
      state_ = State::kControlSequence;
      return Feed(byte);
    case State::kControlSequence:
      if (byte >= 0x20 && byte <= 0x3F) return {};
      state_ = State::kText;
      if (byte >= 0x40 && byte <= 0x7E) return {};
      // Not a key sequence after all: the byte counts on its own, so Enter is never swallowed.
      return Text(byte);
    case State::kOneMoreByte:
      state_ = State::kText;
      if (IsControl(byte)) return Text(byte);
      return {};
  }
  return {};
}

LineDiscipline::Edit LineDiscipline::Text(unsigned char byte) {
  const bool after_cr = after_cr_;
  after_cr_ = false;
  if (byte == kReturn) {
    after_cr_ = true;
    return Ended();
  }
  if (byte == kLineFeed) {
    if (after_cr) return {};
    return Ended();
  }
  if (byte == kBackspace || byte == kDelete) return Erased(EraseLast());
  if (byte == kEscape) {
    state_ = State::kEscape;
    return {};
  }
  if (byte == kTab || (byte >= 0x20 && byte < 0x7F)) {
    inserted_.assign(1, static_cast<char>(byte));
    return Insert(inserted_);
  }
  const Lead lead = LeadOf(byte);
  if (lead.need == 0) return {};
  utf8_[0] = byte;
  utf8_have_ = 1;
  utf8_need_ = lead.need;
  state_ = State::kUtf8;
  return {};
}

LineDiscipline::Edit LineDiscipline::Utf8(unsigned char byte) {
  const Lead lead = LeadOf(utf8_[0]);
  const unsigned char low = utf8_have_ == 1 ? lead.low : 0x80;
  const unsigned char high = utf8_have_ == 1 ? lead.high : 0xBF;
  if (byte < low || byte > high) {
    // A broken sequence is dropped; the byte that broke it starts afresh.
    state_ = State::kText;
    return Text(byte);
  }
  utf8_[utf8_have_++] = byte;
  if (utf8_have_ <= utf8_need_) return {};
  state_ = State::kText;
  // U+0080 to U+009F are control characters too.
  if (utf8_[0] == 0xC2 && utf8_[1] < 0xA0) return {};
  inserted_.assign(reinterpret_cast<const char*>(utf8_), utf8_have_);
  return Insert(inserted_);
}

LineDiscipline::Edit LineDiscipline::Insert(std::string_view character) {
  if (length_ >= kMaxLineLength) return {};
  line_.append(character);
  ++length_;
  Edit edit;
  edit.inserted = character;
  return edit;
}

std::size_t LineDiscipline::EraseLast() {
  if (length_ == 0) return 0;
  std::size_t size = line_.size();
  do {
    --size;
  } while (size > 0 && (static_cast<unsigned char>(line_[size]) & 0xC0) == 0x80);
  line_.resize(size);
  --length_;
  return 1;
}

LineDiscipline::Edit LineDiscipline::EscTimeout() {
  if (state_ != State::kEscape) return {};
  state_ = State::kText;
  const std::size_t erased = length_;
  line_.clear();
  length_ = 0;
  return Erased(erased);
}

bool LineDiscipline::Finish() {
  EscTimeout();
  state_ = State::kText;  // a UTF-8 sequence cut short by the end is dropped
  return length_ > 0;
}

std::string LineDiscipline::TakeLine() {
  std::string line;
  line.swap(line_);
  length_ = 0;
  return line;
}

}  // namespace console
