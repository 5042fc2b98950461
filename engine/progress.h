#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/files.h"

namespace engine {

// How many frequencies an engine's output file has reported so far: it counts the feed blocks,
// reading only what was added since the last count.
class FeedCounter {
 public:
  explicit FeedCounter(FileName output) : output_(std::move(output)) {}
  int Count();

 private:
  FileName output_;
  std::uintmax_t read_ = 0;
  std::string tail_;  // the end of what was read, where a heading may have been cut
  int count_ = 0;
};

// The progress line on a terminal: nothing for the first half second, so that a quick run shows
// none; then, after a carriage return whenever it changes, the stage, the count and the share
// done, and once a frequency is done the time left at the rate so far, counting down between
// counts: "main sweep: 23 of 62 frequencies (37 %), about 2 min left". A line wider than
// kProgressWidth loses the share, then the time left, then the count, so that it never wraps on
// an 80-column terminal, not even with the terminal's "^C" echoed after it (kEchoRoom).
inline constexpr std::size_t kEchoRoom = 2;
inline constexpr std::size_t kProgressWidth = 79 - kEchoRoom;
class ProgressLine {
 public:
  explicit ProgressLine(std::string stage = "nec2c") : stage_(std::move(stage)) {}

  // What to write now: "" when nothing changes.
  std::string Update(int done, int total, std::chrono::milliseconds elapsed);

  // What puts the line back to blank, the cursor at its start: "" when nothing was written.
  std::string Clear() const;

 private:
  std::string stage_;
  int done_ = 0;
  std::chrono::duration<double> ends_{0};  // when the runs end, at the rate so far
  std::string shown_;
  std::size_t width_ = 0;  // the widest line written, which a clear must blank
};

}  // namespace engine
