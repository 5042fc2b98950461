#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nec/geometry.h"
#include "nec/model.h"

namespace antennas {

// A wire the user gives for the whole model: its name as the deck's comment says it ("2 mm",
// "0.08 in", "#12") and its radius.
struct WireSize {
  std::string name;
  double radius_m = 0;
};

// What the command line may change in a design's model; left unset, each design takes its own:
// free space, average ground or a perfect one to be fed against, a height of half a wavelength
// (the rhombic its computed height), and its own wire.
struct ModelOptions {
  std::optional<nec::Ground> ground;
  std::optional<double> height_m;
  // Every wire of the model but the hardware the design fixes (a twinlead's conductors, a line's
  // spacers): their own size is what makes them what they are.
  std::optional<WireSize> wire;
  // The quarter-wave radials of a design fed against ground (the bobtail curtain and the loaded
  // vertical); 0 is a bare ground rod.
  std::optional<int> radials;
  // The characteristic impedance of a design's phasing line, where it has one.
  std::optional<double> line_ohm;
  // The factor on every length of what a builder cuts to tune the antenna (see
  // DesignModel::cut_length_m): 1.02 makes it 2 % longer. The rest of the design keeps its size.
  double cut_factor = 1;
  // The frequencies the feed is swept over and the frequency of the pattern, in place of the
  // design's own (--sweep, --at).
  std::optional<nec::Sweep> sweep;
  std::optional<double> pattern_mhz;
};

// One value the user gave a design, as its screen asks for it.
struct EnteredValue {
  std::string name;  // "design frequency"
  double value = 0;
  std::string unit;  // "MHz"
};

// A dimension as the design's screen shows it, by its letter or name there ("A", "Driven
// Element"), in feet at full precision; `cut` when it is what a builder cuts to tune the antenna,
// so that ModelOptions::cut_factor scales it.
struct ShownDimension {
  std::string label;
  double feet = 0;
  bool cut = false;
};

// Pieces a builder cuts to one length: as many as `count`, each `share` of the dimension
// `label` (a centre-fed element is cut as two halves of half its length), and what they are
// ("halves of the driven element"; "radiator C" where there is one).
struct CutPiece {
  std::string label;
  int count = 0;
  double share = 1;
  std::string what;
};

// What a builder cuts to tune a design ("the driven loop") and the dimensions its screen shows;
// `high_impedance` for a design fed at a parallel resonance, where the resistance peaks (the
// bobtail), rather than at a series one; the pieces of what is cut, as the builder cuts them.
struct CutDimensions {
  std::string what;
  std::vector<ShownDimension> dimensions;
  bool high_impedance = false;
  std::vector<CutPiece> pieces = {};
};

// A design as a NEC-2 model, with what a reading of the engine's results needs to know of it.
struct DesignModel {
  std::string name;
  std::vector<EnteredValue> values;
  nec::Model model;
  // The impedance the feed is meant to be matched to, for the SWR: the one the design's notes
  // name, otherwise 50 ohm coaxial cable.
  double reference_ohm = 50;
  // Whether the design has a front (toward +x) and a back; otherwise it radiates both ways alike
  // or all round.
  bool directional = false;
  // The wire a builder cuts to tune the antenna, in metres of wire all told (on a beam the fed
  // element, on the quad the driven loop, on the loaded vertical the radiator): what
  // ModelOptions::cut_factor scales. 0 where the design is not tuned to resonance by a length.
  double cut_length_m = 0;
  // What is cut, and the dimensions; empty where the design is not tuned by a length.
  CutDimensions cut = {};
};

// Wires of one radius, segmented for one wavelength, added to a model in turn.
struct WireMaker {
  nec::Model& model;
  double wavelength_m;
  double radius_m;
  double segments_per_wavelength = nec::kSegmentsPerWavelength;
  // Adds the wire and returns its tag.
  int operator()(nec::Point from, nec::Point to, bool centre_fed = false) const;
  // Adds a wire whose segments shrink toward `ends` (see nec::WireEnds) and returns its tag.
  int Tapered(nec::Point from, nec::Point to, nec::WireEnds ends, bool centre_fed = false) const;
  // Adds a wire from the end of the last one to `to` under its tag, and returns the tag.
  int Continue(nec::Point to, nec::WireEnds ends) const;
  // The segment at the middle of a centre-fed wire.
  int Centre(int tag) const;
};

// The usual run at `frequency_mhz`: the sweep around it, then the whole pattern.
void AddUsualRun(nec::Model& model, double frequency_mhz);

nec::Ground GroundOr(const ModelOptions& options, nec::GroundKind design_default);
double HeightOr(const ModelOptions& options, double design_default_m);
// The user's wire, or the design's own gauge ("#12") and radius.
WireSize WireOr(const ModelOptions& options, std::string_view gauge, double radius_m);

// Comment texts of a deck, in the forms its screen writes: Dimension("A = ", 44.35) is
// "A = 44.35 ft  <13.52 m>"; Metres(10.5634) is "10.56 m" and Millimetres(0.07622) "76.2 mm".
std::string Dimension(std::string_view label, double feet);
std::string Metres(double metres);
std::string Millimetres(double metres);
// The wavelength as the frequency block shows it: "lambda = 21.127 m".
std::string WavelengthComment(double wavelength_m);
// A remark of the model (nec::Model::remarks) and its comment in the deck.
void AddRemark(nec::Model& model, std::string remark);
// The remark on a modelled line: AddLineRemark(model, "Phasing line C", 200) adds "Phasing line
// C: 200 ohm, velocity factor 1 (air-spaced)".
void AddLineRemark(nec::Model& model, std::string_view what, double ohm);

// The comments every model ends with: the wire and its segments, the height and what it is the
// height of, and the ground.
void AddWireAndGroundComments(nec::Model& model, std::string_view gauge, double radius_m,
                              std::string_view height_of, double height_m,
                              double segments_per_wavelength = nec::kSegmentsPerWavelength);

}  // namespace antennas
