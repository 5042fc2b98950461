#include "console/grapheme_cluster.h"

namespace console {

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D, kEmojiSelector = 0xFE0F;
constexpr char32_t kFirstSkinTone = 0x1F3FB, kLastSkinTone = 0x1F3FF;

}  // namespace

bool ClusterBreaks::BreakBefore(GraphemeBreak now, bool pictographic) const {
  using enum GraphemeBreak;
  const GraphemeBreak before = previous_;
  if (before == kControl || now == kControl) return true;  // GB4, 5
  if (before == kL && (now == kL || now == kV || now == kLV || now == kLVT)) return false;  // GB6
  if ((before == kLV || before == kV) && (now == kV || now == kT)) return false;            // GB7
  if ((before == kLVT || before == kT) && now == kT) return false;                          // GB8
  if (now == kExtend || now == kZwj || now == kSpacingMark) return false;  // GB9, 9a
  if (before == kPrepend) return false;                                    // GB9b
  if (pictographic_joiner_ && pictographic) return false;                  // GB11
  // GB12, GB13: regional indicators pair off from the first of a run.
  if (before == kRegionalIndicator && now == kRegionalIndicator) return regional_run_ % 2 == 0;
  return true;  // GB999
}

bool ClusterBreaks::Joins(char32_t code) {
  const GraphemeBreak now = GraphemeBreakOf(code);
  const bool pictographic = ExtendedPictographic(code);
  const bool joins = started_ && !BreakBefore(now, pictographic);
  started_ = true;
  previous_ = now;
  regional_run_ = now == GraphemeBreak::kRegionalIndicator ? regional_run_ + 1 : 0;
  pictographic_joiner_ = pictographic_run_ && now == GraphemeBreak::kZwj;
  pictographic_run_ = pictographic || (pictographic_run_ && now == GraphemeBreak::kExtend);
  return joins;
}

int ClusterWidth(std::string_view cluster) {
  int columns = 0, code_points = 0, regional = 0;
  char32_t first = 0;
  bool emoji = false;
  for (std::size_t i = 0; i < cluster.size();) {
    const std::size_t size = CharacterSize(static_cast<unsigned char>(cluster[i]));
    const char32_t code = CodePoint(cluster.substr(i, size));
    i += size;
    columns += CharacterWidth(code);
    regional += GraphemeBreakOf(code) == GraphemeBreak::kRegionalIndicator;
    if (code_points++ == 0) {
      first = code;
    } else if (ExtendedPictographic(first)) {
      emoji = emoji || code == kZeroWidthJoiner || code == kEmojiSelector ||
              (code >= kFirstSkinTone && code <= kLastSkinTone);
    }
  }
  if (emoji || (regional == 2 && code_points == 2)) return 2;
  return columns;
}

}  // namespace console
