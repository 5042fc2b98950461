// The program through pipes and files, on a POSIX system: signals end it wherever it is, even
// reading an input that never runs dry or blocked on a pipe nobody reads, and a failed write or
// read ends it with status 1 and a line on standard error that says what failed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kBound = std::chrono::seconds(20);

// The program with these descriptors as its standard input, output and error (-1: the test's
// own), SIGPIPE as a shell leaves it, or ignored.
pid_t Start(int in, int out, int error, bool ignore_sigpipe = false) {
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    if (error >= 0) dup2(error, STDERR_FILENO);
    signal(SIGPIPE, ignore_sigpipe ? SIG_IGN : SIG_DFL);
    char name[] = "zefna";
    char* const arguments[] = {name, nullptr};
    char locale[] = "LC_ALL=C";
    char* const environment[] = {locale, nullptr};
    execve(ZEFNA_BINARY, arguments, environment);
    _exit(127);
  }
  return pid;
}

// How Status reports an ending by a signal: this plus the signal, never an exit status.
constexpr int kBySignal = 256;

// The exit status once the program has ended (kBySignal + the signal when one ended it), or -1
// when it has not within the bound.
int Status(pid_t pid) {
  for (const auto start = Clock::now(); Clock::now() - start < kBound;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : kBySignal + WTERMSIG(status);
    }
    poll(nullptr, 0, 10);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

// Waits, up to the bound, until `holds` is true.
template <typename Holds>
bool WaitUntil(Holds holds) {
  for (const auto start = Clock::now(); Clock::now() - start < kBound; poll(nullptr, 0, 10)) {
    if (holds()) return true;
  }
  return false;
}

// How many bytes the process has read so far, from /proc/PID/io.
long BytesRead(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string name;
  long value = 0;
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return 0;
}

// The process's state from /proc/PID/stat: 'S' while it sleeps in a call.
char State(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t name_end = text.rfind(')');
  return name_end == std::string::npos || name_end + 2 >= text.size() ? '?' : text[name_end + 2];
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

// Each signal and what it ends the program with: the signal itself, which a shell sees as
// 128 + its number; SIGQUIT an exit with status 131, without a core dump.
struct Ending {
  const char* name;
  int signal_number;
  int status;
};
constexpr Ending kEndings[] = {{"SIGTERM", SIGTERM, kBySignal + SIGTERM},
                               {"SIGINT", SIGINT, kBySignal + SIGINT},
                               {"SIGHUP", SIGHUP, kBySignal + SIGHUP},
                               {"SIGQUIT", SIGQUIT, 131}};

// /dev/zero never runs dry and holds nothing but NULs, which the line discipline drops: the
// program reads on and on. Once it has read a megabyte, each signal ends it within two seconds.
TEST(PosixEndings, SignalsEndAProgramReadingAnEndlessInput) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    const int zeros = open("/dev/zero", O_RDONLY | O_CLOEXEC);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = Start(zeros, nowhere, -1);
    close(zeros);
    close(nowhere);
    ASSERT_TRUE(WaitUntil([pid] { return BytesRead(pid) > (1 << 20); }));
    const auto sent = Clock::now();
    kill(pid, ending.signal_number);
    EXPECT_EQ(Status(pid), ending.status);
    EXPECT_LT(Clock::now() - sent, std::chrono::seconds(2));
  }
}

// The same sessions over and over, into a pipe nobody reads: once every page of the pipe holds
// output (more than all pages but one could) and the program sleeps, it is blocked writing, and
// each signal still ends it within two seconds.
TEST(PosixEndings, SignalsEndAProgramBlockedOnAFullPipe) {
  std::string sessions = "\n";
  for (int i = 0; i < 200'000; ++i) sessions += "0\n14.2\n\n";
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    const int input = memfd_create("sessions", MFD_CLOEXEC);
    ASSERT_EQ(write(input, sessions.data(), sessions.size()),
              static_cast<ssize_t>(sessions.size()));
    lseek(input, 0, SEEK_SET);
    int output[2];
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    const pid_t pid = Start(input, output[1], -1);
    close(input);
    close(output[1]);
    const int capacity = fcntl(output[0], F_GETPIPE_SZ);
    constexpr int kPage = 4096;
    ASSERT_TRUE(WaitUntil([&] {
      int waiting = 0;
      return ioctl(output[0], FIONREAD, &waiting) == 0 && waiting > capacity - kPage &&
             State(pid) == 'S';
    }));
    const auto sent = Clock::now();
    kill(pid, ending.signal_number);
    EXPECT_EQ(Status(pid), ending.status);
    EXPECT_LT(Clock::now() - sent, std::chrono::seconds(2));
    close(output[0]);
  }
}

// A write that fails ends the program with status 1 and one line on standard error: the system's
// own words, from the C library's strerror.
TEST(PosixEndings, AFailedWriteEndsWithStatus1AndSaysWhy) {
  struct Case {
    const char* name;
    bool full_disk;  // /dev/full, or a pipe closed by its reader while SIGPIPE is ignored
    const char* want;
  };
  const Case kCases[] = {
      {"full disk", true, "zefna: cannot write the output: No space left on device\n"},
      {"closed pipe", false, "zefna: cannot write the output: Broken pipe\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    int errors[2], output[2] = {-1, -1};
    ASSERT_EQ(pipe2(errors, O_CLOEXEC), 0);
    int out = -1;
    if (c.full_disk) {
      out = open("/dev/full", O_WRONLY | O_CLOEXEC);
    } else {
      ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
      close(output[0]);
      out = output[1];
    }
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t pid = Start(nothing, out, errors[1], !c.full_disk);
    close(nothing);
    close(out);
    close(errors[1]);
    EXPECT_EQ(ReadAll(errors[0]), c.want);
    EXPECT_EQ(Status(pid), 1);
    close(errors[0]);
  }
}

// An input that cannot be read, as a directory: the title screen is written, and then the read
// fails with status 1 and its line on standard error.
TEST(PosixEndings, AFailedReadEndsWithStatus1AndSaysWhy) {
  int errors[2], output[2];
  ASSERT_EQ(pipe2(errors, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
  const int directory = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const pid_t pid = Start(directory, output[1], errors[1]);
  close(directory);
  close(output[1]);
  close(errors[1]);
  EXPECT_NE(ReadAll(output[0]).find("<enter> to continue..."), std::string::npos);
  EXPECT_EQ(ReadAll(errors[0]), "zefna: cannot read the input: Is a directory\n");
  EXPECT_EQ(Status(pid), 1);
  close(output[0]);
  close(errors[0]);
}

}  // namespace
