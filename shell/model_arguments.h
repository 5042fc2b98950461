#pragma once

#include <span>
#include <string>
#include <variant>

#include "antennas/design_model.h"

namespace shell {

// Why the command line names no model: one line, without the program's name before it.
struct Refusal {
  std::string message;
};

// The design model that ENTRY VALUE... [--ground free|perfect|average] [--height METRES] asks
// for (the arguments after --nec). ENTRY is a main menu number of a design with dimensions and
// the values are what its screen asks for, in its order; each passes the screen's checks in the
// screen's order, and a refused one gives the screen's message without its leading blanks:
// "9 14 10" is refused with "Entry error!  Must be > 14.00". The options may stand anywhere after
// ENTRY; a height that puts a wire below ground is refused, and so is free space for a design fed
// against ground.
std::variant<antennas::DesignModel, Refusal> DesignModelFromArguments(
    std::span<const char* const> arguments);

}  // namespace shell
