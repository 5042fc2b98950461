// Runs a program and reports its exit status and peak resident memory: "peak_launcher OUT PROGRAM
// ARGS..." writes "STATUS PEAK_KIB" to the file OUT. A child forked from a large test process
// would count the test's own pages in its peak; forked from this small program it counts only its
// own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) return 125;
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return 125;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return 125;
  std::fprintf(out, "%d %ld\n", code, usage.ru_maxrss);
  std::fclose(out);
  return 0;
}
