#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "antennas/design_model.h"
#include "shell/options.h"

namespace shell {

// The design model that ENTRY VALUE... asks for, with `options`. ENTRY is a main menu number of a
// design with dimensions and the values are what its screen asks for, in its order; each passes
// the screen's checks in the screen's order, and a refused one gives the screen's message without
// its leading blanks: "9 14 10" is refused with "Entry error!  Must be > 14.00". A height that
// puts a wire below ground is refused, and so is free space for a design fed against ground. The
// refusals name `command` where they name one.
std::variant<antennas::DesignModel, Refusal> DesignModelFromValues(
    Command command, std::span<const std::string_view> values,
    const antennas::ModelOptions& options);

// Why --trim does not apply to the design ENTRY VALUE... names with `options` (its resonance is
// not the aim, or a design fed against ground stands on a bare rod, --radials 0), or nullopt:
// also when ENTRY names no design, which DesignModelFromValues refuses.
std::optional<Refusal> TrimRefusal(std::span<const std::string_view> values,
                                   const antennas::ModelOptions& options);

// Whether the design of main menu entry `entry` is fed against ground, and so takes --radials.
bool EntryFedAgainstGround(int entry);

// The design model of the arguments after --nec: ENTRY VALUE... with the options of --nec
// anywhere among them.
std::variant<antennas::DesignModel, Refusal> DesignModelFromArguments(
    std::span<const char* const> arguments);

}  // namespace shell
