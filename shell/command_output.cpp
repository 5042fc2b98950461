#include "shell/command_output.h"

namespace shell {

bool WriteAll(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

int Refuse(const std::string& message, int status) {
  std::string line = "zefna: ";
  line.append(message).append("\n");
  WriteAll(stderr, line);
  return status;
}

}  // namespace shell
