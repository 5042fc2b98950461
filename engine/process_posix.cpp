#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/posix_signals.h"
#include "engine/engine.h"
#include "engine/process.h"

namespace engine {

namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void NoteChild(int /*signal_number*/) {}

void Quit(int /*signal_number*/) { _exit(128 + SIGQUIT); }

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

// Puts `file` on descriptor `target`; the descriptor it had is closed.
bool MoveTo(int file, int target) {
  if (file < 0) return false;
  if (file == target) return true;
  const bool moved = dup2(file, target) == target;
  close(file);
  return moved;
}

// The child's side of Spawn, between fork and exec: only calls that are safe in a signal
// handler, on what was made before the fork. Any failure is written to `report` as its error
// number.
[[noreturn]] void StartChild(const char* program, char* const* argv, const char* folder,
                             const char* log, pid_t parent, int report) {
#ifdef __linux__
  // The parent's death (however it dies, SIGKILL too) ends the run: strictly the death of the
  // thread that forks, which is the program's one thread. A parent that died before this was set
  // is no longer the parent.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);
#else
  (void)parent;
#endif
  // A Ctrl-\ reaches the run too, and a core dump of it is of no use to anyone.
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  if (chdir(folder) == 0 && MoveTo(open("/dev/null", O_RDONLY), STDIN_FILENO) &&
      MoveTo(open(log, O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO) &&
      dup2(STDOUT_FILENO, STDERR_FILENO) == STDERR_FILENO) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(program, argv, environ);
  }
  const int error = errno;
  // Should even this fail, the parent sees the run end with status 127.
  while (write(report, &error, sizeof error) < 0 && errno == EINTR) {
  }
  _exit(127);
}

// Starts one child; returns 0 or the error number. It is forked rather than spawned, since only
// a child of its own can ask to end with its parent; the words it needs are made first.
int Spawn(const FileName& program, const ProcessJob& job, pid_t& pid) {
  std::vector<std::string> words{program};
  words.insert(words.end(), job.arguments.begin(), job.arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The program's own name may be relative to this program's folder, which the child leaves.
  std::string path = program;
  if (!path.empty() && path.front() != '/') {
    char here[PATH_MAX];
    if (getcwd(here, sizeof here) == nullptr) return errno;
    path = InFolder(here, program);
  }
  const std::string& folder = job.folder;
  const std::string& log = job.log;
  // The child says through this pipe why it could not run the program; the pipe closes unread
  // once the program runs. Above 2, so that the child's own 0, 1 and 2 never meet it.
  int ends[2] = {-1, -1};
  if (pipe2(ends, O_CLOEXEC) != 0) return errno;
  for (int& end : ends) {
    const int moved = fcntl(end, F_DUPFD_CLOEXEC, 3);
    close(end);
    end = moved;
  }
  if (ends[0] < 0 || ends[1] < 0) {
    const int error = errno;
    for (const int end : ends) {
      if (end >= 0) close(end);
    }
    return error;
  }
  const pid_t parent = getpid();
  pid = fork();
  if (pid == 0) {
    StartChild(path.c_str(), argv.data(), folder.c_str(), log.c_str(), parent, ends[1]);
  }
  const int fork_error = errno;
  close(ends[1]);
  if (pid < 0) {
    close(ends[0]);
    return fork_error;
  }
  int error = 0;
  ssize_t got = 0;
  while ((got = read(ends[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(ends[0]);
  if (got != static_cast<ssize_t>(sizeof error)) return 0;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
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

void TakeQuit() {
  struct sigaction before {};
  sigaction(SIGQUIT, nullptr, &before);
  if (before.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = Quit;
  sigemptyset(&action.sa_mask);
  sigaction(SIGQUIT, &action, nullptr);
}

void EndByInterrupt(int signal_number) {
  std::fflush(stdout);
  std::fflush(stderr);
  console::EndAsSignalDoes(signal_number);
}

namespace {

// A regular file this user may run.
bool Runnable(const std::string& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(file.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<FileName> FindProgram(std::string_view name, std::string_view search_path) {
  std::size_t start = 0;
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(':', start);
    if (end == std::string_view::npos) end = search_path.size();
    const std::string_view folder = search_path.substr(start, end - start);
    const std::string candidate = InFolder(folder.empty() ? "." : std::string(folder), name);
    if (Runnable(candidate)) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<FileName> RunnableProgram(std::string_view name, std::string_view search_path) {
  if (name.find('/') == std::string_view::npos) return FindProgram(name, search_path);
  const std::string file(name);
  return Runnable(file) ? std::optional<FileName>(file) : std::nullopt;
}

std::optional<FileName> OwnEngine() {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return std::nullopt;
  const std::string program(self, static_cast<std::size_t>(length));
  const std::size_t slash = program.find_last_of('/');
  const std::string folder = slash == 0 ? "/" : program.substr(0, slash);
  const std::string beside = InFolder(folder, kOwnEngineProgram);
  if (Runnable(beside)) return beside;
  const std::string installed =
      InFolder(folder, "../libexec/zefna/" + std::string(kOwnEngineProgram));
  if (Runnable(installed)) return installed;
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

std::optional<double> FreeMemoryBytes() {
  // "MemAvailable:   21034512 kB" in /proc/meminfo, where Linux has it.
  if (std::FILE* file = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    double kilobytes = -1;
    while (std::fgets(line, sizeof line, file) != nullptr) {
      if (std::sscanf(line, "MemAvailable: %lf kB", &kilobytes) == 1) break;
    }
    std::fclose(file);
    if (kilobytes >= 0) return kilobytes * 1024;
  }
#ifdef _SC_AVPHYS_PAGES
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  if (pages > 0 && page_size > 0)
    return static_cast<double>(pages) * static_cast<double>(page_size);
#endif
  return std::nullopt;
}

PrivateDirectory::PrivateDirectory() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = (base != nullptr && *base != '\0') ? base : "/tmp";
  pattern += "/zefna-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    const std::string folder =
        pattern.substr(0, pattern.size() - std::string("/zefna-XXXXXX").size());
    error_ = "cannot make a temporary directory in " + folder +
             (base != nullptr && *base != '\0' ? " (TMPDIR)" : "") + ": " + std::strerror(errno);
    return;
  }
  path_ = pattern;
}

PrivateDirectory::~PrivateDirectory() {
  if (path_.empty()) return;
  // Deepest first, so that each folder is empty by the time it is removed; links are removed, not
  // followed.
  nftw(
      path_.c_str(),
      [](const char* name, const struct stat*, int, FTW*) { return std::remove(name); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

ProcessesResult RunProcesses(const FileName& program, const std::vector<ProcessJob>& jobs,
                             int at_once, InterruptHold& hold, const std::function<void()>& tick) {
  ProcessesResult result;
  const ChildSignal child_signal;
  Children children;
  const int most = std::max(at_once, 1);
  std::size_t next = 0;
  for (;;) {
    int running = children.Collect();
    if ((result.interrupt = hold.Take()) != 0) return result;
    // The next jobs in order take the places of those that ended.
    for (; running < most && next < jobs.size(); ++running, ++next) {
      pid_t pid = 0;
      if (const int error = Spawn(program, jobs[next], pid); error != 0) {
        result.failure = "cannot run " + program + ": " + std::strerror(error);
        return result;
      }
      children.Add(pid);
    }
    if (running == 0) break;
    child_signal.Wait();
    tick();
  }
  result.interrupt = hold.Take();
  result.ends = children.Ends();
  return result;
}

}  // namespace engine
