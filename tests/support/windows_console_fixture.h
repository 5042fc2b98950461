#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

using Keys = std::vector<INPUT_RECORD>;

inline INPUT_RECORD KeyEvent(bool down, WORD virtual_key, wchar_t character, WORD repeats = 1,
                             DWORD modifiers = 0) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  KEY_EVENT_RECORD& key = record.Event.KeyEvent;
  key.bKeyDown = down;
  key.wRepeatCount = repeats;
  key.wVirtualKeyCode = virtual_key;
  key.uChar.UnicodeChar = character;
  key.dwControlKeyState = modifiers;
  return record;
}

// A key pressed and let go, as a keyboard gives it: the character comes with both events.
inline void Press(Keys& keys, WORD virtual_key, wchar_t character = 0) {
  keys.push_back(KeyEvent(true, virtual_key, character));
  keys.push_back(KeyEvent(false, virtual_key, character));
}

// Digits, the point and Enter, each pressed and let go.
inline Keys Typed(std::wstring_view text) {
  Keys keys;
  for (const wchar_t c : text) {
    const WORD virtual_key = c == L'\r' ? VK_RETURN : c == L'.' ? VK_OEM_PERIOD : c;
    Press(keys, virtual_key, c);
  }
  return keys;
}

inline Keys Joined(std::initializer_list<Keys> parts) {
  Keys keys;
  for (const Keys& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

inline HANDLE OpenInherited(const wchar_t* name) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherited, OPEN_EXISTING, 0, nullptr);
}

struct ConsoleState {
  DWORD in_mode = 0, out_mode = 0;
  UINT code_page = 0;
  bool operator==(const ConsoleState&) const = default;
};

// Ctrl-C goes to every process on the console: this one lets it pass while a test sends it.
inline BOOL WINAPI Swallow(DWORD event) { return event == CTRL_C_EVENT; }

// The program on this process's Windows console, for the console tests: keys written into the
// console's input as key events, the console's modes and cells read back, and the program started
// with its output on the console or into a pipe. A test skips when there is no console (under
// Wine: when it was not started on a terminal).
class WindowsConsoleTest : public testing::Test {
 protected:
  void SetUp() override {
    in_ = OpenInherited(L"CONIN$");
    out_ = OpenInherited(L"CONOUT$");
    DWORD mode = 0;
    if (!GetConsoleMode(in_, &mode) || !GetConsoleMode(out_, &mode)) {
      GTEST_SKIP() << "no console to run the program on";
    }
    FlushConsoleInputBuffer(in_);
  }
  void TearDown() override {
    if (child_.hProcess != nullptr) {
      TerminateProcess(child_.hProcess, 1);
      CloseHandle(child_.hProcess);
      CloseHandle(child_.hThread);
    }
    if (reader_.joinable()) reader_.join();
    CloseHandle(in_);
    CloseHandle(out_);
  }

  ConsoleState State() const {
    ConsoleState state;
    GetConsoleMode(in_, &state.in_mode);
    GetConsoleMode(out_, &state.out_mode);
    state.code_page = GetConsoleOutputCP();
    return state;
  }

  void Type(const Keys& keys) {
    DWORD written = 0;
    ASSERT_TRUE(WriteConsoleInputW(in_, keys.data(), static_cast<DWORD>(keys.size()), &written));
    ASSERT_EQ(written, keys.size());
  }

  // Starts the program reading this console's keys, or `input`; its output goes to the console
  // itself, or into a pipe whose bytes `Output` gives once the program has ended.
  void Start(bool output_to_console, HANDLE input = nullptr) {
    HANDLE output = out_;
    HANDLE pipe_in = nullptr;
    if (!output_to_console) {
      SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
      ASSERT_TRUE(CreatePipe(&pipe_in, &output, &inherited, 0));
      SetHandleInformation(pipe_in, HANDLE_FLAG_INHERIT, 0);
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input != nullptr ? input : in_;
    startup.hStdOutput = output;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    char command_line[] = "zefna";
    ASSERT_TRUE(CreateProcessA(ZEFNA_BINARY, command_line, nullptr, nullptr, TRUE, 0, nullptr,
                               nullptr, &startup, &child_));
    if (output_to_console) return;
    CloseHandle(output);
    reader_ = std::thread([this, pipe_in] {
      char buffer[4096];
      DWORD got = 0;
      while (ReadFile(pipe_in, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        output_.append(buffer, got);
      }
      CloseHandle(pipe_in);
    });
  }

  // Waits until the program has switched the console to key input, for up to ten seconds.
  bool WaitForKeyInput() const {
    for (int waited = 0; waited < 10000; waited += 20) {
      DWORD mode = 0;
      if (GetConsoleMode(in_, &mode) && (mode & ENABLE_LINE_INPUT) == 0) return true;
      Sleep(20);
    }
    return false;
  }

  // The program's exit status once it has ended, for up to ten seconds; -1 when it has not.
  int Status() {
    if (WaitForSingleObject(child_.hProcess, 10000) != WAIT_OBJECT_0) return -1;
    DWORD status = 0;
    GetExitCodeProcess(child_.hProcess, &status);
    CloseHandle(child_.hProcess);
    CloseHandle(child_.hThread);
    child_ = {};
    if (reader_.joinable()) reader_.join();
    return static_cast<int>(status);
  }

  const std::string& Output() const { return output_; }

  CONSOLE_SCREEN_BUFFER_INFO Info() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(out_, &info);
    return info;
  }
  // A cell counted from the top left of the console's window.
  COORD Cell(SHORT column, SHORT row) const {
    const SMALL_RECT window = Info().srWindow;
    return COORD{static_cast<SHORT>(window.Left + column), static_cast<SHORT>(window.Top + row)};
  }
  WORD CellAttributes(SHORT column, SHORT row) const {
    WORD attributes = 0;
    DWORD read = 0;
    ReadConsoleOutputAttribute(out_, &attributes, 1, Cell(column, row), &read);
    return attributes;
  }
  wchar_t CellText(SHORT column, SHORT row) const {
    wchar_t text = 0;
    DWORD read = 0;
    ReadConsoleOutputCharacterW(out_, &text, 1, Cell(column, row), &read);
    return text;
  }
  // Waits until `holds` is true, for up to ten seconds.
  template <typename Holds>
  static bool WaitUntil(Holds holds) {
    for (int waited = 0; waited < 10000; waited += 20) {
      if (holds()) return true;
      Sleep(20);
    }
    return false;
  }
  // Whether the console acts on escape sequences or shows them: tried on a screen buffer of its
  // own, which is never shown.
  static bool TakesSequences() {
    const HANDLE buffer = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                                    CONSOLE_TEXTMODE_BUFFER, nullptr);
    DWORD mode = 0, done = 0;
    GetConsoleMode(buffer, &mode);
    SetConsoleMode(buffer, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    constexpr std::string_view kBlue = "\x1b[44mX";
    WriteFile(buffer, kBlue.data(), kBlue.size(), &done, nullptr);
    WORD attributes = 0;
    ReadConsoleOutputAttribute(buffer, &attributes, 1, COORD{0, 0}, &done);
    CloseHandle(buffer);
    return (attributes & kBackground) == BACKGROUND_BLUE;
  }
  static constexpr WORD kBackground =
      BACKGROUND_BLUE | BACKGROUND_GREEN | BACKGROUND_RED | BACKGROUND_INTENSITY;

  HANDLE in_ = INVALID_HANDLE_VALUE, out_ = INVALID_HANDLE_VALUE;
  PROCESS_INFORMATION child_{};
  std::thread reader_;
  std::string output_;
};

inline constexpr std::string_view kPrompt = " Enter design frequency <mhz>: ";
// What follows an accepted frequency: the result screen up to the frequency.
inline constexpr std::string_view kResultScreen =
    "\f\n Zefna v1.5\n\n Extended Double Zepp Design\n\n freq  : ";

// Keys typed at the design frequency prompt, and what the plain output shows of them: the live

}  // namespace testing_support
