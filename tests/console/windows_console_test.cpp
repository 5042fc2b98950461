// The program on a real Windows console: keys typed as key events and echoed, the console's modes
// and code page while it runs and after it ends, what the screen shows, and Ctrl-C. Each console
// test starts the built program on this process's console and skips when there is none (under
// Wine: when it was not started on a terminal). Last, a closed output pipe.
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/session_runner.h"

namespace {

using Keys = std::vector<INPUT_RECORD>;

INPUT_RECORD KeyEvent(bool down, WORD virtual_key, wchar_t character, WORD repeats = 1,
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
void Press(Keys& keys, WORD virtual_key, wchar_t character = 0) {
  keys.push_back(KeyEvent(true, virtual_key, character));
  keys.push_back(KeyEvent(false, virtual_key, character));
}

// Digits, the point and Enter, each pressed and let go.
Keys Typed(std::wstring_view text) {
  Keys keys;
  for (const wchar_t c : text) {
    const WORD virtual_key = c == L'\r' ? VK_RETURN : c == L'.' ? VK_OEM_PERIOD : c;
    Press(keys, virtual_key, c);
  }
  return keys;
}

Keys Joined(std::initializer_list<Keys> parts) {
  Keys keys;
  for (const Keys& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

HANDLE OpenInherited(const wchar_t* name) {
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
BOOL WINAPI Swallow(DWORD event) { return event == CTRL_C_EVENT; }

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

constexpr std::string_view kPrompt = " Enter design frequency <mhz>: ";
// What follows an accepted frequency: the result screen up to the frequency.
constexpr std::string_view kResultScreen =
    "\f\n Zefna v1.5\n\n Extended Double Zepp Design\n\n freq  : ";

// Keys typed at the design frequency prompt, and what the plain output shows of them: the live
// echo, with "\b \b" for each character taken back, and the frequency the line gave.
TEST_F(WindowsConsoleTest, KeysAreEchoedLiveAndEditTheLine) {
  Keys esc_wipes = Typed(L"12");  // 1 2 Esc, then cursor left and F5, which type nothing
  Press(esc_wipes, VK_ESCAPE, L'\x1b');
  Press(esc_wipes, VK_LEFT);
  Press(esc_wipes, VK_F5);
  Keys esc_then_o = Typed(L"12");  // the Esc key, never the start of a key sequence: O is typed
  Press(esc_then_o, VK_ESCAPE, L'\x1b');
  Press(esc_then_o, 'O', L'O');
  Press(esc_then_o, VK_BACK, L'\b');
  Keys repeated = {KeyEvent(true, '1', L'1', 2), KeyEvent(false, '1', L'1')};  // held: "11"
  Keys surrogates;  // U+1F4E1 in two key events, taken back whole by one Backspace
  surrogates.push_back(KeyEvent(true, VK_PACKET, 0xD83D));
  surrogates.push_back(KeyEvent(true, VK_PACKET, 0xDCE1));
  Press(surrogates, VK_BACK, L'\b');
  Keys alt_code;  // Alt held, 2 3 0 on the numeric pad: µ comes with the release of Alt
  alt_code.push_back(KeyEvent(true, VK_MENU, 0));
  for (const WORD pad : {VK_NUMPAD2, VK_NUMPAD3, VK_NUMPAD0}) Press(alt_code, pad);
  alt_code.push_back(KeyEvent(false, VK_MENU, L'\xb5'));
  Press(alt_code, VK_BACK, L'\b');
  Keys controls = Typed(L"1");  // Ctrl-Z and Ctrl-D inside a line are dropped, Ctrl-L too
  Press(controls, 'Z', L'\x1a');
  Press(controls, 'D', L'\x04');
  Press(controls, 'L', L'\x0c');
  Keys kill = Typed(L"12");  // Ctrl-U wipes the line, as Esc does
  Press(kill, 'U', L'\x15');
  Keys alt;  // Alt-b is a shortcut and types nothing; AltGr (Alt with Ctrl) types its character
  alt.push_back(KeyEvent(true, 'B', L'b', 1, LEFT_ALT_PRESSED));
  alt.push_back(KeyEvent(false, 'B', L'b', 1, LEFT_ALT_PRESSED));
  alt.push_back(KeyEvent(true, 'E', L'\x20ac', 1, RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED));
  Press(alt, VK_BACK, L'\b');
  // The console becomes 40 columns wide: the prompt's 31 columns and 9 typed characters fill the
  // row, and Backspace takes the last one back from the last column.
  Keys resized = Typed(L"12");
  INPUT_RECORD size{};
  size.EventType = WINDOW_BUFFER_SIZE_EVENT;
  size.Event.WindowBufferSizeEvent.dwSize = COORD{40, 300};
  resized.push_back(size);
  resized = Joined({resized, Typed(L".345678")});
  Press(resized, VK_BACK, L'\b');

  // Worked out by hand: a character typed is echoed as itself, each one taken back as "\b \b"
  // and Enter as "\n"; the frequency is the value the line holds, written with three decimals.
  struct Case {
    const char* name;
    Keys keys;
    std::string_view echo, frequency;
  };
  const Case kCases[] = {
      {"esc", Joined({esc_wipes, Typed(L"7\r")}), "12\b \b\b \b7\n", "7.000"},
      {"esc then O", Joined({esc_then_o, Typed(L"7\r")}), "12\b \b\b \bO\b \b7\n", "7.000"},
      {"repeat", Joined({repeated, Typed(L".5\r")}), "11.5\n", "11.500"},
      // U+1F4E1 is a wide character: two columns, taken back as two.
      {"surrogates", Joined({surrogates, Typed(L"3\r")}), "\xf0\x9f\x93\xa1\b\b  \b\b3\n", "3.000"},
      {"alt code", Joined({alt_code, Typed(L"9\r")}), "\xc2\xb5\b \b9\n", "9.000"},
      {"controls", Joined({controls, Typed(L"4\r")}), "14\n", "14.000"},
      {"ctrl-u", Joined({kill, Typed(L"7\r")}), "12\b \b\b \b7\n", "7.000"},
      {"alt", Joined({alt, Typed(L"8\r")}), "\xe2\x82\xac\b \b8\n", "8.000"},
      {"resized", Joined({resized, Typed(L"\r")}), "12.345678\r\x1b[39C\x1b[K\n", "12.346"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    output_.clear();
    FlushConsoleInputBuffer(in_);
    Type(Joined({Typed(L"\r0\r"), c.keys, Typed(L"\r99\r")}));
    Start(false);
    EXPECT_EQ(Status(), 0);
    const std::string want = std::string(kPrompt) + std::string(c.echo) +
                             std::string(kResultScreen) + std::string(c.frequency) + " mhz\n";
    EXPECT_NE(Output().find(want), std::string::npos) << Output();
  }
}

TEST_F(WindowsConsoleTest, CtrlZOrCtrlDOnAnEmptyLineEndsTheInput) {
  struct Case {
    const char* name;
    wchar_t key;
  };
  for (const Case& c : {Case{"Ctrl-Z", L'\x1a'}, Case{"Ctrl-D", L'\x04'}}) {
    SCOPED_TRACE(c.name);
    output_.clear();
    FlushConsoleInputBuffer(in_);
    Keys keys = Typed(L"\r0\r1");
    Press(keys, VK_BACK, L'\b');
    Press(keys, 'Z', c.key);
    Type(keys);
    Start(false);
    EXPECT_EQ(Status(), 0);
    // The line was empty again after Backspace; the end of input leaves the cursor on a fresh line.
    const std::string want = std::string(kPrompt) + "1\b \b\n";
    ASSERT_GE(Output().size(), want.size());
    EXPECT_EQ(Output().substr(Output().size() - want.size()), want);
  }
}

TEST_F(WindowsConsoleTest, SwitchesTheConsoleWhileRunningAndPutsItBackAfter99) {
  const ConsoleState before = State();
  Start(true);
  ASSERT_TRUE(WaitForKeyInput());
  const ConsoleState during = State();
  EXPECT_EQ(during.in_mode & ENABLE_ECHO_INPUT, 0u);
  EXPECT_NE(during.out_mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING, 0u);
  EXPECT_EQ(during.code_page, 65001u);
  Type(Typed(L"\r99\r"));
  EXPECT_EQ(Status(), 0);
  EXPECT_TRUE(State() == before);
}

// UTF-8 written on code page 65001 shows as the frame characters themselves: the title screen's
// top left corner, seven rows down and ten blanks in.
TEST_F(WindowsConsoleTest, WritesTheFrameCharacters) {
  Start(true);
  ASSERT_TRUE(WaitForKeyInput());
  EXPECT_TRUE(WaitUntil([this] { return CellText(10, 6) == L'\u2554'; }));
  Type(Typed(L"\r99\r"));
  EXPECT_EQ(Status(), 0);
}

// Ctrl-L and a change of the console's size draw the title screen again. Where the console acts
// on the clear, a mark put on the screen meanwhile is gone after it; where it shows the clear as
// text (Wine's), the screen's frame is written once more below.
TEST_F(WindowsConsoleTest, CtrlLAndAResizeDrawTheScreenAgain) {
  Keys ctrl_l;
  Press(ctrl_l, 'L', L'\x0c');
  INPUT_RECORD size{};
  size.EventType = WINDOW_BUFFER_SIZE_EVENT;
  size.Event.WindowBufferSizeEvent.dwSize = Info().dwSize;
  const Keys resize = {size};
  const auto corners = [this] {
    int count = 0;
    const SHORT rows = Info().dwSize.Y;
    for (SHORT row = 0; row < rows; ++row) {
      wchar_t text = 0;
      DWORD read = 0;
      ReadConsoleOutputCharacterW(out_, &text, 1, COORD{10, row}, &read);
      if (text == L'\u2554') ++count;
    }
    return count;
  };
  for (const Keys& keys : {ctrl_l, resize}) {
    SCOPED_TRACE(keys.size() == 1 ? "resize" : "Ctrl-L");
    const bool clears = TakesSequences();
    DWORD done = 0;
    if (!clears) {
      // A blank console, so that nothing written before scrolls out meanwhile.
      const COORD whole = Info().dwSize;
      FillConsoleOutputCharacterW(out_, L' ', static_cast<DWORD>(whole.X) * whole.Y, COORD{0, 0},
                                  &done);
      SetConsoleCursorPosition(out_, COORD{0, 0});
    }
    Start(true);
    ASSERT_TRUE(WaitForKeyInput());
    ASSERT_TRUE(WaitUntil([&] { return clears ? CellText(10, 6) == L'\u2554' : corners() == 1; }));
    if (clears) WriteConsoleOutputCharacterW(out_, L"X", 1, Cell(70, 0), &done);
    Type(keys);
    if (clears) {
      EXPECT_TRUE(
          WaitUntil([this] { return CellText(70, 0) == L' ' && CellText(10, 6) == L'\u2554'; }));
    } else {
      EXPECT_TRUE(WaitUntil([&] { return corners() == 2; })) << corners();
    }
    Type(Typed(L"\r99\r"));
    EXPECT_EQ(Status(), 0);
  }
}

// The colour of the window's top left cell after each clear, the exit screen's text where the
// clear left the cursor, and the text attributes at the end. A console that shows escape
// sequences as text (Wine's) cannot show any of this.
TEST_F(WindowsConsoleTest, ClearsInTheNamedColoursAndPutsTheAttributesBack) {
  if (!TakesSequences()) GTEST_SKIP() << "this console shows escape sequences as text";
  const WORD before = Info().wAttributes;
  Start(true);
  ASSERT_TRUE(WaitForKeyInput());
  const auto background = [this](WORD want) {
    return [this, want] { return (CellAttributes(0, 0) & kBackground) == want; };
  };
  EXPECT_TRUE(WaitUntil(background(BACKGROUND_BLUE)));
  Type(Typed(L"\r666\r"));
  EXPECT_TRUE(WaitUntil(background(BACKGROUND_RED)));
  Type(Typed(L"\r99\r"));
  EXPECT_EQ(Status(), 0);
  EXPECT_EQ(CellAttributes(0, 0) & kBackground, 0);  // black
  EXPECT_EQ(CellText(1, 1), L'T');                   // " Thank you for choosing Zefna..."
  EXPECT_EQ(Info().wAttributes, before);
}

TEST_F(WindowsConsoleTest, CtrlCEndsWith130AndPutsTheConsoleBack) {
  const ConsoleState before = State();
  Start(true);
  ASSERT_TRUE(WaitForKeyInput());
  Type(Typed(L"\r0\r12"));
  Sleep(200);  // the program reads the keys and waits at the frequency prompt
  SetConsoleCtrlHandler(Swallow, TRUE);
  ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
  EXPECT_EQ(Status(), 130);
  SetConsoleCtrlHandler(Swallow, FALSE);
  EXPECT_TRUE(State() == before);
}

// With input from a pipe the program waits in a read that no event ends; Ctrl-C ends it all the
// same, through the same way out: the half-answered prompt is left on a fresh line.
TEST_F(WindowsConsoleTest, CtrlCEndsAPipedSessionWith130) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE child_input = nullptr, typing = nullptr;
  ASSERT_TRUE(CreatePipe(&child_input, &typing, &inherited, 0));
  SetHandleInformation(typing, HANDLE_FLAG_INHERIT, 0);
  constexpr std::string_view kTyped = "\n0\n";
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(typing, kTyped.data(), kTyped.size(), &written, nullptr));
  Start(false, child_input);
  CloseHandle(child_input);
  Sleep(500);  // the program reads both lines and waits for the frequency
  SetConsoleCtrlHandler(Swallow, TRUE);
  ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
  EXPECT_EQ(Status(), 130);
  SetConsoleCtrlHandler(Swallow, FALSE);
  CloseHandle(typing);
  const std::string want = std::string(kPrompt) + "\n";
  ASSERT_GE(Output().size(), want.size());
  EXPECT_EQ(Output().substr(Output().size() - want.size()), want);
}

// Through a pipe that its reader has closed, a write fails (there is no SIGPIPE to end the
// program): the session ends there with status 1 instead of running on to the end of its input.
TEST(WindowsPipes, AClosedOutputEndsTheProgramWithStatus1) {
  std::string input = "\n";
  for (int i = 0; i < 200'000; ++i) input += "0\n14.2\n\n";
  testing_support::RunOptions options;
  options.read_limit = 100;
  const testing_support::Run run = testing_support::RunProgram(input, options);
  EXPECT_EQ(run.output.size(), 100u);
  EXPECT_EQ(run.status, 1);
}

// The write that fails says so on standard error, in one line: what failed, then the system's
// own words for it (which depend on the system's language, so only their presence is checked).
TEST(WindowsPipes, AFailedWriteSaysWhatFailedOnStandardError) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE output_read = nullptr, output_write = nullptr, error_read = nullptr, error_write = nullptr;
  ASSERT_TRUE(CreatePipe(&output_read, &output_write, &inherited, 0));
  ASSERT_TRUE(CreatePipe(&error_read, &error_write, &inherited, 0));
  SetHandleInformation(error_read, HANDLE_FLAG_INHERIT, 0);
  CloseHandle(output_read);  // nobody reads the output
  const HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inherited, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nothing;
  startup.hStdOutput = output_write;
  startup.hStdError = error_write;
  PROCESS_INFORMATION child{};
  char command_line[] = "zefna";
  ASSERT_TRUE(CreateProcessA(ZEFNA_BINARY, command_line, nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &startup, &child));
  CloseHandle(output_write);
  CloseHandle(error_write);
  CloseHandle(nothing);
  std::string error;
  char buffer[512];
  DWORD got = 0;
  while (ReadFile(error_read, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    error.append(buffer, got);
  }
  CloseHandle(error_read);
  ASSERT_EQ(WaitForSingleObject(child.hProcess, 10000), WAIT_OBJECT_0);
  DWORD status = 0;
  GetExitCodeProcess(child.hProcess, &status);
  CloseHandle(child.hProcess);
  CloseHandle(child.hThread);
  EXPECT_EQ(status, 1u);
  constexpr std::string_view kWhat = "zefna: cannot write the output: ";
  EXPECT_EQ(error.rfind(kWhat, 0), 0u) << error;
  EXPECT_GT(error.size(), kWhat.size() + 1) << error;
  EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
}

}  // namespace
