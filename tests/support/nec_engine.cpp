#include "tests/support/nec_engine.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "tests/support/session_runner.h"

extern char** environ;

namespace testing_support {

namespace {

// A started run: the engine's process and the directory it writes in.
struct Started {
  pid_t pid = -1;
  std::string directory;
  std::string error;
};

Started Start(const std::string& program, const std::string& deck) {
  Started started;
  char directory[] = "/tmp/zefna-nec-XXXXXX";
  if (mkdtemp(directory) == nullptr) {
    started.error = "no temporary directory for the engine";
    return started;
  }
  started.directory = directory;
  const std::string input = started.directory + "/deck.nec";
  const std::string output = started.directory + "/deck.out";
  std::ofstream(input, std::ios::binary) << deck;
  const std::string input_option = "-i" + input;
  const std::string output_option = "-o" + output;
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(input_option.c_str()),
                  const_cast<char*>(output_option.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The engine's progress notes on its standard output are of no use here.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&started.pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
    started.pid = -1;
    started.error = program + " could not be started";
  }
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

// What the run wrote, once it has ended; nullopt, with `error` said, when it failed.
std::optional<std::string> Finish(const Started& started, std::string& error) {
  std::optional<std::string> text;
  if (started.pid < 0) {
    error = started.error;
  } else {
    int status = 0;
    waitpid(started.pid, &status, 0);
    text = ReadFile(started.directory + "/deck.out");
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      error = "nec2c ended with status " + std::to_string(WEXITSTATUS(status));
    }
  }
  if (!started.directory.empty()) std::filesystem::remove_all(started.directory);
  return text;
}

}  // namespace

bool EngineInstalled() { return access(ZEFNA_ENGINE, X_OK) == 0; }

std::vector<nec::ReadResult> RunEngine(const std::vector<std::string>& decks,
                                       const std::string& program) {
  std::vector<nec::ReadResult> results;
  for (const EngineText& run : RunEngineText(decks, program)) {
    nec::ReadResult result;
    if (run.text) result = nec::ReadOutput(*run.text);
    if (!run.error.empty() && (result.output || !run.text)) {
      result.output.reset();
      result.error = run.error;
    }
    results.push_back(std::move(result));
  }
  return results;
}

std::vector<EngineText> RunEngineText(const std::vector<std::string>& decks,
                                      const std::string& program) {
  std::vector<Started> runs;
  for (const std::string& deck : decks) runs.push_back(Start(program, deck));
  std::vector<EngineText> texts;
  for (const Started& run : runs) {
    EngineText text;
    text.text = Finish(run, text.error);
    texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace testing_support
