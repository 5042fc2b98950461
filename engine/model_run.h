#pragma once

#include "engine/engine.h"
#include "nec/model.h"

namespace engine {

// Runs `model` with its sweep shared out over `settings.processes` runs of the engine at once,
// and joins what they report: when it is done, `outputs` holds the one output a single run of the
// whole model would have given.
EngineRun RunModel(const nec::Model& model, const EngineSettings& settings);

}  // namespace engine
