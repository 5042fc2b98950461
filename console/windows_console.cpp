#include "console/windows_console.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "console/windows_control.h"

namespace console {

namespace {

constexpr std::size_t kFlushAt = 1 << 16;
constexpr std::size_t kReadSize = 1 << 12;
constexpr unsigned char kEndOfText = 0x04, kSubstitute = 0x1A;  // Ctrl-D, Ctrl-Z
constexpr DWORD kToneHz = 800, kToneMs = 50;

// The console writes through the handles, but main answers the command line through the C
// runtime's streams before any console is made: they are put in binary mode while the program
// starts, so that nothing written or read through them gains or loses a carriage return.
bool MakeStreamsBinary() {
  const bool in = _setmode(_fileno(stdin), _O_BINARY) != -1;
  const bool out = _setmode(_fileno(stdout), _O_BINARY) != -1;
  return in && out;
}
const bool g_streams_binary = MakeStreamsBinary();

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

WORD BackgroundBits(Background colour) {
  switch (colour) {
    case Background::kBlue:
      return BACKGROUND_BLUE;
    case Background::kRed:
      return BACKGROUND_RED;
    case Background::kBlack:
      break;
  }
  return 0;
}

// The text a key event types: a key press with a character, or the character that Alt and digits
// on the numeric pad compose, which comes with the release of Alt. Cursor, function and shift
// keys have no character and type nothing.
bool TypesText(const KEY_EVENT_RECORD& key) {
  if (key.uChar.UnicodeChar == 0) return false;
  return key.bKeyDown || key.wVirtualKeyCode == VK_MENU;
}

}  // namespace

WindowsConsole::WindowsConsole(HANDLE in, HANDLE out, bool colour)
    : in_handle_(in), out_handle_(out), colour_(colour) {
  out_.reserve(2 * kFlushAt);
  SavedConsole saved;
  saved.in = in;
  saved.out = out;
  DWORD mode = 0;
  if (GetConsoleMode(out, &mode)) {
    saved.out_mode = mode;
    saved.out_mode_set = true;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(out, &info)) {
      attributes_ = saved.attributes = info.wAttributes;
      saved.attributes_set = true;
      if (info.dwSize.X > 0) cursor_ = EchoCursor(info.dwSize.X);
    }
    // A line end always starts the next line at its left.
    const DWORD text_mode = (mode | ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT) &
                            ~static_cast<DWORD>(DISABLE_NEWLINE_AUTO_RETURN);
    if (SetConsoleMode(out, text_mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
      output_ = Output::kSequences;
      saved.code_page = GetConsoleOutputCP();
      saved.code_page_set = SetConsoleOutputCP(CP_UTF8) != 0;
    } else {
      SetConsoleMode(out, text_mode);
      output_ = Output::kConsoleCalls;
    }
  }
  if (GetConsoleMode(in, &mode)) {
    saved.in_mode = mode;
    saved.in_mode_set = true;
    // Keys come one at a time and unechoed; Ctrl-C still goes to the control handler.
    SetConsoleMode(
        in, (mode | ENABLE_PROCESSED_INPUT) &
                ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_WINDOW_INPUT |
                                    ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT));
    key_input_ = true;
  }
  TakeControlEvents(saved);
}

WindowsConsole::~WindowsConsole() { Close(); }

void WindowsConsole::Close() noexcept {
  if (closed_) return;
  closed_ = true;
  if (output_ == Output::kSequences) out_ += "\x1b[0m";
  try {
    if (output_ == Output::kConsoleCalls) {
      Flush();
      SetConsoleTextAttribute(out_handle_, attributes_);
    }
    if (!at_line_start_) out_ += '\n';
    Flush();
  } catch (const std::runtime_error&) {
    // Interrupted or the output lost: leaving anyway, the console is put back all the same.
  }
  PutConsoleBack();
}

void WindowsConsole::Write(std::string_view text) {
  if (text.empty()) return;
  out_ += text;
  at_line_start_ = text.back() == '\n';
  if (key_input_ && output_ != Output::kConsoleCalls) cursor_.Track(text);
  // Only whole texts are flushed, so a UTF-8 character never reaches the console in two parts.
  if (out_.size() >= kFlushAt) Flush();
}

void WindowsConsole::WriteControl(std::string_view sequence, bool homes) {
  out_ += sequence;
  if (homes) {
    cursor_.Home();
    at_line_start_ = true;
  }
}

void WindowsConsole::Flush() {
  if (out_.empty()) return;
  if (output_ == Output::kConsoleCalls) {
    WriteWide();
  } else {
    WriteBytes();
  }
  out_.clear();
}

void WindowsConsole::WriteBytes() {
  std::size_t done = 0;
  while (done < out_.size()) {
    const auto size = static_cast<DWORD>(std::min(out_.size() - done, kFlushAt));
    DWORD written = 0;
    BOOL ok = FALSE;
    {
      const BlockingCall blocking;
      ok = WriteFile(out_handle_, out_.data() + done, size, &written, nullptr);
    }
    if (ok && written > 0) {
      done += written;
    } else if (!ok && GetLastError() == ERROR_OPERATION_ABORTED) {
      ThrowIfInterrupted();
    } else {
      out_.clear();
      throw OutputLost();
    }
  }
}

// A console without sequences is written in UTF-16, which needs no code page.
void WindowsConsole::WriteWide() {
  const int bytes = static_cast<int>(out_.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, out_.data(), bytes, nullptr, 0);
  if (units <= 0) return;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, out_.data(), bytes, wide.data(), units);
  std::size_t done = 0;
  while (done < wide.size()) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(wide.size() - done);
    if (!WriteConsoleW(out_handle_, wide.data() + done, size, &written, nullptr) || written == 0) {
      out_.clear();
      throw OutputLost();
    }
    done += written;
  }
}

void WindowsConsole::NewScreen(Background colour) {
  switch (output_) {
    case Output::kPlain:
      WriteControl("\f", true);
      return;
    case Output::kSequences:
      if (colour_) WriteControl(BackgroundSequence(colour), false);
      WriteControl("\x1b[2J\x1b[H", true);
      return;
    case Output::kConsoleCalls:
      ClearByConsoleCalls(colour);
      return;
  }
}

// The background bits join the foreground the console started with; the whole buffer is filled.
void WindowsConsole::ClearByConsoleCalls(Background colour) {
  Flush();
  constexpr WORD kForeground =
      FOREGROUND_BLUE | FOREGROUND_GREEN | FOREGROUND_RED | FOREGROUND_INTENSITY;
  const WORD attributes =
      colour_ ? static_cast<WORD>((attributes_ & kForeground) | BackgroundBits(colour))
              : attributes_;
  SetConsoleTextAttribute(out_handle_, attributes);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(out_handle_, &info)) {
    const auto cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD done = 0;
    FillConsoleOutputCharacterW(out_handle_, L' ', cells, COORD{0, 0}, &done);
    FillConsoleOutputAttribute(out_handle_, attributes, cells, COORD{0, 0}, &done);
  }
  SetConsoleCursorPosition(out_handle_, COORD{0, 0});
  at_line_start_ = true;
}

void WindowsConsole::Beep() {
  if (output_ == Output::kPlain) {
    WriteControl("\a", false);
    return;
  }
  // The screen shows everything before the tone sounds, as it would with a bell character.
  Flush();
  ::Beep(kToneHz, kToneMs);
}

void WindowsConsole::EraseOne() {
  if (output_ == Output::kConsoleCalls) {
    EraseByConsoleCalls();
    return;
  }
  cursor_.EraseOne(out_);
}

// The console knows where its cursor is, so the cell before it is blanked and the cursor put
// there, on the row above when it stands at a row's start.
void WindowsConsole::EraseByConsoleCalls() {
  Flush();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(out_handle_, &info)) return;
  COORD at = info.dwCursorPosition;
  if (at.X > 0) {
    --at.X;
  } else if (at.Y > 0) {
    --at.Y;
    at.X = static_cast<SHORT>(info.dwSize.X - 1);
  } else {
    return;
  }
  DWORD done = 0;
  FillConsoleOutputCharacterW(out_handle_, L' ', 1, at, &done);
  SetConsoleCursorPosition(out_handle_, at);
}

void WindowsConsole::Echo(const LineDiscipline::Edit& edit) {
  for (std::size_t i = 0; i < edit.erased; ++i) EraseOne();
  if (!edit.inserted.empty()) Write(edit.inserted == "\t" ? std::string_view(" ") : edit.inserted);
  if (edit.line_end) Write("\n");
}

std::string WindowsConsole::ReadLine() {
  for (;;) {
    while (in_next_ < in_text_.size()) {
      const auto byte = static_cast<unsigned char>(in_text_[in_next_++]);
      if (key_input_ && (byte == kEndOfText || byte == kSubstitute) && discipline_.LineEmpty() &&
          !discipline_.EscPending()) {
        throw InputEnded();
      }
      const LineDiscipline::Edit edit = discipline_.Feed(byte);
      if (key_input_) Echo(edit);
      if (edit.line_end) {
        std::string line = discipline_.TakeLine();
        if (!key_input_) {
          Write(line);
          Write("\n");
        }
        return line;
      }
    }
    // A key's text is whole, so an Esc with nothing after it within the key is the Esc key.
    if (key_input_ && discipline_.EscPending()) Echo(discipline_.EscTimeout());
    Flush();
    if (!(key_input_ ? ReadKey() : ReadBytes())) return EndOfInput();
  }
}

bool WindowsConsole::ReadKey() {
  in_text_.clear();
  in_next_ = 0;
  const HANDLE watched[] = {in_handle_, InterruptEvent()};
  for (;;) {
    ThrowIfInterrupted();
    if (WaitForMultipleObjects(2, watched, FALSE, INFINITE) != WAIT_OBJECT_0) {
      ThrowIfInterrupted();
      return false;
    }
    INPUT_RECORD record{};
    DWORD count = 0;
    if (!ReadConsoleInputW(in_handle_, &record, 1, &count)) return false;
    if (count == 0 || record.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    if (!TypesText(key)) continue;
    const WORD repeats = std::max<WORD>(key.wRepeatCount, 1);
    for (WORD i = 0; i < repeats; ++i) {
      in_text_ += decoder_.Feed(static_cast<char16_t>(key.uChar.UnicodeChar));
    }
    if (!in_text_.empty()) return true;
  }
}

bool WindowsConsole::ReadBytes() {
  in_text_.resize(kReadSize);
  in_next_ = 0;
  for (;;) {
    ThrowIfInterrupted();
    DWORD got = 0;
    BOOL ok = FALSE;
    {
      const BlockingCall blocking;
      ok = ReadFile(in_handle_, in_text_.data(), static_cast<DWORD>(kReadSize), &got, nullptr);
    }
    // A read cancelled for a control event goes round once more, to throw.
    if (!ok && GetLastError() == ERROR_OPERATION_ABORTED) continue;
    // The end of a pipe or file, or an input that can no longer be read: the same end.
    in_text_.resize(ok ? got : 0);
    return !in_text_.empty();
  }
}

std::string WindowsConsole::EndOfInput() {
  if (!discipline_.Finish()) throw InputEnded();
  std::string line = discipline_.TakeLine();
  if (key_input_) {
    Write("\n");
  } else {
    Write(line);
    Write("\n");
  }
  return line;
}

std::unique_ptr<StandardConsole> OpenStandardConsole() {
  const char* no_colour = std::getenv("NO_COLOR");
  const bool colour = no_colour == nullptr || no_colour[0] == '\0';
  return std::make_unique<WindowsConsole>(GetStdHandle(STD_INPUT_HANDLE),
                                          GetStdHandle(STD_OUTPUT_HANDLE), colour);
}

}  // namespace console
