#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/engine_support.h"
#include "tests/support/session_runner.h"

namespace {

using testing_support::NewFolder;
using testing_support::StandInMarker;

using Clock = std::chrono::steady_clock;

// Whether the process `id` still runs: a zombie, waiting for whoever took it over to collect it,
// no longer does.
bool Alive(long id) {
  std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z' &&
         line[close + 2] != 'X';
}

// The processes whose parent is `pid`, from /proc.
std::vector<long> Children(pid_t pid) {
  std::vector<long> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    long parent = 0;
    if (std::sscanf(line.c_str() + close + 2, "%*c %ld", &parent) == 1 && parent == pid) {
      children.push_back(std::stol(name));
    }
  }
  return children;
}

// zefna --model with the waiting stand-in engine as its nec2c: standard error on a terminal of
// its own (so that it shows its progress line), started in `folder` with a process group of its
// own and core dumps as large as the system allows, as a shell with job control starts it.
class WaitingModel {
 public:
  WaitingModel() {
    std::vector<std::string> words = {ZEFNA_BINARY, "--model", "10", "14.2"};
    std::vector<std::string> environment = {
        "LC_ALL=C", "PATH=" + testing_support::StandInFolder().string(),
        "ZEFNA_NEC2C=" + (testing_support::StandInFolder() / "nec2c").string(),
        "TMPDIR=" + temporary_.string(), "ZEFNA_STAND_IN_WAIT=" + markers_.string()};
    std::vector<char*> argv, envp;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    int terminal = -1;
    if (openpty(&master_, &terminal, nullptr, nullptr, nullptr) != 0) return;
    const std::string out = (folder_ / "stdout").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, work_.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, terminal, 2);
    posix_spawn_file_actions_addclose(&actions, master_);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    rlimit before{};
    getrlimit(RLIMIT_CORE, &before);
    rlimit most = before;
    most.rlim_cur = most.rlim_max;
    setrlimit(RLIMIT_CORE, &most);
    if (posix_spawn(&pid_, ZEFNA_BINARY, &actions, &attributes, argv.data(), envp.data()) != 0) {
      pid_ = -1;
    }
    setrlimit(RLIMIT_CORE, &before);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(terminal);
  }
  ~WaitingModel() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    for (const StandInMarker& marker : testing_support::StandInMarkers(markers_)) {
      if (Alive(marker.id)) kill(static_cast<pid_t>(marker.id), SIGKILL);
    }
    if (master_ >= 0) close(master_);
  }
  WaitingModel(const WaitingModel&) = delete;
  WaitingModel& operator=(const WaitingModel&) = delete;

  pid_t Pid() const { return pid_; }

  // Waits until the progress line shows and every run it started has said where it runs; the
  // runs, or none when that did not come within a generous bound.
  std::vector<StandInMarker> WaitForRuns() {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
      Read(10);
      if (shown_.find(" frequencies") == std::string::npos) continue;
      const std::size_t runs = Children(pid_).size();
      std::vector<StandInMarker> started = testing_support::StandInMarkers(markers_);
      if (runs > 0 && started.size() == runs) return started;
    }
    return {};
  }

  // The raw wait status once it has ended, meanwhile reading what its terminal showed to the end.
  int Wait() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    ended_ = true;
    while (Read(100)) {
    }
    return status;
  }

  const std::string& Shown() const { return shown_; }
  std::string Out() const { return testing_support::ReadFile((folder_ / "stdout").string()); }
  const std::filesystem::path& Temporary() const { return temporary_; }
  // The folder it was started in: a core dump would land here.
  const std::filesystem::path& Work() const { return work_; }

 private:
  // Whatever the terminal has shown within `timeout_ms`; false once nothing more can come.
  bool Read(int timeout_ms) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) return false;
    char buffer[4096];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    shown_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  std::filesystem::path folder_ = NewFolder("zefna-model-signals");
  std::filesystem::path work_ = NewFolder("zefna-model-signals-work");
  std::filesystem::path temporary_ = NewFolder("zefna-model-signals-tmp");
  std::filesystem::path markers_ = NewFolder("zefna-model-signals-markers");
  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string shown_;
};

// The blanks that take back the last progress line shown, between carriage returns.
std::string BlanksOverLastLine(const std::string& shown) {
  // Every line of the main sweep's progress, each after its carriage return; the blanks cover
  // the widest of them and the two columns of a "^C" the terminal echoes after it.
  std::size_t widest = 0;
  for (std::size_t at = shown.find("\rmain sweep: "); at != std::string::npos;
       at = shown.find("\rmain sweep: ", at + 1)) {
    const std::size_t end = std::min(shown.find('\r', at + 1), shown.size());
    const std::string line = shown.substr(at + 1, end - at - 1);
    widest = std::max(widest, line.find_last_not_of(' ') + 1);
  }
  if (widest == 0) return "(no progress line)";
  std::string blanks(1, '\r');
  blanks.append(widest + 2, ' ').push_back('\r');
  return blanks;
}

// As a shell sees it: Ctrl-C, SIGTERM and SIGHUP end the program by the signal itself, so that a
// loop of runs stops, but Ctrl-\ with status 131 and no core dump, as on the screens. Before that
// every run is ended, the private folder is gone and the progress line is blanked; the runs went
// in the private folder, without core dumps of their own, so a Ctrl-\ that reaches them leaves
// none in the folder the program was started in.
TEST(ModelCommandSignals, EndEveryRunCleanUpAndEndAsTheSignalDoes) {
  struct Case {
    const char* name;
    int signal_number;
    bool to_group;  // as a terminal's Ctrl-C or Ctrl-\, which reach the runs too
    bool want_signalled;
    int want_status;  // the signal, or the exit status
  };
  constexpr Case kCases[] = {
      {"Ctrl-C", SIGINT, true, true, SIGINT},     {"SIGINT", SIGINT, false, true, SIGINT},
      {"SIGTERM", SIGTERM, false, true, SIGTERM}, {"SIGHUP", SIGHUP, false, true, SIGHUP},
      {"Ctrl-\\", SIGQUIT, true, false, 131},     {"SIGQUIT", SIGQUIT, false, false, 131},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WaitingModel model;
    ASSERT_GT(model.Pid(), 0);
    const std::vector<StandInMarker> runs = model.WaitForRuns();
    ASSERT_FALSE(runs.empty()) << model.Shown();
    kill(c.to_group ? -model.Pid() : model.Pid(), c.signal_number);
    const int status = model.Wait();
    if (c.want_signalled) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.want_status) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.want_status) << status;
    }
    for (const StandInMarker& run : runs) {
      EXPECT_FALSE(Alive(run.id)) << "run " << run.id << " still runs";
      EXPECT_EQ(run.folder.parent_path(), std::filesystem::canonical(model.Temporary()))
          << run.folder;
      EXPECT_EQ(run.core_limit, "0");
    }
    EXPECT_TRUE(std::filesystem::is_empty(model.Temporary()));
    EXPECT_TRUE(std::filesystem::is_empty(model.Work())) << "a core dump?";
    EXPECT_EQ(model.Out(), "");
    const std::string& shown = model.Shown();
    const std::string blanks = BlanksOverLastLine(shown);
    EXPECT_TRUE(shown.size() >= blanks.size() &&
                shown.compare(shown.size() - blanks.size(), blanks.size(), blanks) == 0)
        << shown;
  }
}

#ifdef __linux__
// SIGKILL cannot be caught: the runs end with the program all the same, by the parent-death
// signal. Only the private folder is left, for nothing can remove it.
TEST(ModelCommandSignals, KillingTheProgramEndsEveryRun) {
  WaitingModel model;
  ASSERT_GT(model.Pid(), 0);
  const std::vector<StandInMarker> runs = model.WaitForRuns();
  ASSERT_FALSE(runs.empty()) << model.Shown();
  kill(model.Pid(), SIGKILL);
  const int status = model.Wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  for (const StandInMarker& run : runs) {
    while (Alive(run.id) && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(Alive(run.id)) << "run " << run.id << " still runs";
  }
}
#endif

}  // namespace
