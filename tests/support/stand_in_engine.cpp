// A stand-in for nec2c in the runner's tests, where the real one is not wanted or not at hand (as
// on Windows): "nec2c -i DECK -o OUT" does what the deck's first line asks:
//   CM stand-in copy NAME      writes tests/nec/fixtures/NAME to OUT and exits 0
//   CM stand-in cut NAME       writes the first half of it and exits 0
//   CM stand-in fail NAME      writes it and exits 255, as nec2c does on a bad card
//   CM stand-in say TEXT       writes TEXT to standard error and exits 1
//   CM stand-in crash          ends as a crash does (SIGSEGV; on Windows an access violation)
//   CM stand-in wait DIR       writes the file DIR/ID, ID its process id, then waits to be ended
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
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

}  // namespace

int main(int argc, char** argv) {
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
  if (action == "crash") Crash();
  if (action == "wait") {
    std::ofstream(argument + "/" + std::to_string(ProcessId())) << ProcessId() << "\n";
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  return 2;
}
