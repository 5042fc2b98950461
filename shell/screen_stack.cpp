#include "shell/screen_stack.h"

#include <vector>

#include "shell/model_screen.h"

namespace shell {

void RunScreens(console::Console& console, std::unique_ptr<console::Screen> bottom,
                std::unique_ptr<console::Screen> first) {
  std::vector<std::unique_ptr<console::Screen>> open;
  open.push_back(std::move(bottom));
  if (first) open.push_back(std::move(first));
  for (;;) {
    const console::Step step = open.back()->Resume(console);
    switch (step.kind) {
      case console::Step::Kind::kEnd:
        if (open.size() > 1) open.pop_back();
        break;
      case console::Step::Kind::kOpen:
        open.push_back(step.open());
        break;
      case console::Step::Kind::kHandOver:
        if (open.size() > 1) open.pop_back();
        open.push_back(step.open());
        break;
      case console::Step::Kind::kMainMenu:
        open.resize(1);
        break;
      case console::Step::Kind::kModel:
        open.push_back(MakeModelScreen(step.model));
        break;
      case console::Step::Kind::kQuit:
        return;
    }
    if (open.back()->NeverEnds() && open.size() > 2) {
      open.erase(open.begin() + 1, open.end() - 1);
    }
  }
}

}  // namespace shell
