#include "console/buffered_console.h"

#include "console/character_width.h"

namespace console {

namespace {

constexpr std::size_t kFlushAt = 1 << 16;
// A screen holds a few kilobytes; a screen that scrolls on and on keeps its last lines only.
constexpr std::size_t kRecordLimit = 1 << 15, kRecordKept = 1 << 14;

// A TAB is echoed as one blank.
std::string ShownLine(std::string line) {
  for (char& c : line) {
    if (c == '\t') c = ' ';
  }
  return line;
}
std::string EchoForm(std::string_view text) { return ShownLine(std::string(text)); }

}  // namespace

std::string_view BackgroundSequence(Background colour) {
  switch (colour) {
    case Background::kBlue:
      return "\x1b[44m";
    case Background::kRed:
      return "\x1b[41m";
    case Background::kBlack:
      break;
  }
  return "\x1b[40m";
}

void BufferedConsole::Configure(const Style& style) {
  style_ = style;
  recording_ = style.screen != Screen::kPlain;
  if (style.live_keys) discipline_.TakeAltKeys();
  out_.reserve(2 * kFlushAt);
  out_ += style.start;
}

void BufferedConsole::Write(std::string_view text) {
  if (text.empty()) return;
  out_ += text;
  at_line_start_ = text.back() == '\n';
  if (style_.live_keys) cursor_.Track(text);
  Record(text);
  // Only whole texts are flushed, so a UTF-8 character never reaches the screen in two parts.
  if (out_.size() >= kFlushAt) Flush();
}

void BufferedConsole::Record(std::string_view text) {
  if (!recording_) return;
  record_ += text;
  if (record_.size() <= kRecordLimit) return;
  std::size_t cut = record_.find('\n', record_.size() - kRecordKept);
  if (cut == std::string::npos) {
    cut = record_.size() - kRecordKept;
    while ((static_cast<unsigned char>(record_[cut]) & 0xC0) == 0x80) ++cut;
  } else {
    ++cut;
  }
  record_.erase(0, cut);
}

void BufferedConsole::WriteControl(std::string_view sequence, bool homes) {
  out_ += sequence;
  if (homes) {
    cursor_.Home();
    at_line_start_ = true;
  }
}

void BufferedConsole::NewScreen(Background colour) {
  record_.clear();
  hint_.clear();
  record_colour_ = colour;
  WriteClear(colour);
}

void BufferedConsole::WriteClear(Background colour) {
  if (style_.screen != Screen::kTerminal) {
    WriteControl("\f", true);
    return;
  }
  if (style_.colour) {
    const bool own = colour == Background::kBlack && style_.own_black;
    WriteControl(own ? "\x1b[49m" : BackgroundSequence(colour), false);
  }
  WriteControl("\x1b[2J\x1b[H", true);
}

void BufferedConsole::Hint(std::string_view text) {
  hint_ = text;
  WriteHint();
}

void BufferedConsole::WriteHint() {
  if (hint_.empty() || style_.screen != Screen::kTerminal || !style_.live_keys ||
      rows_ <= kScreenRows) {
    return;
  }
  // Saved and put back around it (ESC 7, ESC 8), so the cursor stays at the screen's prompt.
  out_ +=
      "\x1b"
      "7\x1b[" +
      std::to_string(kScreenRows + 1) + ";1H";
  out_ += hint_;
  out_ +=
      "\x1b"
      "8";
}

void BufferedConsole::Beep() {
  if (BellDue()) WriteControl("\a", false);
}

bool BufferedConsole::BellDue() {
  if (style_.screen == Screen::kPlain) return true;
  const auto now = std::chrono::steady_clock::now();
  if (last_bell_ && now - *last_bell_ < kBellInterval) return false;
  last_bell_ = now;
  return true;
}

void BufferedConsole::Flush() {
  for (;;) {
    if (!finished_) TakeRequests();
    if (out_.empty()) return;
    bool written = false;
    try {
      written = WriteOut(out_);
    } catch (...) {
      out_.clear();
      throw;
    }
    if (written || finished_) break;
  }
  out_.clear();
}

void BufferedConsole::Redraw() {
  if (!recording_ || finished_) return;
  out_.clear();
  out_ += style_.start;
  WriteClear(record_colour_);
  out_ += record_;
  cursor_.Track(record_);
  at_line_start_ = record_.empty() || record_.back() == '\n';
  WriteHint();
  if (!style_.live_keys) return;
  for (const std::string_view cluster : discipline_.Clusters()) EchoTyped(cluster, false);
}

void BufferedConsole::Finish() noexcept {
  finished_ = true;
  out_ += style_.farewell;
  if (!at_line_start_) out_ += '\n';
  try {
    Flush();
  } catch (const std::runtime_error&) {
    // Interrupted or the output lost: leaving anyway, the modes are put back all the same.
  }
}

void BufferedConsole::EraseOne() { cursor_.EraseOne(out_); }

void BufferedConsole::EchoTyped(std::string_view text, bool joins) {
  const std::string shown = EchoForm(text);
  out_ += shown;
  cursor_.Typed(shown, joins);
  at_line_start_ = false;
}

void BufferedConsole::Echo(const LineDiscipline::Edit& edit) {
  for (std::size_t i = 0; i < edit.erased; ++i) EraseOne();
  if (!edit.inserted.empty()) EchoTyped(edit.inserted, edit.joins);
  if (edit.line_end) {
    // The finished line joins the screen's text; the keys that made it do not.
    Record(ShownLine(std::string(discipline_.Line())));
    Write("\n");
  }
  if (edit.redraw) Redraw();
}

std::string BufferedConsole::FinishedLine() {
  std::string line = discipline_.TakeLine();
  if (!style_.live_keys && style_.echo_lines) {
    Write(line);
    Write("\n");
  }
  return line;
}

std::string BufferedConsole::ReadLine() { return Read(false).line; }

Answer BufferedConsole::ReadLineOrKey() { return Read(style_.live_keys); }

Answer BufferedConsole::KeyPressed(Key key) {
  for (std::size_t left = discipline_.Clusters().size(); left > 0; --left) EraseOne();
  discipline_.TakeLine();
  return {"", key};
}

Answer BufferedConsole::Read(bool keys) {
  for (;;) {
    while (in_next_ < in_.size()) {
      const char byte = in_[in_next_++];
      if (style_.live_keys && style_.end_keys.find(byte) != std::string_view::npos &&
          discipline_.LineEmpty() && !discipline_.EscPending()) {
        throw InputEnded();
      }
      const LineDiscipline::Edit edit = discipline_.Feed(static_cast<unsigned char>(byte));
      if (style_.live_keys) Echo(edit);
      if (keys && edit.key != Key::kNone) return KeyPressed(edit.key);
      if (edit.line_end) return {FinishedLine()};
    }
    Flush();
    in_next_ = 0;
    switch (ReadInput(in_, style_.live_keys && discipline_.EscPending())) {
      case Got::kInput:
        break;
      case Got::kNothingInTime: {
        in_.clear();
        const LineDiscipline::Edit edit = discipline_.EscTimeout();
        Echo(edit);
        if (keys && edit.key != Key::kNone) return KeyPressed(edit.key);
        break;
      }
      case Got::kEnd:
        in_.clear();
        return {EndOfInput()};
    }
  }
}

std::string BufferedConsole::EndOfInput() {
  if (!discipline_.Finish()) throw InputEnded();
  std::string line = discipline_.TakeLine();
  if (style_.echo_lines && !style_.live_keys) {
    Write(line);
  } else {
    Record(ShownLine(line));
  }
  Write("\n");
  return line;
}

}  // namespace console
