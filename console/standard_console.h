#pragma once

#include <memory>

#include "console/console.h"

namespace console {

// The console main runs the screens on: a Console on this process's standard input and output
// that puts the terminal back as it found it when the program leaves.
class StandardConsole : public Console {
 public:
  // Puts the terminal back as it was: attributes reset, the cursor on a fresh line, input and
  // output modes restored. Safe to call more than once; throws nothing.
  virtual void Close() noexcept = 0;
};

// The console for this process's standard input and output: a terminal when standard output is
// one (in colour unless NO_COLOR is set and not empty), plain output otherwise. Each platform's
// console file defines it.
std::unique_ptr<StandardConsole> OpenStandardConsole();

}  // namespace console
