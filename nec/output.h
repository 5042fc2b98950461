#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nec/model.h"

namespace nec {

// One row of the engine's wire table, as it read the GW cards.
struct WireRow {
  int number = 0;
  Point from;
  Point to;
  double radius_m = 0;
  int segments = 0;
  int first_segment = 0;
  int last_segment = 0;
  int tag = 0;
};

// One segment as the engine cut the wires, from its segmentation table: its centre, length,
// direction (alpha the angle above the horizontal, beta the azimuth from x, in degrees), radius,
// and the segments its two ends join (0 for a free end, negative where the other segment meets
// it end to end the other way round), and its tag.
struct Segment {
  int number = 0;
  Point centre;
  double length_m = 0;
  double alpha_degrees = 0;
  double beta_degrees = 0;
  double radius_m = 0;
  int before = 0;
  int after = 0;
  int tag = 0;
};

// The feed at one frequency of a run.
struct FeedPoint {
  double frequency_mhz = 0;
  int tag = 0;
  int segment = 0;
  double resistance_ohm = 0;
  double reactance_ohm = 0;
  // The power budget's share of the input power that is radiated, where the engine gave one:
  // what the structure's losses (the wires' copper, loads) leave over.
  std::optional<double> efficiency_percent = std::nullopt;
};

// One direction of a radiation pattern: power gains in dBi (-999.99 where there is none).
struct GainPoint {
  double theta_degrees = 0;
  double phi_degrees = 0;
  double vertical_dbi = 0;
  double horizontal_dbi = 0;
  double total_dbi = 0;
};

struct Output {
  std::vector<WireRow> wires;
  std::vector<Segment> segments;  // in the engine's numbering, from 1
  // One for each frequency the engine solved, in its order: the sweep's, then the pattern's own.
  std::vector<FeedPoint> feeds;
  double pattern_frequency_mhz = 0;
  std::vector<GainPoint> gains;  // the pattern's directions, in the engine's order
  // Whether the engine says in its heading that its Sommerfeld-ground code is mended (the engine
  // built with this program does); a stock nec2c's figures over a real ground may be wrong.
  bool ground_mended = false;
};

// Either what a finished run of the engine wrote, or why it cannot be used: the engine's own
// error text where it wrote one, otherwise a sentence on what is missing.
struct ReadResult {
  std::optional<Output> output;
  std::string error;
};

// Reads the text the engine wrote to its output file. A run counts as finished only when its
// closing run-time line is there, so a cut-off file is never taken for a short sweep.
ReadResult ReadOutput(std::string_view text);

}  // namespace nec
