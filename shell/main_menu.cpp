#include "shell/main_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "antennas/bobtail_curtain.h"
#include "antennas/bruce_array.h"
#include "antennas/dipole_curtain.h"
#include "antennas/extended_double_zepp.h"
#include "antennas/linear_loaded_vertical.h"
#include "antennas/log_periodic_yagi.h"
#include "antennas/rhombic.h"
#include "antennas/short_yagi.h"
#include "antennas/sterba_curtain.h"
#include "antennas/three_half_waves.h"
#include "antennas/two_element_quad.h"
#include "antennas/w2pv_wire_yagi.h"
#include "antennas/w8jk_lazy_h.h"
#include "antennas/zl_special.h"
#include "console/operations.h"
#include "shell/hidden_screen.h"
#include "shell/notice.h"
#include "shell/title_screen.h"
#include "utilities/lcf.h"
#include "utilities/quarter_wave.h"
#include "utilities/solar_flux.h"
#include "utilities/sunrise_sunset.h"
#include "utilities/transmission_line.h"

namespace shell {

namespace {

constexpr MenuEntry kMainMenuEntries[] = {
    {0, console::Make<antennas::ExtendedDoubleZeppDesign>},
    {1, console::Make<antennas::ThreeHalfWavesDesign>},
    {2, console::Make<antennas::W8JKLazyHDesign>},
    {3, console::Make<antennas::ZLSpecialDesign>},
    {4, console::Make<antennas::BobtailCurtainDesign>},
    {5, console::Make<antennas::BruceArrayDesign>},
    {6, console::Make<antennas::SterbaCurtainDesign>},
    {7, console::Make<antennas::DipoleCurtainDesign>},
    {8, console::Make<antennas::TwoElementQuadDesign>},
    {9, console::Make<antennas::LogPeriodicYagiDesign>},
    {10, console::Make<antennas::W2PVWireYagiDesign>},
    {11, console::Make<antennas::ShortYagiNotes>},
    {12, console::Make<antennas::RhombicDesign>},
    {13, console::Make<antennas::LinearLoadedVerticalDesign>},
    {14, console::Make<TitleScreen>},
    {15, console::Make<utilities::SunriseSunset>},
    {16, console::Make<utilities::QuarterWaveMatchingSection>},
    {17, console::Make<utilities::SolarFluxMenu>},
    {18, console::Make<utilities::LcfMenu>},
    {19, console::Make<utilities::TransmissionLineMenu>},
    {99, console::Make<ExitScreen>},
    {666, console::Make<HiddenScreen>},
};

constexpr bool ChoicesAreUnique(std::span<const MenuEntry> entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[i].choice == entries[j].choice) return false;
    }
  }
  return true;
}
static_assert(ChoicesAreUnique(kMainMenuEntries));

// clang-format off
constexpr std::string_view kFrame[] = {
    "", "", "", "",
    "          ╔═══════════════════════════════════════════════════════════╗",
};
// Between these, the row with the version.
constexpr std::string_view kFrameBody[] = {
    "          ╠═════════════════════════════╦═════════════════════════════╣",
    "          ║ <0> Extended Double Zepp    ║ <10> W2PV 3-el Wire Yagi    ║",
    "          ║ <1> 3-Element Collinear     ║ <11> 3 Element Short Yagi   ║",
    "          ║ <2> W8JK or Lazy H          ║ <12> Horizontal Rhombic     ║",
    "          ║ <3> ZL-Special (HB9CV)      ║ <13> Linear Loaded Vertical ║",
    "          ║ <4> Bobtail Curtain         ╟─────────────────────────────╢",
    "          ║ <5> Bruce Array             ║ <15> Find Sunrise / Sunset  ║",
    "          ║ <6> Sterba Curtain          ║ <16> Find 1/4 Wave Z-xfmr   ║",
    "          ║ <7> 2 x 2 Dipole Curtain    ║ <17> SF <=> Sunspot Number  ║",
    "          ║ <8> Two Element Quad        ║ <18> LCF Calculations       ║",
    "          ║ <9> 5-el Log Periodic Yagi  ║ <19> Xmission Line Design   ║",
    "          ╠═════════════════════════════╬═════════════════════════════╣",
};
// clang-format on

constexpr std::size_t kLeftCell = 29;
static_assert(kCopyright.size() + 2 <= kLeftCell);

// The whole menu screen after its clear, built once: it is shown on every pass.
std::string MenuText() {
  std::string text;
  for (const std::string_view line : kFrame) {
    text += line;
    text += '\n';
  }
  text += VersionRow(24, 2 * kLeftCell + 1);
  text += '\n';
  for (const std::string_view line : kFrameBody) {
    text += line;
    text += '\n';
  }
  text += "          ║  ";
  text += kCopyright;
  text.append(kLeftCell - 2 - kCopyright.size(), ' ');
  text += "║ <99> Exit to DOS            ║\n";
  text += "          ╚═════════════════════════════╩═════════════════════════════╝\n";
  text += "\n          Selection: ";
  return text;
}

const MenuEntry* FindEntry(std::int16_t choice) {
  for (const MenuEntry& entry : kMainMenuEntries) {
    if (entry.choice == choice) return &entry;
  }
  return nullptr;
}

}  // namespace

std::span<const MenuEntry> MainMenuEntries() { return kMainMenuEntries; }

console::Step MainMenu::Resume(console::Console& console) {
  static const std::string kText = MenuText();
  for (;;) {
    console::NewScreen(console);
    console.Write(kText);
    const std::optional<std::int16_t> selection = console::ReadIntegerLine(console);
    // A number that is no entry shows the menu again at once, with no message.
    if (!selection) continue;
    if (const MenuEntry* entry = FindEntry(*selection))
      return {console::Step::Kind::kOpen, entry->open};
  }
}

}  // namespace shell
