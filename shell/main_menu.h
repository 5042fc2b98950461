#pragma once

#include <cstdint>
#include <span>

#include "console/screen.h"

namespace shell {

// A main menu number and the screen it opens.
struct MenuEntry {
  std::int16_t choice;
  console::ScreenFactory open;
};

// The dispatch table: every number the main menu answers to, listed or not.
std::span<const MenuEntry> MainMenuEntries();

// The framed main menu. It never ends: it reads selections until one names an entry, opens it,
// and shows itself again when that entry's screens have ended.
class MainMenu final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
  bool NeverEnds() const override { return true; }
};

}  // namespace shell
