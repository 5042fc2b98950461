#include "engine/engine_choice.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/process.h"

namespace engine {

namespace {

EngineChoice Named(std::string_view name, std::string_view by) {
  if (std::optional<FileName> program = RunnableProgram(name, PathVariable())) {
    return {std::move(program), ""};
  }
  std::string refusal(by);
  refusal.append(" names no program that can be run: \"").append(name).append("\"");
  return {std::nullopt, std::move(refusal)};
}

}  // namespace

EngineChoice ChooseEngine(std::string_view asked, std::string_view command) {
  if (!asked.empty()) return Named(asked, "--engine");
  const char* variable = std::getenv("ZEFNA_NEC2C");
  if (variable != nullptr && *variable != '\0') return Named(variable, "ZEFNA_NEC2C");
  if (std::optional<FileName> own = OwnEngine()) return {std::move(own), ""};
  if (std::optional<FileName> stock = FindProgram(kEngineProgram, PathVariable())) {
    return {std::move(stock), ""};
  }
  std::string refusal(command);
  refusal.append(" needs its engine ")
      .append(kOwnEngineProgram)
      .append(", installed with zefna, or nec2c (Debian package nec2c)");
  return {std::nullopt, std::move(refusal)};
}

}  // namespace engine
