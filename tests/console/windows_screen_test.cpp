// What a real Windows console shows of the program: the frame characters, the screen drawn again,
// and the colours of its clears. Each test starts the built program on this process's console and
// skips when there is none (under Wine: when it was not started on a terminal).
#include <gtest/gtest.h>
#include <windows.h>

#include <string_view>

#include "tests/support/windows_console_fixture.h"

namespace {

using testing_support::Keys;
using testing_support::Press;
using testing_support::Typed;
using testing_support::WindowsConsoleTest;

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

}  // namespace
