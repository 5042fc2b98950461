#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// Turns input bytes into lines, for keyboard and pipe alike. A printable character (a UTF-8
// sequence counts as one) joins the line unless it already holds kMaxLineLength characters;
// TAB is kept. BS and DEL erase the last character, a lone ESC the whole line; ESC '[' control
// sequences, ESC '[' '[' plus one byte and ESC 'O' plus one byte are cursor and function keys and
// are ignored whole. CR, LF and CR LF end a line. Other control characters and malformed UTF-8
// bytes are dropped.
class LineDiscipline {
 public:
  static constexpr std::size_t kMaxLineLength = 126;

  // What one byte did to the line, so that a terminal can echo it: first `erased` characters are
  // taken back, then `inserted` is added (a TAB is given as is), then the line may end.
  struct Edit {
    std::size_t erased = 0;
    std::string_view inserted;
    bool line_end = false;
  };

  Edit Feed(unsigned char byte);
  // A pending ESC with nothing after it is the Esc key: the line typed so far is erased.
  Edit EscTimeout();
  // The end of input: a pending ESC takes effect; true when an unfinished non-empty line is left
  // to be taken as a line.
  bool Finish();

  bool EscPending() const { return state_ == State::kEscape; }
  bool LineEmpty() const { return length_ == 0; }
  // The finished line, after kLineEnd (or a true Finish); the next Feed starts a new one.
  std::string TakeLine();

 private:
  enum class State { kText, kEscape, kControlSequence, kSequenceStart, kOneMoreByte, kUtf8 };

  Edit Text(unsigned char byte);
  Edit Utf8(unsigned char byte);
  Edit Insert(std::string_view character);
  std::size_t EraseLast();

  std::string line_;
  std::size_t length_ = 0;  // in characters
  State state_ = State::kText;
  bool after_cr_ = false;
  unsigned char utf8_[4] = {};
  std::size_t utf8_have_ = 0, utf8_need_ = 0;
  std::string inserted_;
};

}  // namespace console
