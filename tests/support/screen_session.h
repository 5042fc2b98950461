#pragma once

#include <string>
#include <string_view>

#include "console/fake_console.h"
#include "console/screen.h"

namespace testing_support {

// What one Resume of a screen wrote, with `typed` as the keyboard, and what it asked of the shell.
struct ScreenRun {
  std::string transcript;
  console::Step step;
};

template <class ScreenType>
ScreenRun RunScreen(const std::string& typed) {
  console::FakeConsole fake(typed);
  ScreenType screen;
  const console::Step step = screen.Resume(fake);
  return {fake.Transcript(), step};
}

// The beep, the message and the empty line of most refusals.
inline std::string Refusal(std::string_view message) {
  std::string text = "\a";
  text += message;
  text += "\n\n";
  return text;
}

}  // namespace testing_support
