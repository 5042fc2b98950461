#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/grapheme_cluster.h"

namespace console {

// Turns input bytes into lines, for keyboard and pipe alike. A printable character (a UTF-8
// sequence counts as one) joins the line unless it already holds kMaxLineLength characters;
// TAB is kept. Characters group into what the screen shows as one: extended grapheme clusters
// (a letter and its marks, a flag, an emoji sequence joined by U+200D or with a skin tone; see
// ClusterBreaks), and a character that takes no column of its own (a combining mark, U+200B)
// always sits on the one before it, and is dropped at the start of a line. BS and DEL erase the
// last cluster whole; a lone ESC and Ctrl-U the whole line. Ctrl-L asks for the screen to be
// drawn again. ESC '[' control sequences, ESC '[' '[' plus one byte and ESC 'O' plus one byte are
// cursor and function keys, and ESC '[' 'M' plus three bytes a mouse report: each is ignored
// whole, but F5 (ESC [ 1 5 ~, and ESC [ [ E on the Linux console) and Ctrl-N are handed out as
// Key::kModel, and an Esc on its own (EscTimeout) as Key::kEscape. CR, LF and CR LF end a line.
// Other control characters and malformed UTF-8 bytes are dropped.
class LineDiscipline {
 public:
  static constexpr std::size_t kMaxLineLength = 126;

  // What one byte did to the line, so that a terminal can echo it: first `erased` clusters are
  // taken back, then the character `inserted` is added (a TAB is given as is), to the last
  // cluster when `joins`; then the line may end; `redraw` when the screen is to be drawn again;
  // `key` when a key of Key was pressed, which leaves the line as it stands.
  struct Edit {
    std::size_t erased = 0;
    std::string_view inserted;
    bool joins = false;
    bool line_end = false;
    bool redraw = false;
    Key key = Key::kNone;
  };

  // On a keyboard read with a wait after ESC, an ESC with one printable character after it is an
  // Alt key and is ignored whole; without the wait (a pipe) the ESC erases and the character
  // counts.
  void TakeAltKeys() { alt_keys_ = true; }

  Edit Feed(unsigned char byte);
  // A pending ESC with nothing after it is the Esc key: the line typed so far is erased.
  Edit EscTimeout();
  // The end of input: a pending ESC takes effect; true when an unfinished non-empty line is left
  // to be taken as a line.
  bool Finish();

  bool EscPending() const { return state_ == State::kEscape; }
  bool LineEmpty() const { return length_ == 0; }
  // The line as it stands, finished or not, and the same cut into its clusters.
  std::string_view Line() const { return line_; }
  std::vector<std::string_view> Clusters() const;
  // The finished line, after kLineEnd (or a true Finish); the next Feed starts a new one.
  std::string TakeLine();

 private:
  enum class State {
    kText,
    kEscape,
    kControlSequence,
    kSequenceStart,
    kOneMoreByte,
    kMouse,
    kUtf8
  };

  Edit Text(unsigned char byte);
  Edit AfterEscape(unsigned char byte);
  Edit Utf8(unsigned char byte);
  Edit StartUtf8(unsigned char byte, bool dropped);
  Edit Insert(std::string_view character);
  Edit EraseAll();
  std::size_t EraseLast();

  std::string line_;
  std::size_t length_ = 0;           // in characters, each of a cluster counted
  std::vector<std::size_t> starts_;  // where each cluster of the line starts
  ClusterBreaks breaks_;             // the clusters of the line as it stands
  State state_ = State::kText;
  bool alt_keys_ = false;
  bool after_cr_ = false;
  bool drop_utf8_ = false;  // the character being gathered came with Alt
  std::size_t mouse_left_ = 0;
  std::string sequence_;         // the parameters of the control sequence being read
  bool linux_function_ = false;  // the one more byte is that of ESC [ [

  unsigned char utf8_[4] = {};
  std::size_t utf8_have_ = 0, utf8_need_ = 0;
  std::string inserted_;
};

}  // namespace console
