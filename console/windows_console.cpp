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

constexpr std::size_t kWriteSize = 1 << 16;
constexpr std::size_t kReadSize = 1 << 12;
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

// The system's own words for an error, without the line end it comes with.
IoFailed Failure(const char* what, DWORD error) {
  char text[256] = {};
  const DWORD size = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, error, 0, text, sizeof text, nullptr);
  std::string words(text, size);
  while (!words.empty() && (words.back() == '\r' || words.back() == '\n' || words.back() == ' ')) {
    words.pop_back();
  }
  if (words.empty()) words = "error " + std::to_string(error);
  return IoFailed(std::string(what) + ": " + words);
}

// The text a key event types: a key press with a character, or the character that Alt and digits
// on the numeric pad compose, which comes with the release of Alt. Cursor, function and shift
// keys have no character and type nothing; a key pressed with Alt is a shortcut and types nothing
// either, while Alt with Ctrl (AltGr) types the character it gives.
bool TypesText(const KEY_EVENT_RECORD& key) {
  if (key.uChar.UnicodeChar == 0) return false;
  if (!key.bKeyDown) return key.wVirtualKeyCode == VK_MENU;
  constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
  constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;
  return (key.dwControlKeyState & kAlt) == 0 || (key.dwControlKeyState & kCtrl) != 0;
}

// F5 pressed on its own, which the line discipline takes as a terminal sends it.
constexpr std::string_view kF5Sequence = "\x1b[15~";
bool IsModelKey(const KEY_EVENT_RECORD& key) {
  constexpr DWORD kModifiers =
      LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED | SHIFT_PRESSED;
  return key.bKeyDown && key.wVirtualKeyCode == VK_F5 && (key.dwControlKeyState & kModifiers) == 0;
}

}  // namespace

WindowsConsole::WindowsConsole(HANDLE in, HANDLE out, bool colour)
    : in_handle_(in), out_handle_(out), colour_(colour) {
  SavedConsole saved;
  saved.in = in;
  saved.out = out;
  int columns = 0, rows = 0;
  DWORD mode = 0;
  if (GetConsoleMode(out, &mode)) {
    saved.out_mode = mode;
    saved.out_mode_set = true;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(out, &info)) {
      attributes_ = saved.attributes = info.wAttributes;
      saved.attributes_set = true;
      columns = info.dwSize.X;
      rows = info.srWindow.Bottom - info.srWindow.Top + 1;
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
    // Keys come one at a time and unechoed, and a change of size comes as an event; Ctrl-C
    // still goes to the control handler.
    SetConsoleMode(in, (mode | ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT) &
                           ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                               ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT));
    key_input_ = true;
  }
  TakeControlEvents(saved);
  Style style;
  style.screen = output_ == Output::kSequences      ? Screen::kTerminal
                 : output_ == Output::kConsoleCalls ? Screen::kOwnCalls
                                                    : Screen::kPlain;
  style.colour = colour;
  style.live_keys = key_input_;
  style.end_keys = "\x04\x1a";  // Ctrl-D, Ctrl-Z
  if (output_ == Output::kSequences) style.farewell = "\x1b[0m";
  Configure(style);
  if (columns > 0) Cursor().Resize(columns);
  SetRows(rows);
}

WindowsConsole::~WindowsConsole() { Close(); }

void WindowsConsole::Close() noexcept {
  if (closed_) return;
  closed_ = true;
  if (output_ == Output::kConsoleCalls) {
    try {
      Flush();
    } catch (const std::runtime_error&) {
      // Interrupted or the output lost: the attributes are put back all the same.
    }
    SetConsoleTextAttribute(out_handle_, attributes_);
  }
  Finish();
  PutConsoleBack();
}

bool WindowsConsole::WriteOut(std::string_view bytes) {
  if (output_ == Output::kConsoleCalls) {
    WriteWide(bytes);
  } else {
    WriteBytes(bytes);
  }
  return true;
}

void WindowsConsole::WriteBytes(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto size = static_cast<DWORD>(std::min(bytes.size() - done, kWriteSize));
    DWORD written = 0;
    BOOL ok = FALSE;
    {
      const BlockingCall blocking;
      ok = WriteFile(out_handle_, bytes.data() + done, size, &written, nullptr);
    }
    const DWORD error = ok ? ERROR_SUCCESS : GetLastError();
    if (ok && written > 0) {
      done += written;
    } else if (error == ERROR_OPERATION_ABORTED) {
      ThrowIfInterrupted();
    } else {
      throw Failure("cannot write the output", ok ? ERROR_WRITE_FAULT : error);
    }
  }
}

// A console without sequences is written in UTF-16, which needs no code page.
void WindowsConsole::WriteWide(std::string_view bytes) {
  const int size = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
  if (units <= 0) return;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, wide.data(), units);
  std::size_t done = 0;
  while (done < wide.size()) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(wide.size() - done);
    if (!WriteConsoleW(out_handle_, wide.data() + done, count, &written, nullptr) || written == 0) {
      throw Failure("cannot write the output", GetLastError());
    }
    done += written;
  }
}

void WindowsConsole::WriteClear(Background colour) {
  if (output_ == Output::kConsoleCalls) {
    ClearByConsoleCalls(colour);
    return;
  }
  BufferedConsole::WriteClear(colour);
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
  WriteControl("", true);
}

void WindowsConsole::Beep() {
  if (output_ == Output::kPlain) {
    BufferedConsole::Beep();
    return;
  }
  if (!BellDue()) return;
  // The screen shows everything before the tone sounds, as it would with a bell character.
  Flush();
  ::Beep(kToneHz, kToneMs);
}

void WindowsConsole::EraseOne() {
  if (output_ == Output::kConsoleCalls) {
    EraseByConsoleCalls();
    return;
  }
  BufferedConsole::EraseOne();
}

// The console knows where its cursor is, so the cells of the character before it are blanked
// and the cursor put there, on the row above when it stands at a row's start.
void WindowsConsole::EraseByConsoleCalls() {
  const int width = Cursor().LastWidth();
  std::string unused;
  Cursor().EraseOne(unused);
  Flush();
  for (int i = 0; i < width; ++i) {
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
}

BufferedConsole::Got WindowsConsole::ReadInput(std::string& into, bool esc_pending) {
  // A key's text is whole, so an Esc with nothing after it within the key is the Esc key.
  if (key_input_ && esc_pending) return Got::kNothingInTime;
  return (key_input_ ? ReadKey(into) : ReadBytes(into)) ? Got::kInput : Got::kEnd;
}

bool WindowsConsole::ReadKey(std::string& into) {
  into.clear();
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
    if (count == 0) continue;
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      Cursor().Resize(record.Event.WindowBufferSizeEvent.dwSize.X);
      CONSOLE_SCREEN_BUFFER_INFO info{};
      if (GetConsoleScreenBufferInfo(out_handle_, &info)) {
        SetRows(info.srWindow.Bottom - info.srWindow.Top + 1);
      }
      Redraw();
      Flush();
      continue;
    }
    if (record.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    if (IsModelKey(key)) {
      into = kF5Sequence;
      return true;
    }
    if (!TypesText(key)) continue;
    const WORD repeats = std::max<WORD>(key.wRepeatCount, 1);
    for (WORD i = 0; i < repeats; ++i) {
      into += decoder_.Feed(static_cast<char16_t>(key.uChar.UnicodeChar));
    }
    if (!into.empty()) return true;
  }
}

bool WindowsConsole::ReadBytes(std::string& into) {
  into.resize(kReadSize);
  for (;;) {
    ThrowIfInterrupted();
    DWORD got = 0;
    BOOL ok = FALSE;
    {
      const BlockingCall blocking;
      ok = ReadFile(in_handle_, into.data(), static_cast<DWORD>(kReadSize), &got, nullptr);
    }
    const DWORD error = ok ? ERROR_SUCCESS : GetLastError();
    // A read cancelled for a control event goes round once more, to throw.
    if (error == ERROR_OPERATION_ABORTED) continue;
    // The end of a pipe or a file.
    if (ok || error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
      into.resize(ok ? got : 0);
      return !into.empty();
    }
    throw Failure("cannot read the input", error);
  }
}

void HoldClosedStandardStreams() {}

std::unique_ptr<StandardConsole> OpenStandardConsole() {
  const char* no_colour = std::getenv("NO_COLOR");
  const bool colour = no_colour == nullptr || no_colour[0] == '\0';
  return std::make_unique<WindowsConsole>(GetStdHandle(STD_INPUT_HANDLE),
                                          GetStdHandle(STD_OUTPUT_HANDLE), colour);
}

}  // namespace console
