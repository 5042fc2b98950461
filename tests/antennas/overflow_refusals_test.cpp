// Every design refuses, at its frequency prompt, a frequency for which any number its screens
// would write is not finite, and takes the next one up, whose largest numbers are written whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "antennas/bobtail_curtain.h"
#include "antennas/bruce_array.h"
#include "antennas/dipole_curtain.h"
#include "antennas/extended_double_zepp.h"
#include "antennas/linear_loaded_vertical.h"
#include "antennas/log_periodic_yagi.h"
#include "antennas/rhombic.h"
#include "antennas/sterba_curtain.h"
#include "antennas/three_half_waves.h"
#include "antennas/two_element_quad.h"
#include "antennas/w2pv_wire_yagi.h"
#include "antennas/w8jk_lazy_h.h"
#include "antennas/zl_special.h"
#include "console/fake_console.h"
#include "console/screen.h"
#include "tests/support/screen_text.h"

namespace {

using console::Make;

constexpr std::string_view kFrequencyPrompt = " Enter design frequency <mhz>: ";

struct Case {
  console::ScreenFactory design;
  std::string_view heading;
  std::string_view prompt;
  std::string_view refused, accepted;
  // What the entry screen asks and is answered after the frequency: nothing for most designs.
  std::string_view then_prompt, then_typed;
  // The result line with the number that comes closest to the largest double: its text up to the
  // number, the number's first digits and how many digits it has before the point.
  std::string_view label, leading_digits;
  std::size_t whole_digits;
};

// The quotients, in Python floats (IEEE double, as the program divides): the refused frequency
// makes the named quotient overflow, the accepted one leaves every value finite. The leading
// digits and the digit counts are those of int(Decimal(value)) of the exact double.
// clang-format off
const Case kCases[] = {
    // 984 / 5.4e-306 overflows although 0.64 of it would not; at 5.5e-306 A is 1.145e308.
    {Make<antennas::ExtendedDoubleZeppDesign>, " Extended Double Zepp Design", kFrequencyPrompt,
     "5.4e-306", "5.5e-306", "", "", " Dimensions: A = ", "114501", 309},
    // 468 / 2e-306 overflows while the wavelength, 300 / 2e-306, does not; A is 1.56e308.
    {Make<antennas::ThreeHalfWavesDesign>, " Three Half Waves in Phase Design", kFrequencyPrompt,
     "2e-306", "3e-306", "", "", " Dimensions:  A = ", "155999", 309},
    // 413 / 2.2e-306 overflows; at 2.4e-306 A is 1.72e308.
    {Make<antennas::W8JKLazyHDesign>, " W8JK or Lazy H Design", kFrequencyPrompt,
     "2.2e-306", "2.4e-306", "", "", " Dimensions: A = ", "172083", 309},
    // 475.7 / 2.6e-306 overflows while A, 447.3 / 2.6e-306, does not: the fed element decides.
    {Make<antennas::ZLSpecialDesign>, " ZL-Special <HB9CV> Design", kFrequencyPrompt,
     "2.6e-306", "2.7e-306", "", "", "              B = ", "176185", 309},
    // 473 / 2.6e-306 overflows; at 2.7e-306 A is 1.75e308.
    {Make<antennas::BobtailCurtainDesign>, " Bobtail Curtain Design", kFrequencyPrompt,
     "2.6e-306", "2.7e-306", "", "", " Dimensions: A = ", "175185", 309},
    // Here the wavelength is the largest number: 300 / 1.6e-306 overflows, 300 / 1.7e-306 does not.
    {Make<antennas::BruceArrayDesign>, " Bruce Array Design", kFrequencyPrompt,
     "1.6e-306", "1.7e-306", "", "", " lambda: ", "176470", 309},
    // 468 / 2.6e-306 overflows; at 2.7e-306 B (and C) is 1.73e308.
    {Make<antennas::SterbaCurtainDesign>, " Sterba Curtain Design", kFrequencyPrompt,
     "2.6e-306", "2.7e-306", "", "", "             B = ", "173333", 309},
    // The row spacing, 468 / f, overflows first.
    {Make<antennas::DipoleCurtainDesign>, " 2 x 2 Dipole Curtain Design", kFrequencyPrompt,
     "2.6e-306", "2.7e-306", "", "",
     "             Vertical spacing is 1/2 wavelength  <", "173333", 309},
    // 984 / 5.4e-306 overflows on the way to the spacing, although a fifth of it would not.
    {Make<antennas::TwoElementQuadDesign>, " Two Element Quad Design", kFrequencyPrompt,
     "5.4e-306", "5.5e-306", "", "", "    Spacing : ", "357818", 308},
    // The foot wavelength, 984 / f, overflows: every dimension is a fraction of it.
    {Make<antennas::W2PVWireYagiDesign>, " 3 Element W2PV Wire Yagi Design", kFrequencyPrompt,
     "5.4e-306", "5.5e-306", "", "", "             Reflector      = ", "890967", 308},
    // 300 / 1e-306 overflows; at 1e-305 the wavelength is 3e307 m.
    {Make<antennas::LinearLoadedVerticalDesign>, " Linear Loaded Vertical Design", kFrequencyPrompt,
     "1e-306", "1e-305", "", "", " lambda: ", "299999", 308},
    // 300 / 1e-306 overflows; at 1e-305 and straight up the side is half of 3e307 m, times 3.28.
    {Make<antennas::RhombicDesign>, " Rhombic Design", kFrequencyPrompt,
     "1e-306", "1e-305", " Enter desired wave angle <0 to 90>: ", "90",
     " Dimensions:  length per side   = ", "491999", 308},
    // At 1e-305 the shortest element over 0.0808 overflows though no shown figure does; at 1e-304
    // E is 492 / (0.95e-304) / 2 = 2.59e306.
    {Make<antennas::LogPeriodicYagiDesign>, " Five Element Log Periodic Yagi Design",
     " Enter lowest design frequency <mhz>: ", "1e-305", "1e-304",
     " Enter highest design frequency <mhz>: ", "29",
     "       ───────────<E>────────┘└───────<E>───────────    E = ", "258947", 307},
};
// clang-format on

TEST(OverflowRefusals, EachDesignRefusesAtItsPromptAndWritesTheNextFrequencyWhole) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.heading);
    std::string typed = std::string(c.refused) + "\n" + std::string(c.accepted) + "\n";
    if (!c.then_typed.empty()) typed += std::string(c.then_typed) + "\n";
    console::FakeConsole fake(typed + "\n\n");
    const std::unique_ptr<console::Screen> design = c.design();
    EXPECT_EQ(design->Resume(fake).kind, console::Step::Kind::kEnd);
    const std::vector<std::string> screens = testing_support::Split(fake.Transcript(), '\f');
    ASSERT_GE(screens.size(), 3u);  // nothing before the entry screen, then at least one result

    std::string entry = "\n Zefna v1.5\n\n" + std::string(c.heading) + "\n\n";
    entry += std::string(c.prompt) + std::string(c.refused) + "\n";
    entry += "\a Entry error!  Out of range\n\n";
    entry += std::string(c.prompt) + std::string(c.accepted) + "\n";
    if (!c.then_typed.empty())
      entry += std::string(c.then_prompt) + std::string(c.then_typed) + "\n";
    EXPECT_EQ(screens[1], entry);

    std::size_t found = 0;
    for (std::size_t screen = 2; screen < screens.size(); ++screen) {
      EXPECT_EQ(screens[screen].find("inf"), std::string::npos);
      EXPECT_EQ(screens[screen].find("nan"), std::string::npos);
      for (const std::string& line : testing_support::Split(screens[screen], '\n')) {
        if (!line.starts_with(std::string(c.label) + std::string(c.leading_digits))) continue;
        ++found;
        const std::string number = line.substr(c.label.size());
        EXPECT_EQ(number.find('.'), c.whole_digits) << number.substr(0, 20);
        EXPECT_EQ(number.find_first_not_of("0123456789"), c.whole_digits);
      }
    }
    EXPECT_GE(found, 1u);
  }
}

}  // namespace
