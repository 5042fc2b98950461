#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files.h"

// The one place of the engine that deals with the platform: finding and running its program, its
// private directory, and Ctrl-C while it runs. Each platform's process file defines it.
namespace engine {

// The program `name` in the first folder of `search_path` (the form of PATH: folders separated
// by ':', or ';' on Windows, where ".exe" is added to the name) that holds it as a file this
// user may run.
std::optional<FileName> FindProgram(std::string_view name, std::string_view search_path);

// `name` as a program this user may run: a name with a folder in it as it stands, a bare name
// looked for on `search_path` as FindProgram does.
std::optional<FileName> RunnableProgram(std::string_view name, std::string_view search_path);

// The engine installed with this program (kOwnEngineProgram, engine/engine.h): beside the running
// program, as in its build folder and the Windows zip, or in ../libexec/zefna from it, as
// installed on a POSIX system; nullopt when neither holds it.
std::optional<FileName> OwnEngine();

// The environment's PATH, or the system's default where it has none. (Not SearchPath: windows.h
// makes that name a macro.)
std::string PathVariable();

// The processors this process may run on, at least 1.
int ProcessorCount();

bool ErrorStreamIsTerminal();

// The memory free for new work, in bytes (MemAvailable on Linux, where the system can give back
// what it caches; the available physical memory on Windows), or nullopt where the system does
// not say.
std::optional<double> FreeMemoryBytes();

// From the moment it is made until it is destroyed, a Ctrl-C (SIGINT, SIGTERM, SIGHUP, SIGQUIT;
// on Windows Ctrl-C, Ctrl-Break and closing the console) does not end the program: it is held
// for Take, so that whatever runs can be ended and cleaned up first, and EndByInterrupt then ends
// the program. Signals that were ignored when it was made stay ignored.
class InterruptHold {
 public:
  InterruptHold();
  ~InterruptHold();
  InterruptHold(const InterruptHold&) = delete;
  InterruptHold& operator=(const InterruptHold&) = delete;

  // The signal number of a held interrupt (on Windows 2 for Ctrl-C and Ctrl-Break, 1 for a
  // closed console), or 0; once taken, it is taken for good and Take returns it again.
  int Take();

 private:
  struct State;
  State* state_;
};

// From now on SIGQUIT (Ctrl-\) ends the program with status 131 and no core dump, as it does on
// the screens, unless it was ignored; a hold still holds it. Windows has no SIGQUIT: nothing.
void TakeQuit();

// Ends the program as the interrupt a hold took would have, once what ran is ended and cleaned
// up: by the signal itself, so that a shell that started it sees the signal (a loop of runs
// stops at Ctrl-C), but SIGQUIT with status 131 and no core dump; on Windows with status 128 +
// the number. Standard output and error are flushed first.
[[noreturn]] void EndByInterrupt(int signal_number);

// A new directory that only this user can enter, in the system's place for temporary files
// (TMPDIR, or /tmp; on Windows the user's temporary folder); it and everything in it are removed
// when this is destroyed. `Path` is empty when it could not be made, and `Error` says why.
class PrivateDirectory {
 public:
  PrivateDirectory();
  ~PrivateDirectory();
  PrivateDirectory(const PrivateDirectory&) = delete;
  PrivateDirectory& operator=(const PrivateDirectory&) = delete;

  const FileName& Path() const { return path_; }
  const std::string& Error() const { return error_; }

 private:
  FileName path_;
  std::string error_;
};

// One run of the program: the folder it runs in, its arguments after its name, and the file in
// that folder that its standard output and standard error go to (its standard input is empty).
// File names in the arguments can be short names within the folder, so that a program that
// limits the length of its file names never sees how long the folder's name is. The run ends
// with this program however the program ends: on Linux by the parent-death signal (SIGKILL too),
// on Windows by the job object, elsewhere only where this program lives to end it. On POSIX
// systems every run is started without core dumps, so that a Ctrl-\ leaves none behind.
struct ProcessJob {
  FileName folder;
  std::vector<std::string> arguments;
  std::string log;
};

// How a process ended: by exiting with `code`, or else by a signal (on Windows an exception)
// that `how` names ("killed by signal 11 (Segmentation fault)").
struct ProcessEnd {
  bool exited = false;
  long code = 0;
  std::string how;
};

// The ends of all the processes in the order of their jobs; or the interrupt that came while they
// ran (they are then all ended, and waited for); or why they could not be started.
struct ProcessesResult {
  std::vector<ProcessEnd> ends;
  int interrupt = 0;
  std::string failure;
};

// Runs `program` once for each job, at most `at_once` at a time (at least one): the first jobs
// start together, and whenever one ends the next in order takes its place, until all have run
// and ended. `tick` is called about ten times a second while they run, and whenever one ends. No
// process is left behind however this returns.
ProcessesResult RunProcesses(const FileName& program, const std::vector<ProcessJob>& jobs,
                             int at_once, InterruptHold& hold, const std::function<void()>& tick);

}  // namespace engine
