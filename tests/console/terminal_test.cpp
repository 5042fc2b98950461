// The program on a pseudo-terminal: colours, live editing, and the terminal put back as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

namespace {

class Terminal {
 public:
  explicit Terminal(std::vector<std::string> environment = {"TERM=xterm"}) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
    tcgetattr(slave_, &before_);
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, STDIN_FILENO);
      dup2(slave_, STDOUT_FILENO);
      close(master_);
      close(slave_);
      std::vector<char*> variables;
      for (std::string& variable : environment) variables.push_back(variable.data());
      variables.push_back(nullptr);
      char name[] = "zefna";
      char* const arguments[] = {name, nullptr};
      execve(ZEFNA_BINARY, arguments, variables.data());
      _exit(127);
    }
  }
  ~Terminal() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
  }

  void Type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Reads the output until it holds `text`, for up to twenty seconds; returns all read so far.
  const std::string& WaitFor(const std::string& text) {
    for (int waited = 0; output_.find(text) == std::string::npos && waited < 20000; waited += 10) {
      Drain();
    }
    return output_;
  }

  // Waits for the program to end and returns its exit status (128 + signal when killed).
  int Status() {
    int status = 0;
    for (int waited = 0; waited < 20000; waited += 10) {
      Drain();  // so the program never blocks on its output
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
    }
    return -1;
  }

  bool ModesAsBefore() const {
    termios after{};
    tcgetattr(slave_, &after);
    return after.c_iflag == before_.c_iflag && after.c_oflag == before_.c_oflag &&
           after.c_lflag == before_.c_lflag && after.c_cflag == before_.c_cflag &&
           std::memcmp(after.c_cc, before_.c_cc, sizeof after.c_cc) == 0;
  }
  bool Raw() const {
    termios now{};
    tcgetattr(slave_, &now);
    return (now.c_lflag & (ICANON | ECHO)) == 0;
  }
  const std::string& Output() const { return output_; }
  void Signal(int signal_number) const { kill(pid_, signal_number); }
  // The terminal goes away, as when its window is closed.
  void HangUp() {
    close(master_);
    master_ = -1;
  }

 private:
  void Drain() {
    if (master_ < 0) {
      usleep(10'000);
      return;
    }
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, 10) > 0) {
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  int master_ = -1, slave_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  termios before_{};
  std::string output_;
};

TEST(Terminal, ClearsInBlueEditsLiveAndPutsTheTerminalBackAfter99) {
  Terminal terminal;
  EXPECT_EQ(terminal.WaitFor("<enter> to continue...").rfind("\x1b[44m\x1b[2J\x1b[H", 0), 0u);
  EXPECT_TRUE(terminal.Raw());
  terminal.Type("\r0\r");
  terminal.WaitFor("<mhz>: ");
  // 1, 2, Backspace, Esc, cursor left (ignored), 7, Enter.
  terminal.Type("12\x7f");
  terminal.WaitFor("12\b \b");
  terminal.Type("\x1b");
  terminal.WaitFor("12\b \b\b \b");  // a lone Esc wipes what is left, after its moment
  terminal.Type("\x1b[D7\r");
  const std::string& result = terminal.WaitFor("<enter> for Main Menu...");
  EXPECT_NE(result.find("\b \b7\r\n"), std::string::npos);
  EXPECT_NE(result.find(" freq  : 7.000 mhz"), std::string::npos);
  terminal.Type("\r666\r");
  EXPECT_NE(terminal.WaitFor("real world...").find("\x1b[41m\x1b[2J\x1b[H\a"), std::string::npos);
  terminal.Type("\r99\r");
  EXPECT_EQ(terminal.Status(), 0);
  EXPECT_NE(terminal.Output().find("\x1b[40m\x1b[2J\x1b[H"), std::string::npos);
  EXPECT_NE(terminal.Output().find("\x1b[0m"), std::string::npos);
  EXPECT_TRUE(terminal.ModesAsBefore());
}

TEST(Terminal, CtrlCEndsWith130AndPutsTheTerminalBack) {
  Terminal terminal;
  terminal.WaitFor("<enter> to continue...");
  terminal.Type("\r0\r12");
  terminal.WaitFor("<mhz>: 12");
  terminal.Type("\x03");
  EXPECT_EQ(terminal.Status(), 130);
  // Attributes reset, and the cursor left on a fresh line after the half-typed entry.
  const std::string& output = terminal.Output();
  EXPECT_EQ(output.substr(output.size() - 6), "\x1b[0m\r\n");
  EXPECT_TRUE(terminal.ModesAsBefore());
}

TEST(Terminal, CtrlDOnAnEmptyLineIsTheEndOfInput) {
  Terminal terminal;
  terminal.WaitFor("<enter> to continue...");
  terminal.Type("\r0\r1\x04");  // Ctrl-D inside a line is dropped like other controls
  terminal.WaitFor("<mhz>: 1");
  terminal.Type("\x7f\x04");
  EXPECT_EQ(terminal.Status(), 0);
  EXPECT_TRUE(terminal.ModesAsBefore());
}

TEST(Terminal, NoColorClearsWithoutSettingAnyColour) {
  Terminal terminal({"TERM=xterm", "NO_COLOR=1"});
  terminal.WaitFor("<enter> to continue...");
  terminal.Type("\r666\r\r99\r");
  EXPECT_EQ(terminal.Status(), 0);
  const std::string& output = terminal.Output();
  EXPECT_EQ(output.rfind("\x1b[2J\x1b[H", 0), 0u);
  for (const char* colour : {"\x1b[40m", "\x1b[41m", "\x1b[44m"}) {
    EXPECT_EQ(output.find(colour), std::string::npos) << colour;
  }
  EXPECT_NE(output.find("GOTCHA"), std::string::npos);
  EXPECT_TRUE(terminal.ModesAsBefore());
}

TEST(Terminal, TunesTheLinuxConsoleBellAndPutsItBack) {
  Terminal terminal({"TERM=linux"});
  EXPECT_EQ(terminal.WaitFor("<enter> to continue...").rfind("\x1b[10;800]\x1b[11;50]", 0), 0u);
  terminal.Type("\r99\r");
  EXPECT_EQ(terminal.Status(), 0);
  EXPECT_NE(terminal.Output().find("\x1b[0m\x1b[10]\x1b[11]"), std::string::npos);
}

TEST(Terminal, TerminatingSignalsPutTheTerminalBack) {
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal_number);
    Terminal terminal;
    terminal.WaitFor("<enter> to continue...");
    terminal.Type("\r0\r");
    terminal.WaitFor("<mhz>: ");
    terminal.Signal(signal_number);
    EXPECT_EQ(terminal.Status(), 128 + signal_number);
    EXPECT_NE(terminal.Output().find("\x1b[0m"), std::string::npos);
    EXPECT_TRUE(terminal.ModesAsBefore());
  }
}

TEST(Terminal, AHangUpEndsTheProgramInsteadOfSpinning) {
  Terminal terminal;
  terminal.WaitFor("<enter> to continue...");
  terminal.Type("\r0\r");
  terminal.WaitFor("<mhz>: ");
  terminal.HangUp();
  const int status = terminal.Status();
  EXPECT_TRUE(status == 0 || status == 128 + SIGHUP) << status;
}

TEST(Terminal, CursorAndFunctionKeysInsertAndEraseNothing) {
  Terminal terminal;
  terminal.WaitFor("<enter> to continue...");
  terminal.Type("\r0\r");
  terminal.WaitFor("<mhz>: ");
  // Cursor keys, Home, End, Delete, F1 to F12 in their common forms, and the Linux console's F1.
  terminal.Type(
      "1\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F\x1b[3~\x1bOP\x1bOS\x1b[15~\x1b[24~\x1b[[A4\r");
  const std::string& output = terminal.WaitFor("<enter> for Main Menu...");
  EXPECT_NE(output.find("<mhz>: 14\r\n"), std::string::npos);
  EXPECT_NE(output.find(" freq  : 14.000 mhz"), std::string::npos);
}

}  // namespace
