#include <windows.h>
// psapi.h builds on the types windows.h declares.
#include <psapi.h>

#include <algorithm>
#include <string_view>
#include <thread>

#include "tests/support/session_runner.h"

namespace testing_support {

namespace {

// One argument as the C runtime splits a command line: quoted, with a quote or a run of
// backslashes before one escaped.
std::string Quoted(const std::string& argument) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  quoted += '"';
  return quoted;
}

// The environment block: each "NAME=value" with its terminating zero, and one zero more.
std::string EnvironmentBlock(const std::vector<std::string>& environment) {
  std::string block;
  for (const std::string& variable : environment) {
    block += variable;
    block += '\0';
  }
  if (environment.empty()) block += '\0';
  block += '\0';
  return block;
}

}  // namespace

// Windows has no SIGPIPE: a write to a pipe nobody reads fails, whatever `ignore_sigpipe` asks.
Run RunProgram(const std::string& input, const RunOptions& options) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE child_in = nullptr, to_child = nullptr, from_child = nullptr, child_out = nullptr;
  if (!CreatePipe(&child_in, &to_child, &inherited, 0)) return {};
  if (!CreatePipe(&from_child, &child_out, &inherited, 0)) return {};
  // The child inherits only its own ends.
  SetHandleInformation(to_child, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(from_child, HANDLE_FLAG_INHERIT, 0);

  std::string command_line = Quoted("zefna");
  for (const std::string& argument : options.arguments) {
    command_line += ' ';
    command_line += Quoted(argument);
  }
  std::string block = EnvironmentBlock(options.environment);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = child_in;
  startup.hStdOutput = child_out;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  // Under Wine a busy wineserver now and then fails a start that succeeds a moment later; a
  // start is tried three times before the run counts as not started.
  BOOL started = FALSE;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    if (attempt > 0) Sleep(200);
    started = CreateProcessA(ZEFNA_BINARY, command_line.data(), nullptr, nullptr, TRUE, 0,
                             block.data(), nullptr, &startup, &process);
  }
  CloseHandle(child_in);
  CloseHandle(child_out);
  if (!started) {
    CloseHandle(to_child);
    CloseHandle(from_child);
    return {};
  }

  // Feed the input and drain the output together, so neither side blocks on a full pipe.
  std::thread feeder([&] {
    std::size_t sent = 0;
    while (sent < input.size()) {
      DWORD written = 0;
      const auto size = static_cast<DWORD>(std::min<std::size_t>(input.size() - sent, 1 << 16));
      if (!::WriteFile(to_child, input.data() + sent, size, &written, nullptr)) break;
      sent += written;
    }
    CloseHandle(to_child);
  });
  Run run;
  std::size_t read = 0;
  char buffer[65536];
  DWORD got = 0;
  while (read < options.read_limit) {
    const auto wanted = static_cast<DWORD>(std::min(sizeof buffer, options.read_limit - read));
    if (!::ReadFile(from_child, buffer, wanted, &got, nullptr) || got == 0) break;
    read += got;
    if (options.sink != nullptr) {
      options.sink(std::string_view(buffer, got), options.context);
    } else {
      run.output.append(buffer, got);
    }
  }
  // Closed early, as `| head -c N` does: the program's next write fails.
  CloseHandle(from_child);
  feeder.join();

  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  run.status = static_cast<int>(status);
  PROCESS_MEMORY_COUNTERS memory{};
  run.peak_kib = kNoPeak;
  if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory) &&
      memory.PeakWorkingSetSize > 0) {
    run.peak_kib = static_cast<long>(memory.PeakWorkingSetSize / 1024);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}

}  // namespace testing_support
