#include "console/line_discipline.h"

#include "console/character_width.h"

namespace console {

namespace {

constexpr unsigned char kBackspace = 0x08, kTab = 0x09, kLineFeed = 0x0A, kFormFeed = 0x0C;
constexpr unsigned char kReturn = 0x0D, kKill = 0x15, kEscape = 0x1B, kDelete = 0x7F;
constexpr unsigned char kModelKey = 0x0E;  // Ctrl-N
// The parameters and the final byte of F5's control sequence, and the byte after ESC [ [ that
// the Linux console sends for it.
constexpr std::string_view kF5Parameters = "15";
constexpr unsigned char kF5Final = '~', kLinuxF5 = 'E';
constexpr std::size_t kMouseReportBytes = 3;

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == kDelete; }
bool IsPrintable(unsigned char byte) { return byte >= 0x20 && byte < kDelete; }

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

bool TakesNoColumn(char32_t code) { return CharacterWidth(code) == 0; }

using Edit = LineDiscipline::Edit;

Edit Ended() {
  Edit edit;
  edit.line_end = true;
  return edit;
}

Edit Pressed(Key key) {
  Edit edit;
  edit.key = key;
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
      return AfterEscape(byte);
    case State::kSequenceStart:
      sequence_.clear();
      if (byte == '[') {
        state_ = State::kOneMoreByte;
        linux_function_ = true;
        return {};
      }
      if (byte == 'M') {
        state_ = State::kMouse;
        mouse_left_ = kMouseReportBytes;
        return {};
      }
      state_ = State::kControlSequence;
      return Feed(byte);
    case State::kControlSequence:
      if (byte >= 0x20 && byte <= 0x3F) {
        // Longer than any key's: kept short, as nothing past it can be F5.
        if (sequence_.size() <= kF5Parameters.size()) sequence_ += static_cast<char>(byte);
        return {};
      }
      state_ = State::kText;
      if (byte == kF5Final && sequence_ == kF5Parameters) return Pressed(Key::kModel);
      if (byte >= 0x40 && byte <= 0x7E) return {};
      // Not a key sequence after all: the byte counts on its own, so Enter is never swallowed.
      return Text(byte);
    case State::kOneMoreByte: {
      state_ = State::kText;
      const bool linux_function = linux_function_;
      linux_function_ = false;
      if (IsControl(byte)) return Text(byte);
      if (linux_function && byte == kLinuxF5) return Pressed(Key::kModel);
      return {};
    }
    case State::kMouse:
      // Each byte of the report is 32 plus a button or a coordinate: a control ends it early.
      if (byte < 0x20) {
        state_ = State::kText;
        return Text(byte);
      }
      if (--mouse_left_ == 0) state_ = State::kText;
      return {};
  }
  return {};
}

LineDiscipline::Edit LineDiscipline::AfterEscape(unsigned char byte) {
  state_ = State::kText;
  if (byte == '[') {
    state_ = State::kSequenceStart;
    return {};
  }
  if (byte == 'O') {
    state_ = State::kOneMoreByte;
    linux_function_ = false;
    return {};
  }
  if (alt_keys_) {
    if (IsPrintable(byte)) return {};
    if (LeadOf(byte).need > 0) return StartUtf8(byte, true);
  }
  // A lone Esc: the line is wiped, and the byte after it counts on its own.
  const std::size_t erased = EraseAll().erased;
  Edit edit = Text(byte);
  edit.erased += erased;
  return edit;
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
  if (byte == kKill) return EraseAll();
  if (byte == kModelKey) return Pressed(Key::kModel);
  if (byte == kFormFeed) {
    Edit edit;
    edit.redraw = true;
    return edit;
  }
  if (byte == kEscape) {
    state_ = State::kEscape;
    return {};
  }
  if (byte == kTab || IsPrintable(byte)) {
    inserted_.assign(1, static_cast<char>(byte));
    return Insert(inserted_);
  }
  if (LeadOf(byte).need == 0) return {};
  return StartUtf8(byte, false);
}

LineDiscipline::Edit LineDiscipline::StartUtf8(unsigned char byte, bool dropped) {
  utf8_[0] = byte;
  utf8_have_ = 1;
  utf8_need_ = LeadOf(byte).need;
  drop_utf8_ = dropped;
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
  if (drop_utf8_) return {};
  // U+0080 to U+009F are control characters too.
  if (utf8_[0] == 0xC2 && utf8_[1] < 0xA0) return {};
  inserted_.assign(reinterpret_cast<const char*>(utf8_), utf8_have_);
  return Insert(inserted_);
}

LineDiscipline::Edit LineDiscipline::Insert(std::string_view character) {
  if (length_ >= kMaxLineLength) return {};
  const char32_t code = CodePoint(character);
  const bool no_column = TakesNoColumn(code);
  if (no_column && starts_.empty()) return {};  // nothing for it to sit on
  const bool joins = breaks_.Joins(code) || no_column;
  if (!joins) starts_.push_back(line_.size());
  line_.append(character);
  ++length_;
  Edit edit;
  edit.inserted = character;
  edit.joins = joins;
  return edit;
}

// The whole cluster goes, so the line never ends in a part of one that the screen would show
// joined to the cluster before it; the breaks then follow the cluster that is last again.
std::size_t LineDiscipline::EraseLast() {
  if (starts_.empty()) return 0;
  const std::size_t start = starts_.back();
  starts_.pop_back();
  for (std::size_t i = start; i < line_.size(); ++i) {
    if ((static_cast<unsigned char>(line_[i]) & 0xC0) != 0x80) --length_;
  }
  line_.resize(start);
  breaks_.Reset();
  if (!starts_.empty()) {
    for (std::size_t i = starts_.back(); i < line_.size();) {
      const std::size_t size = CharacterSize(static_cast<unsigned char>(line_[i]));
      breaks_.Joins(CodePoint(std::string_view(line_).substr(i, size)));
      i += size;
    }
  }
  return 1;
}

LineDiscipline::Edit LineDiscipline::EraseAll() {
  const std::size_t erased = starts_.size();
  line_.clear();
  length_ = 0;
  starts_.clear();
  breaks_.Reset();
  return Erased(erased);
}

std::vector<std::string_view> LineDiscipline::Clusters() const {
  std::vector<std::string_view> clusters;
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : line_.size();
    clusters.push_back(std::string_view(line_).substr(starts_[i], end - starts_[i]));
  }
  return clusters;
}

LineDiscipline::Edit LineDiscipline::EscTimeout() {
  if (state_ != State::kEscape) return {};
  state_ = State::kText;
  Edit edit = EraseAll();
  edit.key = Key::kEscape;
  return edit;
}

bool LineDiscipline::Finish() {
  EscTimeout();
  state_ = State::kText;  // a UTF-8 sequence or a mouse report cut short by the end is dropped
  return length_ > 0;
}

std::string LineDiscipline::TakeLine() {
  std::string line;
  line.swap(line_);
  length_ = 0;
  starts_.clear();
  breaks_.Reset();
  return line;
}

}  // namespace console
