#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "nec/output.h"

namespace testing_support {

// Whether the engine built with the program is there to be run.
bool EngineInstalled();

// Runs the engine (the one built with the program unless `program` names another) on each deck,
// all at once, each in a directory of its own, and reads what it wrote. A run that cannot be
// started, or ends with a status other than 0, gives the reader's error (the engine writes its
// complaint into its output file) or a sentence of its own.
std::vector<nec::ReadResult> RunEngine(const std::vector<std::string>& decks,
                                       const std::string& program = ZEFNA_ENGINE);

// What a run of RunEngineText wrote, or, where it ended with a status other than 0 or could not
// start, why (with what it wrote, where it wrote anything).
struct EngineText {
  std::optional<std::string> text;
  std::string error;
};

// Runs the engine as RunEngine does, and gives what each run wrote as it stands, for a reader of
// the test's own.
std::vector<EngineText> RunEngineText(const std::vector<std::string>& decks,
                                      const std::string& program = ZEFNA_ENGINE);

}  // namespace testing_support

// Skips the test when the engine was not built; in continuous integration (CI set) it must be
// there, so there the test fails instead.
#define SKIP_WITHOUT_ENGINE()                                                           \
  do {                                                                                  \
    if (!testing_support::EngineInstalled()) {                                          \
      const char* ci = std::getenv("CI");                                               \
      if (ci != nullptr && *ci != '\0') {                                               \
        GTEST_FAIL() << "the engine is missing, and CI is set: it must be built there"; \
      }                                                                                 \
      GTEST_SKIP() << "the engine " ZEFNA_ENGINE                                        \
                      " was not built: its runs are not "                               \
                      "checked";                                                        \
    }                                                                                   \
  } while (false)
