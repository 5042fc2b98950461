#include "tests/support/pseudo_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

namespace testing_support {

namespace {

constexpr int kBoundMs = 20000;
constexpr int kShellSignals[] = {SIGTTOU, SIGTTIN, SIGTSTP, SIGHUP, SIGINT, SIGQUIT};

int StatusOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Starts the program as a shell would, whatever this test process does with its signals.
[[noreturn]] void Exec(const std::string& program, std::vector<std::string>& environment) {
  for (const int signal_number : kShellSignals) signal(signal_number, SIG_DFL);
  signal(SIGPIPE, SIG_DFL);
  std::vector<char*> variables;
  for (std::string& variable : environment) variables.push_back(variable.data());
  variables.push_back(nullptr);
  char name[] = "zefna";
  char* const arguments[] = {name, nullptr};
  execve(program.c_str(), arguments, variables.data());
  _exit(127);
}

// The job-control shell: it leads the session, starts the program as its foreground job in a
// process group of its own, tells the test the job's process id, and then does what the test
// asks, one byte a command: 'w' waits for the job to stop or end (and takes the terminal back
// when it stops), 'f' is fg, 'b' is bg, 'd' reads and drops what was typed. Each answer is an
// int; after the job ends the shell ends too.
[[noreturn]] void RunShell(int terminal, int commands, int replies, int output,
                           const std::string& program, std::vector<std::string>& environment) {
  for (const int signal_number : kShellSignals) signal(signal_number, SIG_IGN);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(terminal, getpid());
    dup2(terminal, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    Exec(program, environment);
  }
  setpgid(job, job);
  tcsetpgrp(terminal, job);
  if (write(replies, &job, sizeof job) != sizeof job) _exit(1);
  for (;;) {
    char command = 0;
    if (read(commands, &command, 1) != 1) {
      kill(-job, SIGKILL);
      waitpid(job, nullptr, 0);
      _exit(0);
    }
    int answer = 0;
    if (command == 'w') {
      int status = 0;
      while (waitpid(job, &status, WUNTRACED) < 0 && errno == EINTR) {
      }
      if (WIFSTOPPED(status)) {
        tcsetpgrp(terminal, getpgrp());
        answer = -WSTOPSIG(status);
      } else {
        answer = StatusOf(status);
      }
    } else if (command == 'f') {
      tcsetpgrp(terminal, job);
      kill(-job, SIGCONT);
    } else if (command == 'b') {
      kill(-job, SIGCONT);
    } else if (command == 'd') {
      tcflush(terminal, TCIFLUSH);
    }
    if (write(replies, &answer, sizeof answer) != sizeof answer) _exit(1);
    if (command == 'w' && answer >= 0) _exit(0);
  }
}

}  // namespace

PseudoTerminal::PseudoTerminal(Options options)
    : under_shell_(options.start == Start::kUnderShell) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int terminal = -1;
  if (openpty(&master_, &terminal, nullptr, nullptr, &size) != 0) return;
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  terminal_name_ = ptsname(master_);
  tcgetattr(terminal, &before_);
  int output = terminal;
  int pipe_ends[2] = {-1, -1};
  if (options.output_to_pipe && pipe2(pipe_ends, O_CLOEXEC) == 0) {
    pipe_ = pipe_ends[0];
    output = pipe_ends[1];
  }
  pipe_open_ = pipe_ >= 0;
  int to_shell[2] = {-1, -1}, from_shell[2] = {-1, -1};
  if (under_shell_ && (pipe2(to_shell, O_CLOEXEC) != 0 || pipe2(from_shell, O_CLOEXEC) != 0)) {
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    // The test's ends stay with the test: a hang-up closes the terminal's one master.
    for (const int fd : {master_, pipe_, to_shell[1], from_shell[0]}) {
      if (fd >= 0) close(fd);
    }
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    if (under_shell_) {
      RunShell(terminal, to_shell[0], from_shell[1], output, options.program, options.environment);
    }
    dup2(terminal, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    Exec(options.program, options.environment);
  }
  // Only the program (and its shell) keep the terminal open, so that its end is the end of what
  // the terminal shows.
  close(terminal);
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  job_ = pid_;
  if (under_shell_) {
    close(to_shell[0]);
    close(from_shell[1]);
    commands_ = to_shell[1];
    replies_ = from_shell[0];
    job_ = Ask(0);
  }
}

PseudoTerminal::~PseudoTerminal() {
  if (pid_ > 0 && !exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (const int fd : {master_, pipe_, commands_, replies_}) {
    if (fd >= 0) close(fd);
  }
}

void PseudoTerminal::Type(std::string_view keys) {
  const ssize_t written = write(master_, keys.data(), keys.size());
  EXPECT_EQ(written, static_cast<ssize_t>(keys.size())) << "typing into the terminal failed";
}

void PseudoTerminal::Drain(int timeout_ms) {
  pollfd ready[2] = {{terminal_open_ ? master_ : -1, POLLIN, 0},
                     {pipe_open_ ? pipe_ : -1, POLLIN, 0}};
  if (poll(ready, 2, timeout_ms) <= 0) return;
  char buffer[4096];
  if (ready[0].revents != 0) {
    const ssize_t got = read(master_, buffer, sizeof buffer);
    // Once no one has the terminal open any more, its end reads as an error.
    if (got > 0) output_.append(buffer, static_cast<std::size_t>(got));
    terminal_open_ = got > 0;
  }
  if (ready[1].revents != 0) {
    const ssize_t got = read(pipe_, buffer, sizeof buffer);
    if (got > 0) piped_.append(buffer, static_cast<std::size_t>(got));
    pipe_open_ = got > 0;
  }
}

void PseudoTerminal::DrainToEnd() {
  for (int waited = 0; (terminal_open_ || pipe_open_) && waited < kBoundMs; waited += 10) {
    Drain(10);
  }
}

const std::string& PseudoTerminal::WaitFor(std::string_view text, std::size_t from) {
  for (int waited = 0; waited < kBoundMs; waited += 10) {
    if (output_.size() > from && output_.find(text, from) != std::string::npos) break;
    if (!terminal_open_) break;
    Drain(10);
  }
  return output_;
}

const std::string& PseudoTerminal::WaitForPiped(std::string_view text) {
  for (int waited = 0; piped_.find(text) == std::string::npos && waited < kBoundMs; waited += 10) {
    if (!pipe_open_) break;
    Drain(10);
  }
  return piped_;
}

int PseudoTerminal::Status() {
  // Under the shell the job's status comes from the shell, which ends with it.
  const int status = under_shell_ ? WaitForJob() : -1;
  for (int waited = 0; waited < kBoundMs; waited += 10) {
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      exited_ = true;
      signalled_ = WIFSIGNALED(raw);
      // What the program wrote last may still wait in the terminal: read to the end.
      DrainToEnd();
      return under_shell_ ? status : StatusOf(raw);
    }
    Drain(10);  // so the program never blocks on its output
  }
  return -1;
}

int PseudoTerminal::Ask(char command) {
  if (command != 0 && write(commands_, &command, 1) != 1) return -1;
  int answer = 0;
  std::size_t have = 0;
  for (int waited = 0; have < sizeof answer && waited < kBoundMs; waited += 10) {
    pollfd ready{replies_, POLLIN, 0};
    if (poll(&ready, 1, 0) > 0) {
      const ssize_t got =
          read(replies_, reinterpret_cast<char*>(&answer) + have, sizeof answer - have);
      if (got <= 0) return -1;
      have += static_cast<std::size_t>(got);
      continue;
    }
    Drain(10);
  }
  return have == sizeof answer ? answer : -1;
}

int PseudoTerminal::WaitForJob() { return Ask('w'); }
void PseudoTerminal::Foreground() { Ask('f'); }
void PseudoTerminal::Background() { Ask('b'); }
void PseudoTerminal::DiscardTyped() { Ask('d'); }

termios PseudoTerminal::Modes() const {
  termios modes{};
  const int terminal = open(terminal_name_.c_str(), O_RDWR | O_NOCTTY);
  tcgetattr(terminal, &modes);
  close(terminal);
  return modes;
}

bool PseudoTerminal::ModesAsBefore() const {
  const termios after = Modes();
  return after.c_iflag == before_.c_iflag && after.c_oflag == before_.c_oflag &&
         after.c_lflag == before_.c_lflag && after.c_cflag == before_.c_cflag &&
         std::memcmp(after.c_cc, before_.c_cc, sizeof after.c_cc) == 0;
}

bool PseudoTerminal::Raw() const {
  const termios now = Modes();
  return (now.c_lflag & (ICANON | ECHO | IEXTEN)) == 0 && (now.c_lflag & ISIG) != 0 &&
         (now.c_iflag & (ICRNL | INLCR | IGNCR | IXON)) == 0;
}

void PseudoTerminal::Resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PseudoTerminal::Signal(int signal_number) const { kill(job_, signal_number); }

void PseudoTerminal::HangUp() {
  close(master_);
  master_ = -1;
  terminal_open_ = false;
}

TerminalRun RunOnTerminal(int input) {
  TerminalRun run;
  int master = -1, terminal = -1, errors[2] = {-1, -1};
  if (openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0) return run;
  if (pipe(errors) != 0) return run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    if (input >= 0) dup2(input, STDIN_FILENO);
    dup2(terminal, STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    if (input < 0) close(STDIN_FILENO);
    for (const int fd : {master, terminal, errors[0], errors[1], input}) {
      if (fd > STDERR_FILENO) close(fd);
    }
    std::vector<std::string> environment = {"TERM=xterm"};
    Exec(ZEFNA_BINARY, environment);
  }
  close(terminal);
  close(errors[1]);
  const auto deadline = start + std::chrono::milliseconds(kBoundMs);
  pollfd ready[2] = {{master, POLLIN, 0}, {errors[0], POLLIN, 0}};
  while ((ready[0].fd >= 0 || ready[1].fd >= 0) && std::chrono::steady_clock::now() < deadline) {
    if (poll(ready, 2, 10) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (ready[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(ready[i].fd, buffer, sizeof buffer);
      // Once nobody holds the terminal, its end reads as an error.
      if (got <= 0) ready[i].fd = -1;
      if (got > 0) (i == 0 ? run.shown : run.errors).append(buffer, static_cast<std::size_t>(got));
    }
  }
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(pid, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    poll(nullptr, 0, 10);
  }
  if (ended == pid) {
    run.status = StatusOf(status);
  } else {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(master);
  close(errors[0]);
  return run;
}

}  // namespace testing_support
