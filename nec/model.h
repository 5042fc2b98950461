#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nec {

// A point in metres: z up, y along the horizontal elements, x toward the main lobe.
struct Point {
  double x_m = 0;
  double y_m = 0;
  double z_m = 0;
};

// A stretch at one end of a wire whose segments grow by `ratio` from that end inward: `segments`
// of them over `length_m`, the shortest at the end. The models take kTaperRatio
// (nec/geometry.h).
struct Taper {
  int segments = 0;
  double length_m = 0;
  double ratio = 2;
};

// A straight wire of `segments` in all, those of its tapered ends included; between the tapers
// its segments are equal. Wires are tagged 1, 2, ... in the order of Model::wires, and the
// segments of a tag count from `from` to `to` across its tapers. A wire that continues the one
// before it (from that one's `to`, so that the two make one bent or differently segmented
// conductor) keeps its tag, and the tag's segments count on along it.
struct Wire {
  Point from;
  Point to;
  int segments = 1;
  double radius_m = 0;
  Taper from_taper = {};
  Taper to_taper = {};
  bool continues = false;
};

// Where the antenna is fed: a 1 V source on one segment (segments count from 1 on each wire).
struct Feed {
  int tag = 1;
  int segment = 1;
};

// A transmission line between two segments; a negative impedance crosses the line, and a length
// of 0 takes the straight distance between the two segments.
struct Line {
  int tag1 = 1;
  int segment1 = 1;
  int tag2 = 1;
  int segment2 = 1;
  double impedance_ohm = 0;
  double length_m = 0;
};

// A series resistance and reactance in one segment (a terminating resistor).
struct Load {
  int tag = 1;
  int segment = 1;
  double resistance_ohm = 0;
  double reactance_ohm = 0;
};

// No ground at all, a perfectly conducting one, or a real one of finite conductivity.
enum class GroundKind { kFree, kPerfect, kReal };

struct Ground {
  GroundKind kind = GroundKind::kFree;
  // Used by kReal only: what the ground is called where the model is described ("Sea water"),
  // and its constants at HF. Average ground unless told otherwise.
  std::string name = "Average ground";
  double relative_permittivity = 13;
  double conductivity_s_per_m = 0.005;
};

// Linear frequency steps: `count` frequencies from `first_mhz`, `step_mhz` apart.
struct Sweep {
  double first_mhz = 0;
  double step_mhz = 0;
  int count = 1;
};

// A radiation pattern at one frequency: theta (from the zenith) and phi (from the x axis) in
// degrees, `theta_count` by `phi_count` directions from the first ones, in steps.
struct Pattern {
  double frequency_mhz = 0;
  int theta_count = 1;
  int phi_count = 1;
  double theta_first_degrees = 0;
  double phi_first_degrees = 0;
  double theta_step_degrees = 0;
  double phi_step_degrees = 0;
};

// What a design's height is measured to ("the legs") and that height, for whoever reads the
// model; the deck carries it as a comment only.
struct Height {
  std::string of;
  double metres = 0;
};

// A card of a deck read from elsewhere, as the engine is to be given it again: its name, its
// integer and real fields (SY symbols evaluated), and the line of the file it came from.
struct Card {
  std::string name;
  std::vector<int> integers;
  std::vector<double> reals;
  int line = 0;
};

// A deck read from elsewhere (nec/deck_reader.h), kept as its cards, so that the engine is given
// the structure it describes however the deck describes it (arcs, helices, copies, patches,
// networks). The run (FR, RP, XQ) is the model's own sweep and pattern.
struct DeckCards {
  std::string file;            // as it was named ("-" for standard input)
  std::vector<Card> geometry;  // from the first card after CE to the card before GE
  int ground_flag = 0;         // GE's
  // The GN and GD cards in force at the deck's first run; empty where the model's ground says
  // it (a ground given in place of the deck's, or none).
  std::vector<Card> ground;
  std::vector<Card> program;  // LD, TL, NT, EX, EK, KH, PT, PQ before the first run
  int segments = 0;           // wire segments and surface patches, copies included
  std::size_t comments = 0;   // how many of the model's comments the deck itself has
  // Whether the ground cards ask for the Sommerfeld solution (GN 2), whose tables the engine
  // keeps from one frequency to the next, rather than reflection coefficients (GN 0).
  bool sommerfeld = false;
};

// A whole model: what the deck says, card by card. Either part of the run may be left out, so
// that a long sweep can be split over several runs of the engine.
struct Model {
  std::vector<std::string> comments;  // ASCII, each at most 75 characters
  std::vector<Wire> wires;
  Feed feed;
  std::vector<Line> lines;
  std::vector<Load> loads;
  Ground ground;
  double wire_conductivity_s_per_m = 5.8e7;  // copper
  std::optional<Sweep> sweep;
  std::optional<Pattern> pattern;
  std::optional<Height> height;
  // The wire's name as the deck's comment gives it ("#12", "2 mm"), where a design named it.
  std::string wire_name;
  // What a reader of the model's figures is to be told of it besides its ground and height: the
  // lines it takes, its ground system, a warning; the deck carries each as a comment too.
  std::vector<std::string> remarks;
  // A deck read from elsewhere: its cards in place of `wires`, `feed`, `lines`, `loads` and the
  // wire conductivity, which then hold what could be drawn out of them for whoever reads the
  // model (its straight wires, its source).
  std::optional<DeckCards> deck;
};

}  // namespace nec
