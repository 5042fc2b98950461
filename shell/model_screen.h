#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "shell/model_command.h"

namespace shell {

// The model of a design from its result screen, where the model key opened it, with the values
// typed there. It asks for what --model takes and a builder knows (the ground, the height, the
// wire and, for a design fed against ground, the radials), each with the design's own shown
// between < and > for Enter to take; runs nec2c with its progress on the screen (Ctrl-C stops the
// run and asks again); then shows --model's text in pages of 80 by 25, with keys for the trim,
// the matching networks and the deck, the SVG drawing and the Touchstone file written to a file
// named there. Esc, or Enter on the last page, ends it: the design's result screen shows again.
// Without an engine to run (chosen as --model chooses one without --engine) it says so and ends.
class ModelScreen final : public console::Screen {
 public:
  explicit ModelScreen(console::ModelAsked asked);
  console::Step Resume(console::Console& console) override;

 private:
  enum class Next { kAsk, kRun, kPages, kEnd };
  Next Ask(console::Console& console);
  Next Run(console::Console& console);
  Next Pages(console::Console& console);
  bool AskOption(console::Console& console, const std::string& prompt, const char* option,
                 const std::string& default_text);
  Next Checked(console::Console& console);
  Next Stopped(console::Console& console, std::string message);
  Next Act(console::Console& console, char key);
  void WriteFile(console::Console& console, char key);

  console::ModelAsked asked_;
  std::vector<std::string> arguments_;  // the options answered, as a command line has them
  ModelRequest request_;
  std::optional<ModelOutcome> outcome_;
  std::string notice_;  // a line for the top of the next questions
  std::size_t page_ = 0;
};

std::unique_ptr<console::Screen> MakeModelScreen(const console::ModelAsked& asked);

}  // namespace shell
