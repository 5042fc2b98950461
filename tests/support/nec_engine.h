#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "nec/output.h"

namespace testing_support {

// Whether nec2c can be started: an executable of that name on the PATH.
bool EngineInstalled();

// Runs nec2c on each deck, all at once, each in a directory of its own, and reads what it wrote.
// A run that cannot be started, or ends with a status other than 0, gives the reader's error (the
// engine writes its complaint into its output file) or a sentence of its own.
std::vector<nec::ReadResult> RunEngine(const std::vector<std::string>& decks);

}  // namespace testing_support

// Skips the test when nec2c is not installed, with a note on how to get it; in continuous
// integration (CI set) it must be there, so there the test fails instead.
#define SKIP_WITHOUT_ENGINE()                                                              \
  do {                                                                                     \
    if (!testing_support::EngineInstalled()) {                                             \
      const char* ci = std::getenv("CI");                                                  \
      if (ci != nullptr && *ci != '\0') {                                                  \
        GTEST_FAIL() << "nec2c is missing, and CI is set: it must be installed there";     \
      }                                                                                    \
      GTEST_SKIP() << "nec2c is not installed (apt install nec2c): the engine's runs are " \
                      "not checked";                                                       \
    }                                                                                      \
  } while (false)
