#include "engine/model_run.h"

#include <string>
#include <vector>

#include "engine/split.h"
#include "nec/deck.h"

namespace engine {

EngineRun RunModel(const nec::Model& model, const EngineSettings& settings) {
  const std::vector<nec::Model> runs = SplitRun(model, settings.processes);
  std::vector<std::string> decks;
  decks.reserve(runs.size());
  for (const nec::Model& run : runs) decks.push_back(nec::Deck(run));
  EngineRun run = RunDecks(decks, FrequencyCount(model), settings);
  if (run.kind != EngineRun::Kind::kDone) return run;
  nec::ReadResult joined = JoinRuns(runs, run.outputs);
  if (!joined.output) {
    run.kind = EngineRun::Kind::kFailed;
    run.message = std::string(kEngineProgram) + ": " + joined.error;
    run.outputs.clear();
    return run;
  }
  run.outputs = {std::move(*joined.output)};
  return run;
}

}  // namespace engine
