#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/engine_support.h"
#include "tests/support/session_runner.h"

namespace testing_support {

// The program started with `arguments`, `environment` as its whole environment, nothing on its
// standard input and its standard output and error going to files of their own; in a process
// group of its own when `own_group`, as a shell with job control starts it. `program` is the
// program built here unless a copy of it elsewhere is named.
class StartedCommand {
 public:
  StartedCommand(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, const std::filesystem::path& folder,
                 bool own_group = false, const std::string& program = ZEFNA_BINARY)
      : out_(folder / "stdout"), err_(folder / "stderr") {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv, envp;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (own_group) {
      posix_spawnattr_setpgroup(&attributes, 0);
      posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    }
    if (posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), envp.data()) != 0) {
      pid_ = -1;
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }

  pid_t Pid() const { return pid_; }

  // Waits for it to end: its exit status, or 128 + the signal that ended it.
  int Wait() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::string Out() const { return ReadFile(out_.string()); }
  std::string Err() const { return ReadFile(err_.string()); }

 private:
  std::filesystem::path out_;
  std::filesystem::path err_;
  pid_t pid_ = -1;
};

// The environment a test runs the program in: the search path, the place for its temporary
// files, and the engine it is to run where that is not its own (ZEFNA_NEC2C).
inline std::vector<std::string> CommandEnvironment(const std::string& path,
                                                   const std::filesystem::path& temporary,
                                                   const std::string& engine = "") {
  std::vector<std::string> environment = {"LC_ALL=C", "PATH=" + path,
                                          "TMPDIR=" + temporary.string()};
  if (!engine.empty()) environment.push_back("ZEFNA_NEC2C=" + engine);
  return environment;
}

inline std::string InstalledPath() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "/usr/bin:/bin";
}

// What a run of the program to its end gave.
struct CommandResult {
  int status;
  std::string out, err;
};

// Runs the program to its end in `folder`, with `path` as its search path, `engine` (where one is
// given) as the engine it is told to run, and its temporary files in a folder of their own, which
// must be empty again afterwards: a run removes what it made however it ends.
inline CommandResult RunToEnd(const std::vector<std::string>& arguments,
                              const std::filesystem::path& folder,
                              const std::string& path = InstalledPath(),
                              const std::string& engine = "") {
  const std::filesystem::path temporary = NewFolder(folder.filename().string() + "-tmp");
  StartedCommand command(arguments, CommandEnvironment(path, temporary, engine), folder);
  const int status = command.Wait();
  EXPECT_TRUE(std::filesystem::is_empty(temporary)) << "left in " << temporary;
  return {status, command.Out(), command.Err()};
}

}  // namespace testing_support
