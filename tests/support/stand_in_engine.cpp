// A stand-in for nec2c in the runner's tests, where the real one is not wanted or not at hand (as
// on Windows): "nec2c -i DECK -o OUT" does what the deck's first line asks:
//   CM stand-in copy NAME      writes tests/nec/fixtures/NAME to OUT and exits 0
//   CM stand-in cut NAME       writes the first half of it and exits 0
//   CM stand-in fail NAME      writes it and exits 255, as nec2c does on a bad card
//   CM stand-in say TEXT       writes TEXT to standard error and exits 1
//   CM stand-in crash          ends as a crash does (SIGSEGV; on Windows an access violation)
//   CM stand-in time NAME DIR  writes NAME as copy does a quarter of a second after it started,
//                              then the file DIR/ID, ID its process id, holding the times it
//                              started and ended, in nanoseconds of the system's steady clock
//   CM stand-in wait DIR       writes the file DIR/ID, ID its process id, then waits to be ended;
//                              the file holds ID, the folder it runs in and (but on Windows) its
//                              limit of core dumps in bytes or "unlimited", a line each
// With ZEFNA_STAND_IN_WAIT set to a folder, every deck is taken for "CM stand-in wait" there, so
// that a run of zefna --model waits too.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(ZEFNA_NEC_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

long ProcessId() {
#ifdef _WIN32
  return static_cast<long>(GetCurrentProcessId());
#else
  return static_cast<long>(getpid());
#endif
}

[[noreturn]] void Crash() {
#ifdef _WIN32
  TerminateProcess(GetCurrentProcess(), 0xC0000005);  // how an access violation ends a process
#else
  std::signal(SIGSEGV, SIG_DFL);
  std::raise(SIGSEGV);
#endif
  std::abort();
}

// Writes DIR/ID, whole before it has its name, and waits to be ended.
[[noreturn]] void Wait(const std::string& folder) {
  const std::string name = folder + "/" + std::to_string(ProcessId());
  std::ofstream marker(name + ".part");
  marker << ProcessId() << "\n" << std::filesystem::current_path().string() << "\n";
#ifndef _WIN32
  rlimit core{};
  getrlimit(RLIMIT_CORE, &core);
  if (core.rlim_cur == RLIM_INFINITY) {
    marker << "unlimited\n";
  } else {
    marker << core.rlim_cur << "\n";
  }
#endif
  marker.close();
  std::filesystem::rename(name + ".part", name);
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

std::int64_t Nanoseconds(std::chrono::steady_clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// Writes NAME to `output` after a quarter of a second, then DIR/ID with when it started and ended.
int Timed(const std::string& argument, std::ofstream& output) {
  const auto start = std::chrono::steady_clock::now();
  const std::size_t blank = argument.find(' ');
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  output << Fixture(argument.substr(0, blank));
  output.close();
  const std::string name = argument.substr(blank + 1) + "/" + std::to_string(ProcessId());
  std::ofstream marker(name + ".part");
  marker << Nanoseconds(start) << " " << Nanoseconds(std::chrono::steady_clock::now()) << "\n";
  marker.close();
  std::filesystem::rename(name + ".part", name);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* folder = std::getenv("ZEFNA_STAND_IN_WAIT")) Wait(folder);
  std::string deck, out;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "-i") deck = argv[i + 1];
    if (std::string(argv[i]) == "-o") out = argv[i + 1];
  }
  std::ifstream input(deck);
  std::string cm, stand_in, action, argument;
  input >> cm >> stand_in >> action;
  std::getline(input, argument);
  if (!argument.empty() && argument.front() == ' ') argument.erase(0, 1);
  if (cm != "CM" || stand_in != "stand-in") return 2;
  std::ofstream output(out, std::ios::binary);
  if (action == "copy" || action == "fail") {
    output << Fixture(argument);
    return action == "fail" ? 255 : 0;
  }
  if (action == "cut") {
    const std::string text = Fixture(argument);
    output << text.substr(0, text.size() / 2);
    return 0;
  }
  if (action == "say") {
    std::cerr << argument << std::endl;
    return 1;
  }
  if (action == "time") return Timed(argument, output);
  if (action == "crash") Crash();
  if (action == "wait") Wait(argument);
  return 2;
}
