#include "nec/model_run.h"

#include <string>
#include <vector>

#include "nec/deck.h"
#include "nec/split.h"

namespace nec {

EngineRun RunModel(const Model& model, const EngineSettings& settings) {
  const std::vector<Model> runs = SplitRun(model, settings.processes);
  std::vector<std::string> decks;
  decks.reserve(runs.size());
  for (const Model& run : runs) decks.push_back(Deck(run));
  EngineRun run = RunDecks(decks, FrequencyCount(model), settings);
  if (run.kind != EngineRun::Kind::kDone) return run;
  ReadResult joined = JoinRuns(runs, run.outputs);
  if (!joined.output) {
    run.kind = EngineRun::Kind::kFailed;
    run.message = std::string(kEngineProgram) + ": " + joined.error;
    run.outputs.clear();
    return run;
  }
  run.outputs = {std::move(*joined.output)};
  return run;
}

}  // namespace nec
