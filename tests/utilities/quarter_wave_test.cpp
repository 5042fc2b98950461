#include "utilities/quarter_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "console/fake_console.h"
#include "tests/support/screen_session.h"

namespace {

TEST(SectionImpedance, IsTheGeometricMeanOfLoadAndSource) {
  struct Case {
    double load_ohms, source_ohms, want_ohms;
  };
  constexpr Case kCases[] = {
      {200, 50, 100},                // the worked value
      {75, 75, 75},                  // equal impedances give the same again
      {300, 75, 150},                // sqrt(22500) by hand
      {100, 50, 70.71067811865476},  // Python math.sqrt(5000)
      {1e300, 1e-300, 1},            // Python: the product is exactly 1.0
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.load_ohms);
    EXPECT_EQ(utilities::SectionImpedance(c.load_ohms, c.source_ohms), c.want_ohms);
  }
}

// clang-format off
constexpr std::string_view kHead =
    "\f"
    "\n"
    " Zefna v1.5\n"
    "\n"
    " Quarter Wave Matching Section\n"
    "\n"
    " Formula used: Zt = sqrt(Zo * Zl)\n"
    "\n";
constexpr std::string_view kLoad = " Enter load impedance <Ω> [0 to quit]: ";
constexpr std::string_view kSource = " Enter source impedance <Ω>: ";
constexpr std::string_view kChoices =
    "\n"
    "\n"
    " <0> Another calculation\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: ";
// clang-format on

using testing_support::Refusal;
using Session = testing_support::ScreenRun;

Session RunScreen(const std::string& typed) {
  return testing_support::RunScreen<utilities::QuarterWaveMatchingSection>(typed);
}

TEST(QuarterWaveMatchingSection, ShowsTheSourceBeforeTheLoad) {
  const Session session = RunScreen("200\n50\n9\n");
  // clang-format off
  const std::string want = std::string(kHead) +
      std::string(kLoad) + "200\n" +
      std::string(kSource) + "50\n" +
      "\n"
      " Source <Zo> = 50.00 Ω\n"
      " Load   <Zl> = 200.00 Ω\n"
      " Xfmr   <Zt> = 100.00 Ω\n" +
      std::string(kChoices) + "9\n";
  // clang-format on
  EXPECT_EQ(session.transcript, want);
  EXPECT_EQ(session.step.kind, console::Step::Kind::kMainMenu);
}

// A load of 0 leaves at once, with no beep and no source prompt, whatever was refused before it.
TEST(QuarterWaveMatchingSection, LeavesAtALoadOfZero) {
  struct Case {
    const char* typed;
    std::string after_head;
  };
  const Case kCases[] = {
      {"0\n", std::string(kLoad) + "0\n"},
      {"\n  0.0 ohms\n", std::string(kLoad) + "\n  0.0 ohms\n"},
      {"-0\n", std::string(kLoad) + "-0\n"},  // minus zero is still zero
      {"-5\n0\n", std::string(kLoad) + "-5\n" + Refusal(" Entry error!  Must be > 0") +
                      std::string(kLoad) + "0\n"},
      {"load\n-1e999\n0\n",
       std::string(kLoad) + "load\n" + Refusal(" Entry error!  Not a number") + std::string(kLoad) +
           "-1e999\n" + Refusal(" Entry error!  Out of range") + std::string(kLoad) + "0\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const Session session = RunScreen(c.typed);
    EXPECT_EQ(session.transcript, std::string(kHead) + c.after_head);
    EXPECT_EQ(session.step.kind, console::Step::Kind::kMainMenu);
  }
}

// Only the source prompt comes again after a refused source; the load stands, and 0 is no way out
// there.
TEST(QuarterWaveMatchingSection, RefusesASourceThatIsNotAboveZero) {
  const Session session = RunScreen("200\n0\n-50\n50\n9\n");
  const std::string refused = Refusal(" Entry error!  Must be > 0");
  // clang-format off
  const std::string want = std::string(kHead) +
      std::string(kLoad) + "200\n" +
      std::string(kSource) + "0\n" + refused +
      std::string(kSource) + "-50\n" + refused +
      std::string(kSource) + "50\n" +
      "\n"
      " Source <Zo> = 50.00 Ω\n"
      " Load   <Zl> = 200.00 Ω\n"
      " Xfmr   <Zt> = 100.00 Ω\n" +
      std::string(kChoices) + "9\n";
  // clang-format on
  EXPECT_EQ(session.transcript, want);
}

// Neither impedance has an upper bound, but a pair whose product leaves the range of double has no
// section impedance to show: the source, the value that completes the pair, is refused.
TEST(QuarterWaveMatchingSection, RefusesASourceWhoseProductWithTheLoadOverflows) {
  const Session session = RunScreen("1e300\n1e10\n1e-300\n9\n");
  const std::string want_start = std::string(kHead) + std::string(kLoad) + "1e300\n" +
                                 std::string(kSource) + "1e10\n" +
                                 Refusal(" Entry error!  Out of range") + std::string(kSource) +
                                 "1e-300\n\n Source <Zo> = 0.00 Ω\n Load   <Zl> = 1";
  EXPECT_EQ(session.transcript.substr(0, want_start.size()), want_start);
  // The product is exactly 1.0 (Python), so the section is 1 Ω.
  EXPECT_NE(session.transcript.find(" Ω\n Xfmr   <Zt> = 1.00 Ω\n"), std::string::npos);
}

TEST(QuarterWaveMatchingSection, StartsAfreshOnlyForZero) {
  struct Case {
    const char* answer;
    console::Step::Kind want;
  };
  constexpr Case kCases[] = {
      {"0", console::Step::Kind::kHandOver},    {"9", console::Step::Kind::kMainMenu},
      {"1", console::Step::Kind::kMainMenu},    {"-9", console::Step::Kind::kMainMenu},
      {"zero", console::Step::Kind::kMainMenu}, {"0.0", console::Step::Kind::kMainMenu},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.answer);
    const Session session = RunScreen(std::string("75\n75\n") + c.answer + "\n");
    EXPECT_EQ(session.step.kind, c.want);
    if (c.want == console::Step::Kind::kHandOver) {
      // A new screen of the same kind takes this one's place, so repeats never pile up.
      EXPECT_EQ(session.step.open, &console::Make<utilities::QuarterWaveMatchingSection>);
    }
  }
}

}  // namespace
