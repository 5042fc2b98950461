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
  return settings;
}

}  // namespace shell
