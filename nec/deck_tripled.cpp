#include "nec/deck_tripled.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "nec/deck_reader.h"

namespace nec {

namespace {

// The middle third of `segment` once it is cut in three, whose centre is the segment's own.
int Middle(int segment) { return 3 * (segment - 1) + 2; }

// Structure cards have two integers and seven reals, the others four and six (as the deck
// reader gives them); a card with fewer is none the engine was given.
bool Whole(const Card& card, bool structure) {
  return card.integers.size() >= (structure ? 2U : 4U) &&
         card.reals.size() >= (structure ? 7U : 6U);
}

// A tag in 64 bits: copies count a tag on by up to 10^9 each.
struct Piece {
  long long tag;
  int segments;
};

// `copies` further copies, each `increment` on in tag, of the pieces from `first` on, appended
// as the engine appends them (tag 0 stays 0).
void Copy(std::vector<Piece>& pieces, long long increment, int copies, std::size_t first) {
  const std::size_t count = pieces.size();
  if (first >= count) return;
  for (int copy = 1; copy <= copies; ++copy) {
    for (std::size_t i = first; i < count; ++i) {
      const Piece piece = pieces[i];
      pieces.push_back({piece.tag == 0 ? 0 : piece.tag + copy * increment, piece.segments});
    }
  }
}

// The structure's wires in the engine's order, each its tag and segments, copies by GM, GR
// and GX included, as the deck reader counts them: for a lumped load on every segment of a tag.
std::vector<Piece> Pieces(const std::vector<Card>& geometry) {
  std::vector<Piece> pieces;
  for (const Card& card : geometry) {
    const int first = card.integers[0];
    const int second = card.integers[1];
    if (card.name == "GW" || card.name == "GA" || card.name == "GH") {
      pieces.push_back({first, second});
    } else if (card.name == "GM") {
      const int from_tag = static_cast<int>(card.reals[6]);
      std::size_t from = 0;
      if (from_tag != 0) {
        while (from < pieces.size() && pieces[from].tag != from_tag) ++from;
      }
      Copy(pieces, first, second, from);
    } else if (card.name == "GR") {
      Copy(pieces, first, second - 1, 0);
    } else if (card.name == "GX") {
      // Each plane's reflection copies all before it, with twice the tag increment of the last.
      long long increment = first;
      for (const int plane : {second / 100 % 10, second / 10 % 10, second % 10}) {
        if (plane == 0) continue;
        Copy(pieces, increment, 1, 0);
        increment *= 2;
      }
    }
  }
  return pieces;
}

// The segments of `tag` (of the whole structure for tag 0).
int SegmentsOf(const std::vector<Piece>& pieces, int tag) {
  int segments = 0;
  for (const Piece& piece : pieces) {
    if (tag == 0 || piece.tag == tag) segments += piece.segments;
  }
  return segments;
}

// The thin-wire model takes the current on a segment's axis: a segment shorter than 8 radii
// (4 diameters) is outside it. A deck whose thirds would be shorter would move by the model's
// failing there rather than by its segmentation, and is not tripled.
constexpr double kLeastRadii = 8;

double Distance(const std::vector<double>& r) {
  return std::hypot(r[3] - r[0], r[4] - r[1], r[5] - r[2]);
}

// Whether the `thirds` segments of a straight wire of `length_m`, the ratio `q` from one to
// the next, are each at least kLeastRadii times `radius_m` (its largest) long.
bool ThirdsLongEnough(double length_m, int thirds, double q, double radius_m) {
  double shortest = length_m / thirds;
  if (std::fabs(q - 1) >= 1e-6) {
    const double first = length_m * (1 - q) / (1 - std::pow(q, thirds));
    shortest = std::min(first, first * std::pow(q, thirds - 1));
  }
  return shortest >= kLeastRadii * radius_m;
}

// The same for an arc (a chord of its angle's share) and a helix (its turns' length shared out
// by its segments, about its mean radius; a flat spiral is not weighed).
bool ArcOrHelixThirdsLongEnough(const Card& card) {
  constexpr double kPi = 3.14159265358979323846;
  const std::vector<double>& r = card.reals;
  const int thirds = 3 * card.integers[1];
  if (card.name == "GA") {
    const double angle = std::fabs(r[2] - r[1]) * kPi / 180 / thirds;
    return 2 * r[0] * std::sin(angle / 2) >= kLeastRadii * r[3];
  }
  if (r[0] <= 0) return true;
  const double length_m = std::fabs(r[1]);
  const double turn_m = 2 * kPi * (r[2] + r[3] + r[4] + r[5]) / 4;
  const double segment_m = std::hypot(length_m, turn_m * length_m / r[0]) / thirds;
  return segment_m >= kLeastRadii * r[6];
}

bool TripleGeometry(std::vector<Card>& cards) {
  const Card* before = nullptr;
  for (Card& card : cards) {
    if (!Whole(card, true)) return false;
    const std::string& name = card.name;
    if (name == "GW" || name == "GA" || name == "GH") {
      if (card.integers[1] < 1) return false;
      if (name == "GW" && card.reals[6] > 0 &&
          !ThirdsLongEnough(Distance(card.reals), 3 * card.integers[1], 1, card.reals[6])) {
        return false;
      }
      if (name != "GW" && !ArcOrHelixThirdsLongEnough(card)) return false;
      card.integers[1] *= 3;
    } else if (name == "GC") {
      // The engine reads a GC only as the taper of a GW of radius 0 just before it. Its ratio
      // grows each segment from the last; the thirds grow by its cube root, so that three of
      // them make the old segment and the next three the old one times the ratio.
      const bool tapers = before != nullptr && before->name == "GW" && before->reals[6] == 0;
      if (!tapers || !(card.reals[0] > 0)) return false;
      card.reals[0] = std::cbrt(card.reals[0]);
      // The GW before is tripled already.
      if (!ThirdsLongEnough(Distance(before->reals), before->integers[1], card.reals[0],
                            std::max(card.reals[1], card.reals[2]))) {
        return false;
      }
    } else if (name != "GM" && name != "GR" && name != "GX" && name != "GS") {
      // SP, SM and SC among them: a surface patch is not cut in three as a segment is.
      return false;
    }
    before = &card;
  }
  return true;
}

// The load types put on each segment of their range whole (series and parallel RLC, an
// impedance), rather than per unit length (2, 3) or as the wire's conductivity (5).
bool Lumped(int type) { return type == 0 || type == 1 || type == 4; }

// An LD card tripled into `out`. A range of 0..0 is every segment of the tag (of the structure
// with tag 0), and so is 0..n with a tag; an end of 0 is the start.
bool TripleLoad(const Card& card, const std::vector<Piece>& pieces, int segments,
                std::vector<Card>& out) {
  const int type = card.integers[0];
  const int tag = card.integers[1];
  int first = card.integers[2];
  int last = card.integers[3] == 0 ? first : card.integers[3];
  // Type -1 clears the loads before it and names no segment; beyond 5 the engine stops.
  if (type == -1) {
    out.push_back(card);
    return true;
  }
  if (type < 0 || type > 5 || first < 0 || last < first || last > segments) return false;
  Card tripled = card;
  if (first == 0) {
    // With tag 0 the engine would start before the first segment.
    if (tag == 0 && last != 0) return false;
    if (!Lumped(type)) {
      out.push_back(card);
      return true;
    }
    first = 1;
    last = SegmentsOf(pieces, tag);
    if (last == 0) return false;
  } else if (!Lumped(type)) {
    tripled.integers[2] = 3 * (first - 1) + 1;
    tripled.integers[3] = 3 * last;
    out.push_back(tripled);
    return true;
  }
  // A lumped load on several segments: one card on each one's middle third, which a range of
  // the tripled wire cannot name; no more cards than a deck may have.
  if (out.size() + static_cast<std::size_t>(last - first) >= static_cast<std::size_t>(kMostCards)) {
    return false;
  }
  for (int segment = first; segment <= last; ++segment) {
    tripled.integers[2] = Middle(segment);
    tripled.integers[3] = card.integers[3] == 0 && first == last ? 0 : Middle(segment);
    out.push_back(tripled);
  }
  return true;
}

// A program card tripled into `out`, or false. A segment beyond the structure's `segments` is
// none the engine can find (by tag or counted over all), but for the printing of currents and
// charges, which goes to the structure's end.
bool TripleProgram(const Card& card, const std::vector<Piece>& pieces, int segments,
                   std::vector<Card>& out) {
  if (!Whole(card, false)) return false;
  const std::string& name = card.name;
  Card tripled = card;
  std::vector<int>& fields = tripled.integers;
  const auto on_structure = [segments](int segment) { return segment >= 1 && segment <= segments; };
  if (name == "LD") return TripleLoad(card, pieces, segments, out);
  if (name == "EX") {
    // Types 1 to 4 are incident waves and a current source in space: no segment.
    if (fields[0] == 0 || fields[0] == 5) {
      if (!on_structure(fields[2])) return false;
      fields[2] = Middle(fields[2]);
    } else if (fields[0] < 1 || fields[0] > 4) {
      return false;
    }
  } else if (name == "TL" || name == "NT") {
    // A first segment of -1 only clears the networks before it.
    if (fields[1] != -1) {
      if (!on_structure(fields[1]) || !on_structure(fields[3])) return false;
      fields[1] = Middle(fields[1]);
      fields[3] = Middle(fields[3]);
    }
  } else if (name == "PT" || name == "PQ") {
    // A first segment of 0 prints all of them; a last of 0 is the first.
    if (fields[2] < 0 || fields[3] < 0) return false;
    if (fields[2] > 0) fields[2] = Middle(std::min(fields[2], segments + 1));
    if (fields[3] > 0) fields[3] = Middle(std::min(fields[3], segments + 1));
  } else if (name != "KH" && name != "EK") {
    return false;
  }
  out.push_back(tripled);
  return true;
}

}  // namespace

std::optional<DeckCards> TripledDeck(const DeckCards& deck) {
  DeckCards tripled = deck;
  if (!TripleGeometry(tripled.geometry)) return std::nullopt;
  const std::vector<Piece> pieces = Pieces(deck.geometry);
  tripled.program.clear();
  for (const Card& card : deck.program) {
    if (!TripleProgram(card, pieces, deck.segments, tripled.program)) return std::nullopt;
  }
  tripled.segments = 3 * deck.segments;
  return tripled;
}

}  // namespace nec
