#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "antennas/design_model.h"
#include "engine/engine.h"
#include "shell/options.h"
#include "shell/trim_command.h"

namespace shell {

// Whether the first value after --model or --nec names a deck's file rather than a design's
// entry: one value that is not a number ("dipole.nec", "-" for standard input; "14.2" is a
// design's entry, and refused as one).
bool NamesDeck(std::span<const std::string_view> values);

// The model of the NEC-2 deck FILE that `values` names, with `options`: read by
// nec::ReadNecDeck; --ground in place of the deck's ground cards, --wire in place of its wires'
// radius where they share one, --sweep or the deck's first FR for the sweep, and the pattern at
// --at or the middle of that sweep (the deck's own RP cards are replaced, and a remark says
// so). The design's name is the file's, `cut` is the source's wire (the wires of the EX card's
// tag), which ModelOptions::cut_factor scales as --trim does. Refused with status 1 when the file
// cannot be read, 2 for a deck that cannot be run
// ("dipole.nec line 7 (GF): ..."), for an option that does not apply to a deck, or without a
// frequency.
std::variant<antennas::DesignModel, Refusal> DeckModel(std::span<const std::string_view> values,
                                                       const antennas::ModelOptions& options);

// The heading of a deck's figures: the file, the first few of its comments, the ground and the
// height, and the model's remarks.
std::vector<std::string> DeckHeading(const antennas::DesignModel& design);

// Trims a deck's model as TrimDesign does a design's: every GW wire of the source's tag is
// scaled about the source, by the factor that makes it resonate at the design frequency.
// Refused (status 2) where the source is not on such a wire: given by its absolute segment, on
// a tag with no GW card of its own or with an arc or a helix, copied by a GM, GR or GX after
// it, at a network's or a line's port, or one of several sources.
TrimOutcome TrimDeck(Command command, const antennas::DesignModel& formula,
                     const engine::EngineSettings& settings);

// `model`, a deck's, with the source's wire scaled by `factor` as TrimDeck scales it, or why it
// cannot be.
std::variant<nec::Model, Refusal> ScaleSource(const nec::Model& model, double factor);

}  // namespace shell
