#include "shell/engine_settings.h"

#include "engine/engine_choice.h"
#include "engine/process.h"

namespace shell {

std::variant<engine::EngineSettings, Refusal> EngineSettingsFor(const CommandOptions& options,
                                                                Command command) {
  engine::EngineChoice choice =
      engine::ChooseEngine(options.engine, command == Command::kModel ? "--model" : "--trim");
  if (!choice.program) return Refusal{std::move(choice.refusal)};
  engine::EngineSettings settings;
  settings.program = std::move(*choice.program);
  settings.search_path = engine::PathVariable();
  settings.processes = engine::ProcessorCount();
  settings.show_progress = engine::ErrorStreamIsTerminal();
  settings.show_cost = true;
  // Taken once, as the command starts, for every stage of its runs.
  settings.free_memory_bytes = engine::FreeMemoryBytes();
  return settings;
}

}  // namespace shell
