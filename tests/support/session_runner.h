#pragma once

#include <string>
#include <vector>

namespace testing_support {

// What one run of the built program gave: everything it wrote to standard output and its exit
// status (128 + the signal number when a signal ended it).
struct Run {
  std::string output;
  int status = -1;
  long peak_kib = 0;  // the child's peak resident memory
};

// Runs the program with `input` on a pipe to its standard input and reads its standard output
// through another pipe, so it runs in plain mode.
Run RunProgram(const std::string& input);

// The same with `arguments` after the program name and `environment` as its whole environment
// ("NAME=value" strings).
Run RunProgram(const std::string& input, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment);

std::string ReadFile(const std::string& path);

}  // namespace testing_support
