#include "tests/support/session_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

namespace testing_support {

Run RunProgram(const std::string& input, const RunOptions& options) {
  const std::vector<std::string>& arguments = options.arguments;
  const std::vector<std::string>& environment = options.environment;
  std::vector<char*> argv{const_cast<char*>("zefna")};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& variable : environment)
    envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  int to_child[2], from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0) return {};
  // The program runs under a small launcher, so that its peak memory is its own.
  char report[] = "/tmp/zefna-run-XXXXXX";
  const int report_fd = mkstemp(report);
  if (report_fd < 0) return {};
  close(report_fd);
  std::vector<char*> launch{const_cast<char*>(ZEFNA_LAUNCHER), report,
                            const_cast<char*>(ZEFNA_BINARY)};
  launch.insert(launch.end(), argv.begin() + 1, argv.end());
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(to_child[0], STDIN_FILENO);
    dup2(from_child[1], STDOUT_FILENO);
    close(to_child[0]);
    close(to_child[1]);
    close(from_child[0]);
    close(from_child[1]);
    // As a shell starts it, whatever this test does with the signal, unless asked otherwise.
    signal(SIGPIPE, options.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    execve(ZEFNA_LAUNCHER, launch.data(), envp.data());
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  signal(SIGPIPE, SIG_IGN);
  fcntl(to_child[1], F_SETFL, O_NONBLOCK);
  // Feed the input and drain the output together, so neither side blocks on a full pipe.
  Run run;
  std::size_t sent = 0;
  bool writing = true;
  if (input.empty()) {
    close(to_child[1]);
    writing = false;
  }
  char buffer[65536];
  for (;;) {
    pollfd fds[2] = {{from_child[0], POLLIN, 0}, {writing ? to_child[1] : -1, POLLOUT, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR) break;
    if (writing && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(to_child[1], input.data() + sent, input.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      if (n < 0 && errno != EAGAIN) sent = input.size();
      if (sent == input.size()) {
        close(to_child[1]);
        writing = false;
      }
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t n = read(from_child[0], buffer, sizeof buffer);
      if (n <= 0) break;
      const auto got = static_cast<std::size_t>(n);
      if (options.sink != nullptr) {
        options.sink(std::string_view(buffer, got), options.context);
      } else {
        run.output.append(buffer, std::min(got, options.read_limit - run.output.size()));
      }
      if (run.output.size() >= options.read_limit) break;
    }
  }
  if (writing) close(to_child[1]);
  close(from_child[0]);
  waitpid(pid, nullptr, 0);
  std::istringstream(ReadFile(report)) >> run.status >> run.peak_kib;
  unlink(report);
  return run;
}

}  // namespace testing_support
