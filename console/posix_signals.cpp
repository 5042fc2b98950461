#include "console/posix_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>

namespace console {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::size_t kFarewellSize = 32;

struct Kept {
  int out_fd = -1;
  char farewell[kFarewellSize] = {};
  std::size_t farewell_size = 0;
  volatile std::sig_atomic_t on_line_start = 1;
  int in_fd = -1;
  termios modes{};
  volatile std::sig_atomic_t raw = 0;
  volatile std::sig_atomic_t resumed = 0, resized = 0;
  int wake[2] = {-1, -1};
  sigset_t wait_mask{};
};
Kept g_kept;

// Writes what is left of `bytes` as far as the output takes it without waiting.
void WriteWithoutWaiting(const char* bytes, std::size_t size) {
  while (size > 0) {
    pollfd out{g_kept.out_fd, POLLOUT, 0};
    if (poll(&out, 1, 0) <= 0 || (out.revents & POLLOUT) == 0) return;
    const ssize_t written = write(g_kept.out_fd, bytes, size);
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

void PutBack() {
  char bytes[kFarewellSize + 1];
  std::size_t size = 0;
  for (; size < g_kept.farewell_size; ++size) bytes[size] = g_kept.farewell[size];
  if (g_kept.on_line_start == 0) bytes[size++] = '\n';
  if (g_kept.out_fd >= 0) WriteWithoutWaiting(bytes, size);
  g_kept.on_line_start = 1;
  if (g_kept.raw != 0) {
    tcsetattr(g_kept.in_fd, TCSANOW, &g_kept.modes);
    g_kept.raw = 0;
  }
}

// The parent of `pid` from /proc/PID/stat ("PID (NAME) STATE PPID ..."); -1 when it cannot be
// read. Only calls that are safe in a signal handler.
pid_t ParentOf(pid_t pid) {
  char path[32] = "/proc/";
  std::size_t at = 6;
  char digits[12];
  std::size_t count = 0;
  for (auto rest = static_cast<unsigned long>(pid); rest > 0 || count == 0; rest /= 10) {
    digits[count++] = static_cast<char>('0' + rest % 10);
  }
  while (count > 0) path[at++] = digits[--count];
  for (const char c : {'/', 's', 't', 'a', 't', '\0'}) path[at++] = c;
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char stat[512];
  const ssize_t got = read(fd, stat, sizeof stat);
  close(fd);
  if (got <= 0) return -1;
  // The name may hold blanks and parentheses: the state comes after the last ')'.
  ssize_t close_paren = got - 1;
  while (close_paren >= 0 && stat[close_paren] != ')') --close_paren;
  ssize_t i = close_paren + 4;  // ") S "
  if (close_paren < 0 || i >= got) return -1;
  pid_t parent = 0;
  for (; i < got && stat[i] >= '0' && stat[i] <= '9'; ++i) parent = parent * 10 + (stat[i] - '0');
  return parent;
}

// Whether a job-control shell could resume this process after a stop: a process of its session
// outside its process group stands above it. Where none does (the process leads its session, as
// under setsid, or its group is orphaned), the system itself would ignore the stop.
bool ResumableAfterStop() {
  const pid_t group = getpgrp();
  const pid_t session = getsid(0);
  pid_t above = getppid();
  for (int depth = 0; depth < 64 && above > 1; ++depth) {
    if (getsid(above) != session) return false;
    if (getpgid(above) != group) return true;
    above = ParentOf(above);
    if (above < 0) return true;  // cannot tell: stop, as the system would
  }
  return false;
}

void End(int signal_number) { EndBySignal(signal_number); }

void Stop(int) {
  const int saved_errno = errno;
  if (ResumableAfterStop()) {
    PutBack();
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    struct sigaction ours {};
    sigaction(SIGTSTP, &plain, &ours);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // stops here until SIGCONT
    sigprocmask(SIG_BLOCK, &stop, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    g_kept.resumed = 1;
    // Non-blocking: once there is a byte to read, more change nothing.
    if (g_kept.wake[1] >= 0 && write(g_kept.wake[1], "r", 1) < 0) errno = saved_errno;
  }
  errno = saved_errno;
}

void NoteResize(int) { g_kept.resized = 1; }

// Installs `handler` for `signal_number` unless the signal was ignored when the program started;
// every other signal of the console waits while a handler runs.
void Take(int signal_number, void (*handler)(int)) {
  struct sigaction before {};
  sigaction(signal_number, nullptr, &before);
  if (before.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (const int other : kEndingSignals) sigaddset(&action.sa_mask, other);
  sigaddset(&action.sa_mask, SIGTSTP);
  sigaddset(&action.sa_mask, SIGWINCH);
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void TakeEndingSignals(int out_fd) {
  g_kept.out_fd = out_fd;
  // Signals blocked by whoever started the program would never come in.
  sigset_t taken;
  sigemptyset(&taken);
  for (const int signal_number : kEndingSignals) {
    Take(signal_number, End);
    sigaddset(&taken, signal_number);
  }
  sigaddset(&taken, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &taken, nullptr);
  sigprocmask(SIG_SETMASK, nullptr, &g_kept.wait_mask);
}

void TakeJobControl() {
  // SIGWINCH is let in only where the program waits, so a resize never cuts a screen short.
  sigset_t resize;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  sigprocmask(SIG_BLOCK, &resize, &g_kept.wait_mask);
  sigdelset(&g_kept.wait_mask, SIGWINCH);
  if (pipe2(g_kept.wake, O_CLOEXEC | O_NONBLOCK) != 0) g_kept.wake[0] = g_kept.wake[1] = -1;
  Take(SIGWINCH, NoteResize);
  Take(SIGTSTP, Stop);
}

void KeepFarewell(std::string_view farewell) {
  g_kept.farewell_size = 0;
  for (const char c : farewell.substr(0, kFarewellSize)) {
    g_kept.farewell[g_kept.farewell_size++] = c;
  }
}

void SetOnLineStart(bool on_line_start) { g_kept.on_line_start = on_line_start ? 1 : 0; }

void KeepModes(int in_fd, const termios& modes) {
  g_kept.in_fd = in_fd;
  g_kept.modes = modes;
}

void MarkRaw(bool raw) { g_kept.raw = raw ? 1 : 0; }

bool Resumed() {
  const bool resumed = g_kept.resumed != 0;
  g_kept.resumed = 0;
  return resumed;
}

bool Resized() {
  const bool resized = g_kept.resized != 0;
  g_kept.resized = 0;
  return resized;
}

bool ResumePending() { return g_kept.resumed != 0; }

const sigset_t& WaitMask() { return g_kept.wait_mask; }

int WakeFd() { return g_kept.wake[0]; }

void EmptyWakeFd() {
  char bytes[16];
  while (read(g_kept.wake[0], bytes, sizeof bytes) > 0) {
  }
}

void EndBySignal(int signal_number) {
  PutBack();
  EndAsSignalDoes(signal_number);
}

void EndAsSignalDoes(int signal_number) {
  // SIGQUIT's own ending would dump core, which a person quitting a calculator does not want.
  if (signal_number == SIGQUIT) _exit(128 + SIGQUIT);
  signal(signal_number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);
}

}  // namespace console
