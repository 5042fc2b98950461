#include "console/posix_console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "console/ascii_fallback.h"
#include "console/posix_signals.h"

namespace console {

namespace {

constexpr int kEscapeWaitMs = 50;
constexpr std::size_t kReadSize = 1 << 12;
constexpr std::string_view kLinuxBell = "\x1b[10;800]\x1b[11;50]";
constexpr std::string_view kLinuxFarewell = "\x1b[0m\x1b[10]\x1b[11]";
constexpr std::string_view kFarewell = "\x1b[0m";

IoFailed Failure(const char* what, int error) {
  return IoFailed(std::string(what) + ": " + std::strerror(error));
}

}  // namespace

PosixConsole::PosixConsole(int in_fd, int out_fd, const Setup& setup)
    : in_fd_(in_fd),
      out_fd_(out_fd),
      in_terminal_(isatty(in_fd) != 0),
      out_terminal_(isatty(out_fd) != 0),
      ascii_(setup.terminal && setup.ascii) {
  Style style;
  style.screen = setup.terminal ? Screen::kTerminal : Screen::kPlain;
  style.colour = setup.colour;
  style.echo_lines = setup.echo_lines;
  style.end_keys = "\x04";  // Ctrl-D
  if (setup.terminal) {
    style.start = setup.linux_console ? kLinuxBell : "";
    style.farewell = setup.linux_console ? kLinuxFarewell : kFarewell;
    style.own_black = true;
  }
  KeepFarewell(style.farewell);
  TakeEndingSignals(out_fd);
  if (setup.terminal) TakeJobControl();
  if (setup.keys && tcgetattr(in_fd, &saved_modes_) == 0) {
    raw_modes_ = saved_modes_;
    // Keys come one at a time, unechoed and as typed: CR stays CR, and Ctrl-S, Ctrl-Q, Ctrl-V
    // and Ctrl-O are keys like others. Ctrl-C, Ctrl-\ and Ctrl-Z still raise their signals.
    raw_modes_.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
    raw_modes_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw_modes_.c_cc[VMIN] = 1;
    raw_modes_.c_cc[VTIME] = 0;
    KeepModes(in_fd, saved_modes_);
    raw_ = EnterRaw();
  }
  style.live_keys = raw_;
  Configure(style);
  if (setup.terminal) FollowWindowSize();
}

PosixConsole::~PosixConsole() { Close(); }

bool PosixConsole::EnterRaw() {
  // Marked first, so that a signal in between puts back modes that were never changed, rather
  // than leave raw modes behind.
  MarkRaw(true);
  int done = 0;
  do {
    done = tcsetattr(in_fd_, TCSANOW, &raw_modes_);
  } while (done != 0 && errno == EINTR);
  if (done != 0) MarkRaw(false);
  return done == 0;
}

void PosixConsole::Close() noexcept {
  if (closed_) return;
  closed_ = true;
  Finish();
  KeepFarewell("");
  SetOnLineStart(true);
  if (raw_) {
    tcsetattr(in_fd_, TCSANOW, &saved_modes_);
    MarkRaw(false);
  }
}

void PosixConsole::FollowWindowSize() {
  winsize size{};
  if (ioctl(out_fd_, TIOCGWINSZ, &size) != 0) return;
  if (size.ws_col > 0) Cursor().Resize(size.ws_col);
  SetRows(size.ws_row);
}

void PosixConsole::TakeRequests() {
  const bool resumed = Resumed();
  const bool resized = Resized();
  if (!resumed && !resized) return;
  // Back in the background, setting the modes stops the program (SIGTTOU) until it is in the
  // foreground again, so nothing is drawn over the shell meanwhile. Without raw keys, the output's
  // own modes are set again as they are, for the same stop.
  if (resumed && raw_) EnterRaw();
  termios modes{};
  if (resumed && !raw_ && tcgetattr(out_fd_, &modes) == 0) tcsetattr(out_fd_, TCSANOW, &modes);
  FollowWindowSize();
  Redraw();
}

bool PosixConsole::WriteOut(std::string_view text) {
  const std::string fallback = ascii_ ? AsciiFallback(text) : std::string();
  const std::string_view bytes = ascii_ ? std::string_view(fallback) : text;
  SetOnLineStart(false);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(out_fd_, bytes.data() + done, bytes.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
      continue;
    }
    const int error = written < 0 ? errno : EIO;
    if (error == EINTR) {
      if (ResumePending()) return false;
      continue;
    }
    if (error == EAGAIN) {
      // An output left non-blocking by whoever started the program.
      pollfd out{out_fd_, POLLOUT, 0};
      poll(&out, 1, -1);
      continue;
    }
    if (out_terminal_ && (error == EIO || error == ENXIO)) EndBySignal(SIGHUP);
    throw Failure("cannot write the output", error);
  }
  SetOnLineStart(AtLineStart());
  return true;
}

// A resize or a resume met here draws the screen again, and the wait goes on.
bool PosixConsole::WaitForInput(int timeout_ms) {
  for (;;) {
    pollfd wanted[2] = {{in_fd_, POLLIN, 0}, {WakeFd(), POLLIN, 0}};
    timespec timeout{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
    const int ready = ppoll(wanted, 2, timeout_ms < 0 ? nullptr : &timeout, &WaitMask());
    if (ready == 0) return false;
    if (ready < 0 && errno != EINTR) return true;  // let the read itself report the trouble
    const bool woken = ready > 0 && wanted[1].revents != 0;
    if (woken) EmptyWakeFd();
    if (ready < 0 || woken) Flush();
    if (ready > 0 && wanted[0].revents != 0) return true;
  }
}

// A terminal that has gone away reads as an error, or as the end in raw modes, where Ctrl-D is
// a key; in its own modes the end is Ctrl-D, unless the terminal can no longer be asked for them.
bool PosixConsole::TerminalGone(ssize_t got, int error) const {
  if (!in_terminal_) return false;
  if (got < 0) return error == EIO || error == ENXIO;
  if (raw_) return true;
  termios modes{};
  return tcgetattr(in_fd_, &modes) != 0 && errno == EIO;
}

BufferedConsole::Got PosixConsole::ReadInput(std::string& into, bool esc_pending) {
  if (esc_pending && !WaitForInput(kEscapeWaitMs)) return Got::kNothingInTime;
  WaitForInput(-1);
  into.resize(kReadSize);
  const ssize_t got = read(in_fd_, into.data(), kReadSize);
  const int error = errno;
  if (got > 0) {
    into.resize(static_cast<std::size_t>(got));
    return Got::kInput;
  }
  into.clear();
  if (got < 0 && (error == EINTR || error == EAGAIN)) return Got::kInput;
  // The line being typed is dropped: nobody is there to see what it would do.
  if (TerminalGone(got, error)) EndBySignal(SIGHUP);
  if (got == 0) return Got::kEnd;
  throw Failure("cannot read the input", error);
}

void HoldClosedStandardStreams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // Open for the other way: a read of the input, or a write of the output, fails with EBADF
    // as on the closed descriptor. Those below are open by now, so it takes this very number.
    const int stand_in = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (stand_in > fd) {
      dup2(stand_in, fd);
      close(stand_in);
    }
  }
}

std::unique_ptr<StandardConsole> OpenStandardConsole() {
  const bool in_terminal = isatty(STDIN_FILENO) != 0;
  const bool out_terminal = isatty(STDOUT_FILENO) != 0;
  const char* term = std::getenv("TERM");
  const bool dumb = term == nullptr || term[0] == '\0' || std::strcmp(term, "dumb") == 0;
  const char* no_colour = std::getenv("NO_COLOR");
  PosixConsole::Setup setup;
  setup.terminal = out_terminal && !dumb;
  setup.colour = no_colour == nullptr || no_colour[0] == '\0';
  setup.linux_console = setup.terminal && std::strcmp(term, "linux") == 0;
  setup.keys = setup.terminal && in_terminal;
  // A terminal in its own modes echoes what is typed on it.
  setup.echo_lines = !(in_terminal && out_terminal);
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string_view(value == nullptr ? "" : value);
  };
  setup.ascii = setup.terminal &&
                !LocaleNamesUtf8(variable("LC_ALL"), variable("LC_CTYPE"), variable("LANG"));
  return std::make_unique<PosixConsole>(STDIN_FILENO, STDOUT_FILENO, setup);
}

}  // namespace console
