#pragma once

#include <variant>

#include "engine/engine.h"
#include "shell/options.h"

namespace shell {

// How a command runs the engine: the one --engine, ZEFNA_NEC2C or the installation names, all the
// processors, progress where standard error is a terminal, what each stage will cost said before
// it starts, and the memory free now, which the runs at once keep within half of; or why it
// cannot run one
// ("--model needs its engine zefna-nec2c, ...").
std::variant<engine::EngineSettings, Refusal> EngineSettingsFor(const CommandOptions& options,
                                                                Command command);

}  // namespace shell
