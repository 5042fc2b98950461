// The parts of the session runner that are the same on every platform.
#include <fstream>
#include <sstream>

#include "tests/support/session_runner.h"

namespace testing_support {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

Run RunProgram(const std::string& input) { return RunProgram(input, RunOptions{}); }

Run RunProgram(const std::string& input, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment) {
  RunOptions options;
  options.arguments = arguments;
  options.environment = environment;
  return RunProgram(input, options);
}

}  // namespace testing_support
