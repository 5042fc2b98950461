#pragma once

#include <memory>
#include <vector>

#include "console/console.h"

namespace console {

class Screen;
using ScreenFactory = std::unique_ptr<Screen> (*)();

// A design to be modelled: its main menu entry and the values typed on its screen, in its order.
struct ModelAsked {
  int entry = 0;
  std::vector<double> values;
};

// What a screen asks of the shell when it gives control back.
struct Step {
  enum class Kind {
    kEnd,       // this screen ends; the one beneath it carries on
    kOpen,      // `open` goes on top; this screen carries on when it ends
    kHandOver,  // this screen ends and `open` takes its place: it would only end as well
    kMainMenu,  // every screen above the main menu ends; the main menu shows itself again
    kQuit,      // the program ends
    kModel,     // the model screen of `model` goes on top; this screen carries on when it ends
  };
  Kind kind;
  ScreenFactory open = nullptr;
  ModelAsked model = {};
};

// One screen of the program. Resume runs it until it ends or opens another screen; a screen that
// opens another midway keeps its place in a member and carries on from there when resumed.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual Step Resume(Console& console) = 0;
  // A screen that never ends: nothing beneath it but the main menu can ever carry on again, so the
  // shell lets those go when it comes on top.
  virtual bool NeverEnds() const { return false; }
};

template <class T>
std::unique_ptr<Screen> Make() {
  return std::make_unique<T>();
}

}  // namespace console
