#include "engine/progress.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/cost.h"
#include "engine/files.h"

namespace engine {

namespace {

constexpr std::string_view kFeedHeading = "ANTENNA INPUT PARAMETERS";
constexpr std::chrono::milliseconds kQuiet{500};

}  // namespace

int FeedCounter::Count() {
  const std::optional<std::string> read = ReadFileText(output_, read_);
  if (!read) return count_;
  const std::string& added = *read;
  read_ += added.size();
  const std::string text = tail_ + added;
  for (std::size_t at = text.find(kFeedHeading); at != std::string::npos;
       at = text.find(kFeedHeading, at + kFeedHeading.size())) {
    ++count_;
  }
  // Keep what could be the start of a heading cut off by the end of the file so far, and no
  // whole heading, which was counted.
  const std::size_t keep = std::min(text.size(), kFeedHeading.size() - 1);
  tail_ = text.substr(text.size() - keep);
  return count_;
}

std::string ProgressLine::Update(int done, int total, std::chrono::milliseconds elapsed) {
  if (elapsed < kQuiet) return "";
  const std::string count =
      stage_ + ": " + std::to_string(done) + " of " + std::to_string(total) + " frequencies";
  const std::string share =
      total > 0 ? " (" + std::to_string(100 * std::clamp(done, 0, total) / total) + " %)" : "";
  // The time left counts down from what the rate so far gave when the count last changed.
  if (done != done_) {
    done_ = done;
    if (done > 0) ends_ = elapsed * total / done;
  }
  std::string left;
  if (done > 0 && done < total) {
    left =
        ", about " + DurationText(std::chrono::duration<double>(ends_ - elapsed).count()) + " left";
  }
  // The stage matters most, then the count, then the time left, then the share.
  std::string line = count + share + left;
  if (line.size() > kProgressWidth) line = count + left;
  if (line.size() > kProgressWidth) line = count;
  if (line.size() > kProgressWidth) line = stage_;
  if (line.size() > kProgressWidth) line.resize(kProgressWidth);
  if (line == shown_) return "";
  std::string text(1, '\r');
  text += line;
  if (line.size() < width_) text.append(width_ - line.size(), ' ');
  width_ = std::max(width_, line.size());
  shown_ = line;
  return text;
}

// The blanks reach past the widest line by the two columns of a "^C" or "^\\" that the terminal
// echoes after it when the keys are typed, so that the echo goes with the line.
std::string ProgressLine::Clear() const {
  if (width_ == 0) return "";
  std::string text(1, '\r');
  text.append(width_ + kEchoRoom, ' ').push_back('\r');
  return text;
}

}  // namespace engine
