#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "tests/support/engine_support.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

constexpr int kRuns = 3;

std::vector<std::string> WaitingDecks(const std::filesystem::path& markers) {
  return std::vector<std::string>(kRuns, "CM stand-in wait " + markers.string() + "\nCE\nEN\n");
}

// The stand-ins once all of them have started, waited for with a generous bound; fewer when they
// did not all start in time.
std::vector<testing_support::StandInMarker> StartedStandIns(const std::filesystem::path& markers) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::vector<testing_support::StandInMarker> started;
  while (std::chrono::steady_clock::now() < deadline) {
    started = testing_support::StandInMarkers(markers);
    if (static_cast<int>(started.size()) == kRuns) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return started;
}

// Each run went in the private folder under the temporary folder, not where the program was
// started: a long temporary folder then never lengthens the names it is given.
void ExpectRunInPrivateFolder(const std::vector<testing_support::StandInMarker>& started,
                              const std::filesystem::path& temporary) {
  for (const testing_support::StandInMarker& marker : started) {
    EXPECT_EQ(marker.folder.parent_path().filename(), temporary.filename()) << marker.folder;
    EXPECT_EQ(marker.folder.filename().string().rfind("zefna-", 0), 0U) << marker.folder;
  }
}

bool Running(long id) {
#ifdef _WIN32
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return false;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
#else
  return kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH;
#endif
}

void EndLeftOvers(const std::vector<testing_support::StandInMarker>& started) {
  for (const testing_support::StandInMarker& marker : started) {
    const long id = marker.id;
    if (!Running(id)) continue;
    ADD_FAILURE() << "stand-in " << id << " was left running";
#ifdef _WIN32
    const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(id));
    if (process != nullptr) TerminateProcess(process, 1), CloseHandle(process);
#else
    kill(static_cast<pid_t>(id), SIGKILL);
#endif
  }
}

#ifndef _WIN32

// The runner blocks the signals it holds for the whole process, so it runs in a child of its own,
// as the program would, and the signal goes to it alone: it has to end its runs itself. Each run
// is started without core dumps, so that a Ctrl-\ that reaches them too leaves none.
TEST(RunDecks, AnInterruptEndsEveryRunAndRemovesTheTemporaryFiles) {
  struct Case {
    int signal_number;
    int want_status;
  };
  constexpr Case kCases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}, {SIGQUIT, 131}};
  engine::EngineSettings settings;
  settings.search_path = testing_support::StandInFolder().string();
  settings.processes = kRuns;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.signal_number);
    const std::filesystem::path markers = testing_support::NewFolder("zefna-interrupt-markers");
    const testing_support::TemporaryFolder temporary("zefna-interrupt-tmp");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Core dumps as large as the system allows, so that a run would leave one.
      rlimit core{};
      getrlimit(RLIMIT_CORE, &core);
      core.rlim_cur = core.rlim_max;
      setrlimit(RLIMIT_CORE, &core);
      const engine::EngineRun run = engine::RunDecks(WaitingDecks(markers), kRuns, settings);
      _exit(run.kind == engine::EngineRun::Kind::kInterrupted ? 128 + run.signal_number : 1);
    }
    const std::vector<testing_support::StandInMarker> started = StartedStandIns(markers);
    EXPECT_EQ(static_cast<int>(started.size()), kRuns);
    kill(child, c.signal_number);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.want_status) << status;
    EndLeftOvers(started);
    EXPECT_TRUE(temporary.Empty());
    ExpectRunInPrivateFolder(started, temporary.Path());
    for (const testing_support::StandInMarker& marker : started) {
      EXPECT_EQ(marker.core_limit, "0");
    }
  }
}

#else

// Ctrl-C goes to every process on the console: to the stand-ins, which it ends, and to this one,
// where the runner holds it and cleans up.
TEST(RunDecks, AnInterruptEndsEveryRunAndRemovesTheTemporaryFiles) {
  engine::EngineSettings settings;
  settings.search_path = testing_support::StandInFolder().string();
  settings.processes = kRuns;
  const std::filesystem::path markers = testing_support::NewFolder("zefna-interrupt-markers");
  const testing_support::TemporaryFolder temporary("zefna-interrupt-tmp");
  std::vector<testing_support::StandInMarker> started;
  std::thread interrupter([&] {
    started = StartedStandIns(markers);
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  });
  const engine::EngineRun run = engine::RunDecks(WaitingDecks(markers), kRuns, settings);
  interrupter.join();
  EXPECT_EQ(static_cast<int>(started.size()), kRuns);
  EXPECT_EQ(run.kind, engine::EngineRun::Kind::kInterrupted);
  EXPECT_EQ(run.signal_number, 2);
  EndLeftOvers(started);
  EXPECT_TRUE(temporary.Empty());
  ExpectRunInPrivateFolder(started, temporary.Path());
}

#endif

}  // namespace
