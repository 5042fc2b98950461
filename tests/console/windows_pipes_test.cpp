// The program on Windows with its output into a pipe that its reader has closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>

#include "tests/support/session_runner.h"

namespace {

// Through a pipe that its reader has closed, a write fails (there is no SIGPIPE to end the
// program): the session ends there with status 1 instead of running on to the end of its input.
TEST(WindowsPipes, AClosedOutputEndsTheProgramWithStatus1) {
  std::string input = "\n";
  for (int i = 0; i < 200'000; ++i) input += "0\n14.2\n\n";
  testing_support::RunOptions options;
  options.read_limit = 100;
  const testing_support::Run run = testing_support::RunProgram(input, options);
  EXPECT_EQ(run.output.size(), 100u);
  EXPECT_EQ(run.status, 1);
}

// The write that fails says so on standard error, in one line: what failed, then the system's
// own words for it (which depend on the system's language, so only their presence is checked).
TEST(WindowsPipes, AFailedWriteSaysWhatFailedOnStandardError) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE output_read = nullptr, output_write = nullptr, error_read = nullptr, error_write = nullptr;
  ASSERT_TRUE(CreatePipe(&output_read, &output_write, &inherited, 0));
  ASSERT_TRUE(CreatePipe(&error_read, &error_write, &inherited, 0));
  SetHandleInformation(error_read, HANDLE_FLAG_INHERIT, 0);
  CloseHandle(output_read);  // nobody reads the output
  const HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inherited, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nothing;
  startup.hStdOutput = output_write;
  startup.hStdError = error_write;
  PROCESS_INFORMATION child{};
  char command_line[] = "zefna";
  ASSERT_TRUE(CreateProcessA(ZEFNA_BINARY, command_line, nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &startup, &child));
  CloseHandle(output_write);
  CloseHandle(error_write);
  CloseHandle(nothing);
  std::string error;
  char buffer[512];
  DWORD got = 0;
  while (ReadFile(error_read, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    error.append(buffer, got);
  }
  CloseHandle(error_read);
  ASSERT_EQ(WaitForSingleObject(child.hProcess, 10000), WAIT_OBJECT_0);
  DWORD status = 0;
  GetExitCodeProcess(child.hProcess, &status);
  CloseHandle(child.hProcess);
  CloseHandle(child.hThread);
  EXPECT_EQ(status, 1u);
  constexpr std::string_view kWhat = "zefna: cannot write the output: ";
  EXPECT_EQ(error.rfind(kWhat, 0), 0u) << error;
  EXPECT_GT(error.size(), kWhat.size() + 1) << error;
  EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
}

}  // namespace
