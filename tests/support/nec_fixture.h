#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "nec/output.h"

namespace testing_support {

// A file of tests/nec/fixtures: a deck (NAME.nec) and what the engine wrote for it (NAME.out),
// kept as it came from a run of nec2c but for one heading, the wire table's, cut to its first
// word. Nothing reads that heading; the decks run again through nec2c give the same figures.
inline std::string NecFixture(const std::string& name) {
  std::ifstream file(std::string(ZEFNA_NEC_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  EXPECT_FALSE(text.str().empty()) << name;
  return text.str();
}

// The engine's output in NAME.out, read; a fixture that cannot be read fails the test.
inline nec::Output NecFixtureOutput(const std::string& name) {
  const nec::ReadResult read = nec::ReadOutput(NecFixture(name + ".out"));
  EXPECT_TRUE(read.output) << name << ": " << read.error;
  return read.output.value_or(nec::Output{});
}

}  // namespace testing_support
