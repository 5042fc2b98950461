#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/files.h"

namespace engine {

// The engine a command runs, or why there is none: one line, without the program's name before
// it ("--engine names no program that can be run: \"/opt/nec\"").
struct EngineChoice {
  std::optional<FileName> program;
  std::string refusal;
};

// `asked` is what --engine names (empty when it is not given), else the environment's
// ZEFNA_NEC2C: a path, or a name looked for on the search path; else the engine installed with
// this program; else a nec2c on the search path, whose Sommerfeld-ground figures may be wrong.
// `command` ("--model", "--trim") names what needs it in the refusal when there is none.
EngineChoice ChooseEngine(std::string_view asked, std::string_view command);

}  // namespace engine
