#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/standard_console.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"
#include "shell/model_command.h"
#include "shell/screen_stack.h"
#include "shell/title_screen.h"
#include "shell/trim_command.h"

int main(int argc, char** argv) {
  console::HoldClosedStandardStreams();
  const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
  // The model's run writes as it goes (its progress on standard error), so it answers for itself;
  // but help is asked for anywhere on the line.
  const bool command = argc >= 2 && !shell::AsksForHelp(arguments);
  if (command && std::string_view(argv[1]) == "--model") {
    return shell::RunModelCommand(
        std::span<const char* const>(argv + 2, static_cast<std::size_t>(argc - 2)));
  }
  // So does a deck trimmed by runs of the engine.
  if (command && std::string_view(argv[1]) == "--nec" &&
      std::find(argv + 2, argv + argc, std::string_view("--trim")) != argv + argc) {
    return shell::RunTrimmedNecCommand(
        std::span<const char* const>(argv + 2, static_cast<std::size_t>(argc - 2)));
  }
  const std::optional<shell::CommandLineAnswer> answer = shell::AnswerCommandLine(arguments);
  if (answer) {
    std::FILE* stream = answer->to_error ? stderr : stdout;
    // A text longer than the stream's buffer is written past it, so fwrite's count says whether
    // that part went, and fflush only whether the rest did.
    const bool written =
        std::fwrite(answer->text.data(), 1, answer->text.size(), stream) == answer->text.size();
    return std::fflush(stream) == 0 && written ? answer->status : 1;
  }

  const std::unique_ptr<console::StandardConsole> console = console::OpenStandardConsole();
  int status = 0;
  std::string failure;
  try {
    shell::RunScreens(*console, console::Make<shell::MainMenu>(),
                      console::Make<shell::TitleScreen>());
  } catch (const console::InputEnded&) {
    console->Write("\n");
  } catch (const console::Interrupted& interrupted) {
    status = 128 + interrupted.SignalNumber();
  } catch (const console::IoFailed& failed) {
    status = 1;
    failure = failed.what();
  }
  console->Close();
  // After the terminal is put back, so that the message stands on a line of its own.
  if (!failure.empty()) std::fprintf(stderr, "zefna: %s\n", failure.c_str());
  return status;
}
