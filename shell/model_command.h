#pragma once

#include <span>
#include <string>
#include <vector>

#include "antennas/design_model.h"

namespace shell {

// `zefna --model ENTRY VALUE... [--ground G] [--height METRES] [--z0 OHMS] [--svg FILE]`, the
// arguments after --model: builds the design's model as --nec does (with its checks and
// refusals, status 2), runs it through nec2c with the sweep shared over one run per processor,
// and writes the heading, the summary and the patterns on standard output (the patterns also as
// an SVG drawing to FILE). Returns the status: 0; 1 when nec2c failed or wrote nothing usable,
// or a file could not be written; 2 for a refusal or a missing nec2c. A Ctrl-C, SIGTERM, SIGHUP
// or Ctrl-\ ends every nec2c, removes their files and clears the progress line, and then, in
// place of a return, ends the program as the signal does (Ctrl-\: status 131, no core dump).
int RunModelCommand(std::span<const char* const> arguments);

// The heading's lines: the design and "NEC-2 model by nec2c", the values entered, the ground
// ("Average ground: relative permittivity 13, conductivity 0.005 S/m") and the height ("Height:
// the legs at 20.41 m").
std::vector<std::string> ModelHeading(const antennas::DesignModel& design);

}  // namespace shell
