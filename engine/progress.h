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
// none; then "nec2c: 23 of 62 frequencies" after a carriage return whenever the count changes.
class ProgressLine {
 public:
  // What to write now: "" when nothing changes.
  std::string Update(int done, int total, std::chrono::milliseconds elapsed);

  // What puts the line back to blank, the cursor at its start: "" when nothing was written.
  std::string Clear() const;

 private:
  std::string shown_;
  std::size_t width_ = 0;  // the widest line written, which a clear must blank
};

}  // namespace engine
