#include <memory>

#include "console/standard_console.h"
#include "shell/main_menu.h"
#include "shell/screen_stack.h"
#include "shell/title_screen.h"

int main() {
  const std::unique_ptr<console::StandardConsole> console = console::OpenStandardConsole();
  int status = 0;
  try {
    shell::RunScreens(*console, shell::Make<shell::MainMenu>(), shell::Make<shell::TitleScreen>());
  } catch (const console::InputEnded&) {
    console->Write("\n");
  } catch (const console::Interrupted& interrupted) {
    status = 128 + interrupted.SignalNumber();
  }
  console->Close();
  return status;
}
