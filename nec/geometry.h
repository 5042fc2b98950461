#pragma once

#include "nec/model.h"

namespace nec {

// Copper wire of the American gauges the designs name, by radius: #12 is 0.0808 in across and
// #14 is 0.0641 in.
inline constexpr double kWire12RadiusM = 0.0404 * 0.0254;
inline constexpr double kWire14RadiusM = 0.03205 * 0.0254;

// The diameter of American wire gauge `gauge` in metres: 0.005 in x 92^((36 - n) / 39), so that
// #36 is 0.005 in and #0000 (n = -3) is 0.46 in; #12 is 0.08081 in, 2.053 mm.
double AwgDiameterM(int gauge);

// The segments of a wire: about 50 to the wavelength, which moves a resonance by well under a
// per cent against twice as many.
inline constexpr double kSegmentsPerWavelength = 50;
// More than any engine could solve; a wire is never cut finer, so the count stays an int.
inline constexpr int kMostSegments = 100000;

// At a tapered end of a wire each segment is this many times as long as the one before it, from
// the end inward, so that no two neighbours differ by more than that.
inline constexpr double kTaperRatio = 2;

// The shortest segment wanted at each end of a wire: where it meets a piece far shorter than its
// own segments (a gap, a jumper, the spacing of a line), its segments shrink toward that piece's
// length. 0 leaves that end as it is.
struct WireEnds {
  double from_m = 0;
  double to_m = 0;
};

// A wire that only joins or feeds others (a feed point between lines, a feed from the ground, a
// terminating resistor): a hundredth of a wavelength, half a segment, so that its one segment
// is not far shorter than its neighbours.
double ShortWireMetres(double wavelength_m);

// How many segments a wire of `length_m` gets at `wavelength_m`: at least one, and an odd count
// when `centre_fed`, so that one segment sits at its middle. A half wave gets 25; so does a
// centre-fed wire of 0.48 wavelength, whose 24 become 25.
int SegmentCount(double length_m, double wavelength_m, bool centre_fed);

// The taper from a shortest segment up to segments of `segment_m`: segments of `shortest_m`,
// `ratio` times that (twice, as the models take it), and so on while they are shorter than
// `segment_m`, so that a segment of `segment_m` may follow the last. TaperToward(0.05, 0.42) is
// 4 segments over 0.75 m (5, 10, 20 and 40 cm); a shortest segment of 0 or at least `segment_m`
// gives none.
Taper TaperToward(double shortest_m, double segment_m, double ratio = kTaperRatio);

// The segments of a wire of `length_m` at `wavelength_m`, `per_wavelength` to the wavelength
// between tapers toward `ends`: SegmentCount's count, an odd one between equal tapers when
// `centre_fed`. A stretch between the tapers shorter than their longest segment gives that
// segment back to the stretch (a wire shorter than its shortest end is one segment), and its
// segments are never more than twice as long as the tapers' last ones.
Wire Segmented(Point from, Point to, double wavelength_m, double radius_m, bool centre_fed,
               WireEnds ends, double per_wavelength = kSegmentsPerWavelength);

// The middle segment of a wire with an odd count between equal tapers.
int CentreSegment(const Wire& wire);

// The tag of the last wire of `model`, and the first wire that carries `tag`.
int LastTag(const Model& model);
const Wire& WireOfTag(const Model& model, int tag);

double Length(const Wire& wire);
// The length of all the model's wires together.
double TotalLength(const Model& model);

// A segment shorter than this many times its wire's radius breaks the engine's thin-wire
// approximation, which takes the current to flow along the wire's axis; from 8 radii on its
// error stays within about 1 %.
inline constexpr double kLeastSegmentRadii = 8;
// The shortest segment of the wires of radius `radius_m`; 0 where there is none.
double ShortestSegmentM(const Model& model, double radius_m);

// Appends a straight wire to `model`, segmented for `wavelength_m` as Segmented does, and
// returns its tag.
int AddWire(Model& model, Point from, Point to, double wavelength_m, double radius_m,
            bool centre_fed = false, WireEnds ends = {},
            double per_wavelength = kSegmentsPerWavelength);
// Appends a wire from the end of the last one on to `to`, under the same tag, and returns it.
int ContinueWire(Model& model, Point to, double wavelength_m, WireEnds ends = {},
                 double per_wavelength = kSegmentsPerWavelength);

// The usual run of a design: the feed impedance from 0.8 to 1.2 times `frequency_mhz` in steps of
// a hundredth of it, and a pattern at `frequency_mhz` every 2 degrees from the zenith (down to the
// horizon over a ground, to the nadir in free space) and every 5 degrees around.
Sweep SweepAround(double frequency_mhz);
Pattern WholePattern(double frequency_mhz, GroundKind ground);

// Whether every number of the model is finite.
bool AllFinite(const Model& model);
// Whether no wire reaches below z = 0 and none lies in it.
bool AboveGround(const Model& model);
// Whether no two wires lie on each other: the engine takes such a model without a word and gives
// nonsense. Two wires coincide when each end of one is within a millionth of the shorter one's
// length of an end of the other.
bool WiresApart(const Model& model);
// Whether a wire ends at z = 0: it is fed against the ground or joined to it.
bool TouchesGround(const Model& model);

}  // namespace nec
