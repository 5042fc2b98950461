#include "console/posix_console.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace console {

namespace {

constexpr int kEscapeWaitMs = 50;
constexpr std::size_t kFlushAt = 1 << 16;
constexpr unsigned char kEndOfText = 0x04;  // Ctrl-D

volatile std::sig_atomic_t g_signal = 0;
void TakeSignal(int signal_number) { g_signal = signal_number; }

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The mask that lets the terminating signals in; they are blocked at all other times, so they
// can only interrupt a wait and never the middle of a screen.
sigset_t g_waiting_mask;

void TakeSignalsWhileWaiting() {
  struct sigaction action {};
  action.sa_handler = TakeSignal;
  sigemptyset(&action.sa_mask);
  sigset_t blocked, previous;
  sigemptyset(&blocked);
  for (const int signal_number : kSignals) {
    sigaction(signal_number, &action, nullptr);
    sigaddset(&blocked, signal_number);
  }
  sigprocmask(SIG_BLOCK, &blocked, &previous);
  g_waiting_mask = previous;
  for (const int signal_number : kSignals) sigdelset(&g_waiting_mask, signal_number);
}

void ThrowIfSignalled() {
  if (g_signal != 0) throw Interrupted(g_signal);
}

}  // namespace

PosixConsole::PosixConsole(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {
  out_.reserve(2 * kFlushAt);
  TakeSignalsWhileWaiting();
  if (isatty(in_fd_) && tcgetattr(in_fd_, &saved_modes_) == 0) {
    termios raw = saved_modes_;
    // Keys come one at a time and unechoed; Ctrl-C still raises SIGINT.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    raw_input_ = tcsetattr(in_fd_, TCSANOW, &raw) == 0;
    winsize size{};
    if (ioctl(out_fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
      cursor_ = EchoCursor(size.ws_col);
  }
}

PosixConsole::~PosixConsole() { Close(); }

void PosixConsole::Close() noexcept {
  if (closed_) return;
  closed_ = true;
  out_ += farewell_;
  if (!at_line_start_) out_ += '\n';
  try {
    Flush();
  } catch (const std::runtime_error&) {
    // Interrupted or the output lost: leaving anyway, the modes are put back all the same.
  }
  if (raw_input_) tcsetattr(in_fd_, TCSANOW, &saved_modes_);
}

bool PosixConsole::WaitFor(int fd, short events, int timeout_ms) {
  for (;;) {
    ThrowIfSignalled();
    pollfd wanted{fd, events, 0};
    timespec timeout{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
    const int ready = ppoll(&wanted, 1, timeout_ms < 0 ? nullptr : &timeout, &g_waiting_mask);
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return true;  // let the read or write itself report the trouble
  }
}

void PosixConsole::Write(std::string_view text) {
  if (text.empty()) return;
  out_ += text;
  at_line_start_ = text.back() == '\n';
  if (raw_input_) cursor_.Track(text);
  if (out_.size() >= kFlushAt) Flush();
}

void PosixConsole::WriteControl(std::string_view sequence, bool homes) {
  out_ += sequence;
  if (homes) {
    cursor_.Home();
    at_line_start_ = true;
  }
}

void PosixConsole::Flush() {
  std::size_t done = 0;
  while (done < out_.size()) {
    const ssize_t written = write(out_fd_, out_.data() + done, out_.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      WaitFor(out_fd_, POLLOUT, -1);
    } else {
      out_.clear();
      throw OutputLost();
    }
  }
  out_.clear();
}

void PosixConsole::Echo(const LineDiscipline::Edit& edit) {
  for (std::size_t i = 0; i < edit.erased; ++i) cursor_.EraseOne(out_);
  if (!edit.inserted.empty()) Write(edit.inserted == "\t" ? std::string_view(" ") : edit.inserted);
  if (edit.line_end) Write("\n");
}

std::string PosixConsole::ReadLine() {
  for (;;) {
    while (in_next_ < in_size_) {
      const auto byte = static_cast<unsigned char>(in_[in_next_++]);
      if (raw_input_ && byte == kEndOfText && discipline_.LineEmpty() &&
          !discipline_.EscPending()) {
        throw InputEnded();
      }
      const LineDiscipline::Edit edit = discipline_.Feed(byte);
      if (raw_input_) Echo(edit);
      if (edit.line_end) {
        std::string line = discipline_.TakeLine();
        if (!raw_input_) {
          Write(line);
          Write("\n");
        }
        return line;
      }
    }
    Flush();
    if (raw_input_ && discipline_.EscPending() && !WaitFor(in_fd_, POLLIN, kEscapeWaitMs)) {
      Echo(discipline_.EscTimeout());
      continue;
    }
    WaitFor(in_fd_, POLLIN, -1);
    const ssize_t got = read(in_fd_, in_, sizeof in_);
    if (got > 0) {
      in_next_ = 0;
      in_size_ = static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // The end of input, or an input that can no longer be read (a hang-up): the same end.
    if (!discipline_.Finish()) throw InputEnded();
    std::string line = discipline_.TakeLine();
    if (raw_input_) {
      Write("\n");
    } else {
      Write(line);
      Write("\n");
    }
    return line;
  }
}

void PlainConsole::NewScreen(Background) { WriteControl("\f", true); }

void PlainConsole::Beep() { WriteControl("\a", false); }

TerminalConsole::TerminalConsole(int in_fd, int out_fd, bool linux_console, bool colour)
    : PosixConsole(in_fd, out_fd), colour_(colour) {
  if (linux_console) WriteControl("\x1b[10;800]\x1b[11;50]", false);
  SetFarewell(linux_console ? "\x1b[0m\x1b[10]\x1b[11]" : "\x1b[0m");
}

void TerminalConsole::NewScreen(Background colour) {
  if (colour_) {
    switch (colour) {
      case Background::kBlack:
        WriteControl("\x1b[40m", false);
        break;
      case Background::kBlue:
        WriteControl("\x1b[44m", false);
        break;
      case Background::kRed:
        WriteControl("\x1b[41m", false);
        break;
    }
  }
  WriteControl("\x1b[2J\x1b[H", true);
}

void TerminalConsole::Beep() { WriteControl("\a", false); }

std::unique_ptr<StandardConsole> OpenStandardConsole() {
  if (!isatty(STDOUT_FILENO)) return std::make_unique<PlainConsole>(STDIN_FILENO, STDOUT_FILENO);
  const char* term = std::getenv("TERM");
  const bool linux_console = term != nullptr && std::strcmp(term, "linux") == 0;
  const char* no_colour = std::getenv("NO_COLOR");
  const bool colour = no_colour == nullptr || no_colour[0] == '\0';
  return std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO, linux_console, colour);
}

}  // namespace console
