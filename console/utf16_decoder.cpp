#include "console/utf16_decoder.h"

namespace console {

namespace {

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::string Utf8(char32_t code) {
  std::string text;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

}  // namespace

std::string Utf16Decoder::Feed(char16_t unit) {
  const char16_t high = high_;
  high_ = 0;
  if (IsHigh(unit)) {
    high_ = unit;  // a high surrogate before it had no partner and is dropped
    return {};
  }
  if (IsLow(unit)) {
    if (high == 0) return {};
    return Utf8(0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
                (static_cast<char32_t>(unit) - 0xDC00));
  }
  return Utf8(unit);
}

}  // namespace console
