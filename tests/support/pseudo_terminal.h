#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The built program on a pseudo-terminal, as in a terminal window of 80 columns and 25 rows:
// what it writes there is read as it comes, keys are typed into it, and the terminal can be
// resized or closed. The program either leads a session of its own with the terminal as its
// controlling terminal (as under setsid: no shell could resume it after a stop), or runs as the
// foreground job of a small job-control shell that the test drives (WaitForJob, Foreground,
// Background, DiscardTyped). Either way Ctrl-C, Ctrl-\, Ctrl-Z and a hang-up reach it as in a
// terminal window.
class PseudoTerminal {
 public:
  enum class Start { kSessionLeader, kUnderShell };
  struct Options {
    std::vector<std::string> environment = {"TERM=xterm"};
    Start start = Start::kSessionLeader;
    std::string program = ZEFNA_BINARY;  // the program run
    // Standard output a pipe (read into PipeOutput) instead of the terminal.
    bool output_to_pipe = false;
  };

  PseudoTerminal() : PseudoTerminal(Options{}) {}
  explicit PseudoTerminal(Options options);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  void Type(std::string_view keys);
  // Reads until what the terminal showed from `from` on holds `text`, for up to twenty seconds;
  // returns all it showed so far.
  const std::string& WaitFor(std::string_view text, std::size_t from = 0);
  // The same for the output pipe.
  const std::string& WaitForPiped(std::string_view text);
  // Waits for the program to end, then reads what it wrote to the end; its exit status (128 +
  // the signal when a signal ended it), or -1 when it did not end within twenty seconds.
  int Status();
  // After Status, leading its session: whether a signal ended it, rather than an exit with the
  // same status (Ctrl-\ ends with status 131 and no core dump, not by SIGQUIT itself).
  bool EndedBySignal() const { return signalled_; }

  // Under the shell: waits until the job stops or ends, meanwhile reading its output; minus the
  // signal that stopped it, or its exit status as Status gives it. A shell takes the terminal
  // back when its job stops.
  int WaitForJob();
  // fg: the job gets the terminal and SIGCONT. bg: SIGCONT only, the terminal stays the shell's.
  void Foreground();
  void Background();
  // The shell reads what was typed at it meanwhile.
  void DiscardTyped();

  termios Modes() const;
  // Whether the terminal's modes are those it had before the program started.
  bool ModesAsBefore() const;
  // Whether the keys come one by one, unechoed and untranslated, without flow control.
  bool Raw() const;
  void Resize(int rows, int columns);
  void Signal(int signal_number) const;
  // The terminal goes away, as when its window is closed.
  void HangUp();

  const std::string& Output() const { return output_; }
  const std::string& PipeOutput() const { return piped_; }

 private:
  void Drain(int timeout_ms);
  void DrainToEnd();
  // Sends the shell one command and returns its answer, reading the output meanwhile.
  int Ask(char command);

  int master_ = -1, pipe_ = -1;
  bool terminal_open_ = true, pipe_open_ = true;  // until their end is read
  std::string terminal_name_;
  int commands_ = -1, replies_ = -1;  // to and from the shell
  pid_t pid_ = -1;                    // the program, or the shell
  pid_t job_ = -1;                    // the program
  bool under_shell_ = false;
  bool exited_ = false;
  bool signalled_ = false;
  termios before_{};
  std::string output_, piped_;
};

// What a run of RunOnTerminal gave: what the terminal showed, what went to standard error, and
// the exit status (128 + the signal when one ended it), -1 when it did not end within twenty
// seconds, and how long it took.
struct TerminalRun {
  std::string shown, errors;
  int status = -1;
  double seconds = 0;
};

// The program leading a session on a terminal of its own, which is its standard output and its
// controlling terminal, with `input` as its standard input (-1: closed) and standard error a
// pipe, run to its end.
TerminalRun RunOnTerminal(int input);

}  // namespace testing_support
