#pragma once

#include <string_view>

#include "console/character_width.h"

namespace console {

// Follows text code point by code point and tells where its extended grapheme clusters begin,
// by the rules of UAX #29 (GB4 to GB13 of Unicode 15.0; the text never holds CR or LF): a letter
// and its marks, a Hangul syllable of jamo, a flag of two regional indicators, a pictograph with
// its skin tone or joined to the next by U+200D, are one cluster each. The first code point
// after a Reset begins a cluster.
class ClusterBreaks {
 public:
  // Whether `code` continues the cluster that the text taken so far ends in; then it is taken.
  bool Joins(char32_t code);
  void Reset() { *this = ClusterBreaks(); }

 private:
  bool BreakBefore(GraphemeBreak now, bool pictographic) const;

  bool started_ = false;
  GraphemeBreak previous_ = GraphemeBreak::kOther;
  int regional_run_ = 0;              // regional indicators that the text ends in
  bool pictographic_run_ = false;     // the text ends in a pictograph and Extend characters
  bool pictographic_joiner_ = false;  // ... and then U+200D, which joins the next pictograph
};

// The columns a terminal gives a whole cluster: 2 for an emoji sequence (a flag of two regional
// indicators, or a pictograph with U+200D, a skin tone or the emoji variation selector U+FE0F
// after it), which is one emoji on the screen; else its code points' CharacterWidth together
// (a letter with its marks 1, 각 2).
int ClusterWidth(std::string_view cluster);

}  // namespace console
