#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/engine.h"
#include "engine/process.h"

namespace engine {

namespace {

constexpr int kInterruptKeys = 2;  // as SIGINT: Ctrl-C and Ctrl-Break end with 130
constexpr int kHangUp = 1;         // as SIGHUP: a closed console ends with 129
constexpr DWORD kTickMs = 100;
constexpr DWORD kCloseGraceMs = 4000;

// The handler runs on a thread of its own: it only notes the event, and after a close, which
// ends the process as soon as it returns, gives the main thread the time to clean up first.
std::atomic<int> g_interrupt{0};
HANDLE g_interrupt_event = nullptr;
HANDLE g_cleaned_event = nullptr;

BOOL WINAPI HoldControlEvent(DWORD event) {
  const bool keys = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  int none = 0;
  g_interrupt.compare_exchange_strong(none, keys ? kInterruptKeys : kHangUp);
  SetEvent(g_interrupt_event);
  if (!keys) WaitForSingleObject(g_cleaned_event, kCloseGraceMs);
  return TRUE;
}

std::wstring Wide(const std::string& text) { return std::filesystem::path(text).wstring(); }

// One argument as the C runtime of the program started will split it back out.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

std::string LastError() { return std::system_category().message(static_cast<int>(GetLastError())); }

// The processes started so far, in a job that ends them all should this program end first;
// whatever still runs when this goes is ended and waited for.
class Children {
 public:
  Children() : job_(CreateJobObjectW(nullptr, nullptr)) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job_ != nullptr) {
      SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }
  }
  ~Children() {
    EndAll();
    for (const HANDLE process : processes_) CloseHandle(process);
    if (job_ != nullptr) CloseHandle(job_);
  }
  Children(const Children&) = delete;
  Children& operator=(const Children&) = delete;

  bool Start(const std::filesystem::path& program, const ProcessJob& job, std::string& failure);

  // The handles of those still running, for a wait.
  std::vector<HANDLE> Running() const {
    std::vector<HANDLE> running;
    for (std::size_t i = 0; i < processes_.size(); ++i) {
      if (!ended_[i]) running.push_back(processes_[i]);
    }
    return running;
  }

  void Collect() {
    for (std::size_t i = 0; i < processes_.size(); ++i) {
      if (!ended_[i] && WaitForSingleObject(processes_[i], 0) == WAIT_OBJECT_0) Record(i);
    }
  }

  void EndAll() {
    for (std::size_t i = 0; i < processes_.size(); ++i) {
      if (ended_[i]) continue;
      TerminateProcess(processes_[i], 1);
      WaitForSingleObject(processes_[i], INFINITE);
      Record(i);
    }
  }

  std::vector<ProcessEnd> Ends() const { return ends_; }

 private:
  void Record(std::size_t i) {
    DWORD code = 0;
    GetExitCodeProcess(processes_[i], &code);
    ended_[i] = true;
    // An exit code 0xCnnnnnnn is the system's for an exception that ended the process; nec2c's
    // own exit(-1) on a bad card is 0xFFFFFFFF.
    ends_[i].exited = (code & 0xF0000000) != 0xC0000000;
    ends_[i].code = static_cast<long>(code);
    if (!ends_[i].exited) {
      char how[48];
      std::snprintf(how, sizeof how, "ended by exception 0x%08lX",
                    static_cast<unsigned long>(code));
      ends_[i].how = how;
    }
  }

  HANDLE job_;
  std::vector<HANDLE> processes_;
  std::vector<bool> ended_;
  std::vector<ProcessEnd> ends_;
};

bool Children::Start(const std::filesystem::path& program, const ProcessJob& job,
                     std::string& failure) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE log =
      CreateFileW((job.folder / job.log).wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                  &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  const HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inherited, OPEN_EXISTING, 0, nullptr);
  std::wstring command = Quoted(program.wstring());
  for (const std::string& argument : job.arguments) command += L" " + Quoted(Wide(argument));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nothing;
  startup.hStdOutput = log;
  startup.hStdError = log;
  PROCESS_INFORMATION started{};
  const bool ok =
      log != INVALID_HANDLE_VALUE && nothing != INVALID_HANDLE_VALUE &&
      CreateProcessW(program.wstring().c_str(), command.data(), nullptr, nullptr, TRUE,
                     CREATE_SUSPENDED, nullptr, job.folder.wstring().c_str(), &startup, &started);
  if (!ok) failure = "cannot run " + program.string() + ": " + LastError();
  if (log != INVALID_HANDLE_VALUE) CloseHandle(log);
  if (nothing != INVALID_HANDLE_VALUE) CloseHandle(nothing);
  if (!ok) return false;
  if (job_ != nullptr) AssignProcessToJobObject(job_, started.hProcess);
  ResumeThread(started.hThread);
  CloseHandle(started.hThread);
  processes_.push_back(started.hProcess);
  ended_.push_back(false);
  ends_.emplace_back();
  return true;
}

}  // namespace

struct InterruptHold::State {
  int taken = 0;
};

InterruptHold::InterruptHold() : state_(new State) {
  if (g_interrupt_event == nullptr) {
    g_interrupt_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_cleaned_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  }
  g_interrupt = 0;
  ResetEvent(g_interrupt_event);
  ResetEvent(g_cleaned_event);
  SetConsoleCtrlHandler(HoldControlEvent, TRUE);
}

InterruptHold::~InterruptHold() {
  SetEvent(g_cleaned_event);
  SetConsoleCtrlHandler(HoldControlEvent, FALSE);
  delete state_;
}

int InterruptHold::Take() {
  if (state_->taken == 0) state_->taken = g_interrupt;
  return state_->taken;
}

void TakeQuit() {}

void EndByInterrupt(int signal_number) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(128 + signal_number);
}

std::optional<std::filesystem::path> FindProgram(std::string_view name,
                                                 std::string_view search_path) {
  const std::string file = std::string(name) + ".exe";
  std::size_t start = 0;
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(';', start);
    if (end == std::string_view::npos) end = search_path.size();
    std::string folder(search_path.substr(start, end - start));
    if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"') {
      folder = folder.substr(1, folder.size() - 2);
    }
    if (!folder.empty()) {
      const std::filesystem::path candidate = std::filesystem::path(Wide(folder)) / file;
      std::error_code error;
      if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> RunnableProgram(std::string_view name,
                                                     std::string_view search_path) {
  const std::string text(name);
  if (text.find_first_of("/\\:") == std::string::npos) {
    const bool exe = text.size() > 4 && text.compare(text.size() - 4, 4, ".exe") == 0;
    return FindProgram(exe ? std::string_view(text).substr(0, text.size() - 4) : name, search_path);
  }
  std::error_code error;
  std::filesystem::path file(Wide(text));
  if (std::filesystem::is_regular_file(file, error)) return file;
  if (!file.has_extension()) {
    file += L".exe";
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> OwnEngine() {
  std::wstring self(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
  if (length == 0 || length >= self.size()) return std::nullopt;
  self.resize(length);
  const std::filesystem::path engine =
      std::filesystem::path(self).parent_path() / (std::string(kOwnEngineProgram) + ".exe");
  std::error_code error;
  if (std::filesystem::is_regular_file(engine, error)) return engine;
  return std::nullopt;
}

std::string PathVariable() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "";
}

int ProcessorCount() {
  const DWORD count = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
  return count > 0 ? static_cast<int>(count) : 1;
}

bool ErrorStreamIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

std::optional<double> FreeMemoryBytes() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (GlobalMemoryStatusEx(&status) == 0) return std::nullopt;
  return static_cast<double>(status.ullAvailPhys);
}

PrivateDirectory::PrivateDirectory() {
  wchar_t base[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, base);
  if (length == 0 || length > MAX_PATH) {
    error_ = "cannot find the folder for temporary files: " + LastError();
    return;
  }
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    const std::filesystem::path candidate =
        std::filesystem::path(base) / ("zefna-" + std::to_string(GetCurrentProcessId()) + "-" +
                                       std::to_string(GetTickCount() + attempt));
    if (CreateDirectoryW(candidate.wstring().c_str(), nullptr)) {
      path_ = candidate;
      return;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  const std::string why = LastError();
  error_ =
      "cannot make a temporary directory in " + std::filesystem::path(base).string() + ": " + why;
}

PrivateDirectory::~PrivateDirectory() {
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

ProcessesResult RunProcesses(const std::filesystem::path& program,
                             const std::vector<ProcessJob>& jobs, int at_once, InterruptHold& hold,
                             const std::function<void()>& tick) {
  ProcessesResult result;
  Children children;
  const std::size_t most = static_cast<std::size_t>(std::max(at_once, 1));
  std::size_t next = 0;
  for (;;) {
    children.Collect();
    if ((result.interrupt = hold.Take()) != 0) return result;
    // The next jobs in order take the places of those that ended.
    for (std::size_t running = children.Running().size(); running < most && next < jobs.size();
         ++running, ++next) {
      if (!children.Start(program, jobs[next], result.failure)) return result;
    }
    std::vector<HANDLE> waits = children.Running();
    if (waits.empty()) break;
    // At most 63 processes and the interrupt: the most one wait can watch is 64.
    if (waits.size() > MAXIMUM_WAIT_OBJECTS - 1) waits.resize(MAXIMUM_WAIT_OBJECTS - 1);
    waits.push_back(g_interrupt_event);
    WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, kTickMs);
    tick();
  }
  result.interrupt = hold.Take();
  result.ends = children.Ends();
  return result;
}

}  // namespace engine
