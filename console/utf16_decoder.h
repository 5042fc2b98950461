#pragma once

#include <string>

namespace console {

// Turns the UTF-16 units that keys type, one at a time, into UTF-8 for the line discipline. A
// character outside the basic plane comes as two units, a high and a low surrogate, often in two
// key events; a surrogate without its partner is dropped. Feed(0x00B5) is "\xC2\xB5";
// Feed(0xD83D) is "" and a following Feed(0xDCE1) is "\xF0\x9F\x93\xA1".
class Utf16Decoder {
 public:
  std::string Feed(char16_t unit);

 private:
  char16_t high_ = 0;  // a high surrogate waiting for its low one; 0 when none
};

}  // namespace console
