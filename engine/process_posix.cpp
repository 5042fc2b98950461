#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/process.h"

namespace engine {

namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

void NoteChild(int /*signal_number*/) {}

// The children started so far; whatever still runs when this goes is ended and waited for.
class Children {
 public:
  ~Children() { EndAll(); }

  void Add(pid_t pid) {
    pids_.push_back(pid);
    ends_.emplace_back();
    running_.push_back(true);
  }

  // Collects every child that has ended; returns how many still run.
  int Collect() {
    int still = 0;
    for (std::size_t i = 0; i < pids_.size(); ++i) {
      if (!running_[i]) continue;
      int status = 0;
      if (waitpid(pids_[i], &status, WNOHANG) == pids_[i]) {
        Record(i, status);
      } else {
        ++still;
      }
    }
    return still;
  }

  void EndAll() {
    for (std::size_t i = 0; i < pids_.size(); ++i) {
      if (!running_[i]) continue;
      kill(pids_[i], SIGKILL);
      int status = 0;
      while (waitpid(pids_[i], &status, 0) < 0 && errno == EINTR) {
      }
      Record(i, status);
    }
  }

  const std::vector<ProcessEnd>& Ends() const { return ends_; }

 private:
  void Record(std::size_t i, int status) {
    running_[i] = false;
    ends_[i].exited = WIFEXITED(status);
    ends_[i].code = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
    if (!ends_[i].exited) {
      ends_[i].how = "killed by signal " + std::to_string(ends_[i].code) + " (" +
                     strsignal(static_cast<int>(ends_[i].code)) + ")";
    }
  }

  std::vector<pid_t> pids_;
  std::vector<ProcessEnd> ends_;
  std::vector<bool> running_;
};

// SIGCHLD held and caught for as long as this lives, so that a wait for it can be woken by it.
class ChildSignal {
 public:
  ChildSignal() {
    struct sigaction action {};
    action.sa_handler = NoteChild;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, &previous_action_);
    sigemptyset(&set_);
    sigaddset(&set_, SIGCHLD);
    sigprocmask(SIG_BLOCK, &set_, &previous_mask_);
  }
  ~ChildSignal() {
    sigprocmask(SIG_SETMASK, &previous_mask_, nullptr);
    sigaction(SIGCHLD, &previous_action_, nullptr);
  }
  ChildSignal(const ChildSignal&) = delete;
  ChildSignal& operator=(const ChildSignal&) = delete;

  // Waits up to a tenth of a second for a child to end.
  void Wait() const {
    const timespec tenth{0, 100'000'000};
    sigtimedwait(&set_, nullptr, &tenth);
  }

 private:
  sigset_t set_;
  sigset_t previous_mask_;
  struct sigaction previous_action_ {};
};

// Starts one child; returns 0 or the error number.
int Spawn(const std::filesystem::path& program, const ProcessJob& job, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, job.log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), job.arguments.begin(), job.arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

struct InterruptHold::State {
  sigset_t held;
  sigset_t previous;
  int taken = 0;
};

InterruptHold::InterruptHold() : state_(new State) {
  sigemptyset(&state_->held);
  for (const int signal_number : kInterrupts) {
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    if (current.sa_handler != SIG_IGN) sigaddset(&state_->held, signal_number);
  }
  sigprocmask(SIG_BLOCK, &state_->held, &state_->previous);
}

InterruptHold::~InterruptHold() {
  sigprocmask(SIG_SETMASK, &state_->previous, nullptr);
  delete state_;
}

int InterruptHold::Take() {
  if (state_->taken == 0) {
    const timespec now{0, 0};
    const int signal_number = sigtimedwait(&state_->held, nullptr, &now);
    if (signal_number > 0) state_->taken = signal_number;
  }
  return state_->taken;
}

std::optional<std::filesystem::path> FindProgram(std::string_view name,
                                                 std::string_view search_path) {
  std::size_t start = 0;
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(':', start);
    if (end == std::string_view::npos) end = search_path.size();
    const std::string_view folder = search_path.substr(start, end - start);
    const std::filesystem::path candidate =
        std::filesystem::path(folder.empty() ? "." : std::string(folder)) / std::string(name);
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error) &&
        access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::string PathVariable() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "/usr/bin:/bin";
}

int ProcessorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

bool ErrorStreamIsTerminal() { return isatty(STDERR_FILENO) == 1; }

PrivateDirectory::PrivateDirectory() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = (base != nullptr && *base != '\0') ? base : "/tmp";
  pattern += "/zefna-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot make a temporary directory: " + std::string(std::strerror(errno));
    return;
  }
  path_ = pattern;
}

PrivateDirectory::~PrivateDirectory() {
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

ProcessesResult RunProcesses(const std::filesystem::path& program,
                             const std::vector<ProcessJob>& jobs, InterruptHold& hold,
                             const std::function<void()>& tick) {
  ProcessesResult result;
  const ChildSignal child_signal;
  Children children;
  for (const ProcessJob& job : jobs) {
    pid_t pid = 0;
    if (const int error = Spawn(program, job, pid); error != 0) {
      result.failure = "cannot run " + program.string() + ": " + std::strerror(error);
      return result;
    }
    children.Add(pid);
  }
  while (children.Collect() > 0) {
    if ((result.interrupt = hold.Take()) != 0) return result;
    child_signal.Wait();
    tick();
  }
  result.interrupt = hold.Take();
  result.ends = children.Ends();
  return result;
}

}  // namespace engine
