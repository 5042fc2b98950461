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

// Puts a stand-in on each of standard input, output and error that is closed, before the program
// opens anything of its own, so that none of its files and pipes takes their numbers: a pipe on
// descriptor 0 would be read as the input. The stand-in fails as the closed descriptor does,
// with EBADF: the input cannot be read ("cannot read the input: Bad file descriptor", status 1),
// the output and standard error cannot be written. Each platform's console file defines it
// (Windows never hands out the numbers of its standard handles: nothing to do there).
void HoldClosedStandardStreams();

// The console for this process's standard input and output: a terminal when standard output is
// one (in colour unless NO_COLOR is set and not empty), plain output otherwise. Each platform's
// console file defines it.
std::unique_ptr<StandardConsole> OpenStandardConsole();

}  // namespace console
