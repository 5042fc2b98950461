// The model key on the result screens of the designs that have a model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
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

namespace {

constexpr std::string_view kF5 = "\x1b[15~";

// A design, what is typed on its screens before the key, the entry and values its model goes by
// (as typed), and enough Enters to see it through its waits after.
struct Case {
  console::ScreenFactory make;
  std::string before_key;
  int entry;
  std::vector<double> values;
};

std::vector<Case> Cases() {
  return {
      {console::Make<antennas::ExtendedDoubleZeppDesign>, "14.2\n", 0, {14.2}},
      {console::Make<antennas::ThreeHalfWavesDesign>, "14.2\n", 1, {14.2}},
      {console::Make<antennas::W8JKLazyHDesign>, "14.2\n", 2, {14.2}},
      {console::Make<antennas::ZLSpecialDesign>, "14.2\n", 3, {14.2}},
      {console::Make<antennas::BobtailCurtainDesign>, "7.1\n", 4, {7.1}},
      {console::Make<antennas::BruceArrayDesign>, "14.2\n", 5, {14.2}},
      {console::Make<antennas::SterbaCurtainDesign>, "14.2\n", 6, {14.2}},
      {console::Make<antennas::DipoleCurtainDesign>, "14.2\n", 7, {14.2}},
      {console::Make<antennas::TwoElementQuadDesign>, "14.2\n", 8, {14.2}},
      {console::Make<antennas::LogPeriodicYagiDesign>, "14\n14.35\n", 9, {14, 14.35}},
      // The log periodic's second result page, its data, takes the key too.
      {console::Make<antennas::LogPeriodicYagiDesign>, "14\n14.35\n\n", 9, {14, 14.35}},
      {console::Make<antennas::W2PVWireYagiDesign>, "14.2\n", 10, {14.2}},
      {console::Make<antennas::RhombicDesign>, "14.2\n30\n", 12, {14.2, 30}},
      {console::Make<antennas::LinearLoadedVerticalDesign>, "3.6\n", 13, {3.6}},
  };
}

const std::string kEnters = "\n\n\n\n\n\n";

// The last screen of a transcript, from its clear on.
std::string LastScreen(const std::string& transcript) {
  return transcript.substr(transcript.rfind('\f'));
}

TEST(ModelKey, AsksForTheDesignsModelThenShowsItsResultScreenAgain) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.entry);
    console::FakeConsole fake(c.before_key + std::string(kF5) + kEnters, true);
    const std::unique_ptr<console::Screen> screen = c.make();
    const console::Step asked = screen->Resume(fake);
    ASSERT_EQ(asked.kind, console::Step::Kind::kModel);
    EXPECT_EQ(asked.model.entry, c.entry);
    EXPECT_EQ(asked.model.values, c.values);
    const std::string result_screen = LastScreen(fake.Transcript());
    const std::size_t before = fake.Transcript().size();
    // Once the model screen has ended, the same screen is drawn again and waits as before.
    EXPECT_EQ(screen->Resume(fake).kind, console::Step::Kind::kEnd);
    EXPECT_EQ(fake.Transcript().substr(before, result_screen.size()), result_screen);
  }
}

TEST(ModelKey, DoesNothingWithoutKeysAndEscOnlyWipesTheLine) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.entry);
    // Through a pipe the key's bytes are an ignored sequence; Esc at a keyboard's wait wipes
    // the line and the wait goes on.
    const std::pair<std::string, bool> typed[] = {
        {c.before_key + std::string(kF5) + kEnters, false},
        {c.before_key + "x\x1b" + kEnters, true},
    };
    console::FakeConsole plain(c.before_key + kEnters);
    EXPECT_EQ(c.make()->Resume(plain).kind, console::Step::Kind::kEnd);
    for (const auto& [bytes, keys] : typed) {
      console::FakeConsole fake(bytes, keys);
      EXPECT_EQ(c.make()->Resume(fake).kind, console::Step::Kind::kEnd);
      EXPECT_EQ(fake.Transcript(), plain.Transcript());
    }
  }
}

}  // namespace
