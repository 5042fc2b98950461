#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Under the sanitizers the program's memory is the sanitizers' (shadow memory, quarantine), so
// peak memory says nothing about the program itself and is not checked.
#ifdef ZEFNA_SANITIZED
inline constexpr bool kPeakMemoryCounts = false;
#else
inline constexpr bool kPeakMemoryCounts = true;
#endif

// What one run of the built program gave: everything it wrote to standard output and its exit
// status (128 + the signal number when a signal ended it).
struct Run {
  std::string output;
  int status = -1;
  long peak_kib = 0;  // the child's peak resident memory; kNoPeak where the system gave none
};

// Wine at times reports no memory figure for a process that has just ended.
inline constexpr long kNoPeak = -1;

// Whether two runs' peaks can be compared: both measured, and not under the sanitizers.
inline bool PeaksComparable(long first_kib, long second_kib) {
  return kPeakMemoryCounts && first_kib != kNoPeak && second_kib != kNoPeak;
}

// Runs the program with `input` on a pipe to its standard input and reads its standard output
// through another pipe, so it runs in plain mode.
Run RunProgram(const std::string& input);

// The same with `arguments` after the program name and `environment` as its whole environment
// ("NAME=value" strings).
Run RunProgram(const std::string& input, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment);

// How a run may differ from the plain one: output handed to `sink` as it comes instead of being
// kept, or the program's output closed after `read_limit` bytes, as `| head -c N` does.
struct RunOptions {
  std::vector<std::string> arguments;
  std::vector<std::string> environment = {"LC_ALL=C"};
  void (*sink)(std::string_view chunk, void* context) = nullptr;
  void* context = nullptr;
  std::size_t read_limit = static_cast<std::size_t>(-1);
  bool ignore_sigpipe = false;  // start the program with SIGPIPE ignored
};
Run RunProgram(const std::string& input, const RunOptions& options);

std::string ReadFile(const std::string& path);

}  // namespace testing_support
