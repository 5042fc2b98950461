// The program on a real Windows console: keys typed as key events and echoed, the console's modes
// and code page while it runs and after it ends, and Ctrl-C. Each test starts the built program on
// this process's console and skips when there is none (under Wine: when it was not started on a
// terminal).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>

#include "tests/support/windows_console_fixture.h"

namespace {

using testing_support::ConsoleState;
using testing_support::Joined;
using testing_support::KeyEvent;
using testing_support::Keys;
using testing_support::kPrompt;
using testing_support::kResultScreen;
using testing_support::Press;
using testing_support::Swallow;
using testing_support::Typed;
using testing_support::WindowsConsoleTest;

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

// F5 at the Zepp's result screen opens its model screen, which says that the engine ZEFNA_NEC2C
// names cannot be run, and Enter there shows the result screen again.
TEST_F(WindowsConsoleTest, F5OnAResultScreenOpensTheModelScreen) {
  _putenv_s("ZEFNA_NEC2C", "C:\\nonexistent\\zefna-nec2c.exe");
  Keys keys = Typed(L"\r0\r14.2\r");
  Press(keys, VK_F5);
  Type(Joined({keys, Typed(L"\r\r99\r")}));
  Start(false);
  const int status = Status();
  _putenv_s("ZEFNA_NEC2C", "");
  EXPECT_EQ(status, 0);
  const std::string result = std::string(kResultScreen) + "14.200 mhz\n";
  const std::size_t first = Output().find(result);
  const std::size_t said = Output().find(" ZEFNA_NEC2C names no program that can be run:", first);
  ASSERT_NE(said, std::string::npos) << Output();
  EXPECT_NE(Output().find(result, said), std::string::npos) << Output();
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

}  // namespace
