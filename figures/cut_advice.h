#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "figures/impedance.h"
#include "figures/measured.h"
#include "figures/summary.h"
#include "nec/model.h"

namespace figures {

// How far the further runs scale the part a builder cuts, either way, to see how it moves the
// resonance, where the measurement resonates near the design frequency: 2 %, about as far as a
// built antenna is off.
inline constexpr double kSensitivityStep = 0.02;

// The two factors on the cut part that the further runs try, from `ratio`, the design frequency
// over the measured resonance (the factor that would undo it were the part's resonance to move
// as much as its length): ratio^0.45 and ratio^1.1, so that between them and the model itself
// lie the parts whose resonance moves from 0.9 to 2.2 times as much as their length (a dipole's
// once, a quad's driven loop's about twice); 1 -+ kSensitivityStep where the ratio is within
// half of that of 1, or is not known. A ratio of 1.034 gives 1.0152 and 1.0375.
std::vector<double> SensitivityFactors(std::optional<double> ratio);
// Their sweeps are this share of the design frequency a step, so that a resonance read between
// two points is within a few hundredths of a per cent.
inline constexpr double kSensitivitySweepStep = 0.005;

// The sweep of the further runs: every kSensitivitySweepStep of the design frequency over where
// their resonances can be, from the design frequency to it times (measured / design)^2.5 (a
// part whose resonance moves 2.2 times as much as its length, scaled by SensitivityFactors'
// larger power), and 3 % beyond either, within the model's own sweep from `first_mhz` to
// `last_mhz`. The W2PV measured at 13.731 MHz for 14.2: 12.665 to 14.626 MHz, 29 points.
nec::Sweep SensitivitySweep(double design_mhz, double measured_mhz, double first_mhz,
                            double last_mhz);

// Which way the summary's resonance crosses: true where the reactance rises through 0 as the
// frequency rises (a series resonance), as the sweep's crossing nearest it does; nullopt without
// a resonance.
std::optional<bool> ResonanceRising(const Summary& summary);

// The resonance of a scaled model: of the kind `rising`, nearest `near_mhz`, from its sweep.
std::optional<double> ResonanceOfKind(std::span<const SweepPoint> sweep, bool rising,
                                      double near_mhz);

// A run of the model with its cut part times `factor`, and where it resonated.
struct ScaledResonance {
  double factor = 1;
  double frequency_mhz = 0;
};

// How long the built part is against the model's, from where the built antenna resonates: the
// logarithm of the resonance as a quadratic in the logarithm of the part's factor, through the
// model's own resonance (factor 1) and the scaled runs (a straight line through one), solved for
// the measured resonance. A loop whose resonance moves 2.2 times as much as its length, measured
// 4.5 % high, is 2 % short: 0.98. Nullopt where the scaled runs do not move the resonance.
std::optional<double> BuiltFactor(double model_mhz, std::span<const ScaledResonance> scaled,
                                  double measured_mhz);

// One kind of piece the builder cuts: what they are ("sides of the driven loop A"), how many,
// and how much to add to each (negative: to cut off), in metres.
struct PieceCut {
  std::string part;
  int pieces = 0;
  double each_m = 0;
};

// The advice: the factor on the cut part as built (the inverse of BuiltFactor), and each kind of
// piece with its change, each piece of the model's `piece_m` built `built_factor` times as long.
struct CutAdvice {
  double factor = 1;
  double built_factor = 1;
  std::vector<PieceCut> pieces;
};
struct ModelPiece {
  std::string part;
  int pieces = 0;
  double piece_m = 0;
};
CutAdvice AdviseCut(double built_factor, std::span<const ModelPiece> pieces);

// The measurement as it will be after a cut that moves its resonance to the model's: each
// point's frequency times `model_mhz` over `measured_mhz`, the curve moving with its resonance.
std::vector<SweepPoint> AfterCut(std::span<const SweepPoint> measured, double measured_mhz,
                                 double model_mhz);

}  // namespace figures
