#include "utilities/solar_flux.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/fake_console.h"
#include "tests/support/design_screens.h"

namespace {

using console::Step;

// The expected values below come from Python's float arithmetic (IEEE double, like ours) with the
// operations in the same order; shown values were rounded from the exact binary value with
// decimal.Decimal and ROUND_HALF_UP.

TEST(SunspotNumber, FollowsTheFormulaInItsOrder) {
  struct Case {
    double solar_flux, want;
  };
  constexpr Case kCases[] = {
      {65, 1.7086618531889144},  // the least accepted flux: about 1.7
      {100, 47.079133847051764}, {150, 104.99304918353096}, {300, 248.82238575143913},
      {1e20, 335199999591.0101},  // 85.12 is lost in the sum; sqrt gives exactly 1e10
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.solar_flux);
    EXPECT_EQ(utilities::SunspotNumber(c.solar_flux), c.want);
  }
}

TEST(SolarFlux, FollowsTheFormulaInItsOrder) {
  struct Case {
    double sunspot_number, want;
  };
  constexpr Case kCases[] = {
      {1, 64.47888999999999},  // the least converted number, about 64.5; summed the other
                               // way round, 63.75 + (0.728 + 0.00089) is 64.47889
      {37.3, 92.1426481},      // 0.00089 * (37.3 * 37.3) would give 92.14264809999999
      {50, 102.375},           // exactly 102.375
      {100, 145.45000000000002},
      {175, 218.40624999999997},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.sunspot_number);
    EXPECT_EQ(utilities::SolarFlux(c.sunspot_number), c.want);
  }
}

// clang-format off
constexpr std::string_view kFluxScreen =
    "\f\n Zefna v1.5\n\n"
    " Solar Flux => Sunspot Number\n"
    "\n"
    " Formula used:  SSN = 33.52 * sqrt(85.12 + SF) - 408.99\n"
    "\n";
constexpr std::string_view kFluxPrompt = " Enter solar flux value [0 to quit]: ";
constexpr std::string_view kSunspotScreen =
    "\f\n Zefna v1.5\n\n"
    " Sunspot Number => Solar Flux\n"
    "\n"
    " Formula used:  SF = 63.75 + (0.728 * SSN) + (0.00089 * SSN^2)\n"
    "\n";
constexpr std::string_view kSunspotPrompt = " Enter sunspot number [0 to quit]: ";
constexpr std::string_view kMenuScreen =
    "\f\n Zefna v1.5\n\n"
    " Solar Flux  <=>  Sunspot Number Calculations\n"
    "\n"
    " <1> Solar Flux => Sunspot Number\n"
    " <2> Sunspot Number => Solar Flux\n"
    " <3> General Information\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: ";
// clang-format on

std::string Refusal(std::string_view message, std::string_view prompt) {
  std::string text = "\a";
  text += message;
  text += "\n\n";
  text += prompt;
  return text;
}

// Resumes `screen` once with `typed` as the keyboard. A screen still waiting when the typed lines
// run out gives no step.
struct Outcome {
  std::string transcript;
  std::optional<Step> step;
};

Outcome ResumeOnce(console::Screen& screen, const std::string& typed) {
  console::FakeConsole fake(typed);
  Outcome outcome;
  try {
    outcome.step = screen.Resume(fake);
  } catch (const console::InputEnded&) {
  }
  outcome.transcript = fake.Transcript();
  return outcome;
}

// A converter, its screen and prompt, for the tables that both converters share.
struct Side {
  console::ScreenFactory make;
  std::string_view screen, prompt;
};
const Side kFlux = {console::Make<utilities::FluxToSunspot>, kFluxScreen, kFluxPrompt};
const Side kSunspot = {console::Make<utilities::SunspotToFlux>, kSunspotScreen, kSunspotPrompt};

TEST(ConverterScreens, RefuseBadEntriesAndAskAgain) {
  struct Case {
    const Side* side;
    const char* typed;
    std::string_view message;
  };
  const Case kCases[] = {
      {&kFlux, "64.99", " Entry error!  Must be >= 65"},  // just below the least flux
      {&kFlux, "-1", " Entry error!  Must be >= 65"},
      {&kFlux, "-1e300", " Entry error!  Must be >= 65"},
      {&kFlux, "65x", " Entry error!  Not a number"},
      {&kFlux, "1e999", " Entry error!  Out of range"},
      {&kSunspot, "-1", " Entry error!  Must be >= 1"},
      {&kSunspot, "-0.001", " Entry error!  Must be >= 1"},
      {&kSunspot, "1,5", " Entry error!  Not a number"},
      {&kSunspot, "-1e999", " Entry error!  Out of range"},
      {&kSunspot, "1e200", " Entry error!  Out of range"},    // its square overflows
      {&kSunspot, "4.5e155", " Entry error!  Out of range"},  // 0.00089 * n * n passes 1.8e308
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::unique_ptr<console::Screen> screen = c.side->make();
    const Outcome outcome = ResumeOnce(*screen, std::string(c.typed) + "\n");
    EXPECT_FALSE(outcome.step);
    EXPECT_EQ(outcome.transcript, std::string(c.side->screen) + std::string(c.side->prompt) +
                                      c.typed + "\n" + Refusal(c.message, c.side->prompt));
  }
}

TEST(ConverterScreens, ShowTheConversionThenStartAgainOnAFreshScreen) {
  struct Case {
    const Side* side;
    const char* typed;
    std::string_view entered, computed;
  };
  const Case kCases[] = {
      {&kFlux, "65", " Solar Flux     = 65.00", " Sunspot Number = 1.71"},      // 1.70866...
      {&kFlux, "150", " Solar Flux     = 150.00", " Sunspot Number = 104.99"},  // 104.99304...
      {&kFlux, "1e20", " Solar Flux     = 100000000000000000000.00",
       " Sunspot Number = 335199999591.01"},  // large numbers are written whole
      {&kSunspot, "1", " Sunspot Number = 1.00", " Solar Flux     = 64.48"},     // 64.47888...
      {&kSunspot, "50", " Sunspot Number = 50.00", " Solar Flux     = 102.38"},  // tie, away from 0
      {&kSunspot, "150", " Sunspot Number = 150.00",
       " Solar Flux     = 192.97"},  // stored as 192.97499999999999431...
      {&kSunspot, "1e10", " Sunspot Number = 10000000000.00",
       " Solar Flux     = 89000007280000064.00"},  // exactly 89000007280000064
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::unique_ptr<console::Screen> screen = c.side->make();
    // Text typed at the closing " <enter> " is ignored.
    const Outcome outcome = ResumeOnce(*screen, std::string(c.typed) + "\nignored words\n");
    EXPECT_FALSE(outcome.step);
    EXPECT_EQ(outcome.transcript, std::string(c.side->screen) + std::string(c.side->prompt) +
                                      c.typed + "\n\n" + std::string(c.entered) + "\n" +
                                      std::string(c.computed) + "\n\n <enter> ignored words\n" +
                                      std::string(c.side->screen) + std::string(c.side->prompt));
  }
}

TEST(FluxToSunspot, OpensTheMenuOnZeroAndRefusesTheZeroWhenTheMenuHasEnded) {
  for (const char* zero : {"0", "-0", "0.0e5", "  +.0  and words"}) {
    SCOPED_TRACE(zero);
    utilities::FluxToSunspot screen;
    const Outcome opened = ResumeOnce(screen, std::string(zero) + "\n");
    ASSERT_TRUE(opened.step);
    EXPECT_EQ(opened.step->kind, Step::Kind::kOpen);
    EXPECT_EQ(opened.step->open, console::Make<utilities::SolarFluxMenu>);
    EXPECT_EQ(opened.transcript, std::string(kFluxScreen) + std::string(kFluxPrompt) + zero + "\n");
    // Carried on below the menu's lines: no fresh screen, the refusal and the prompt; the next
    // 0 opens the menu again.
    const Outcome carried_on = ResumeOnce(screen, "0\n");
    ASSERT_TRUE(carried_on.step);
    EXPECT_EQ(carried_on.step->kind, Step::Kind::kOpen);
    EXPECT_EQ(carried_on.transcript, Refusal(" Entry error!  Must be >= 65", kFluxPrompt) + "0\n");
  }
  EXPECT_TRUE(utilities::FluxToSunspot().NeverEnds());
}

TEST(SunspotToFlux, HandsOverToTheMenuOnZeroAndEndsBelowOne) {
  struct Case {
    const char* typed;
    Step::Kind want;
  };
  constexpr Case kCases[] = {
      {"0", Step::Kind::kHandOver},  // once its menu ends it would only end as well
      {"-0", Step::Kind::kHandOver},   {"0.5", Step::Kind::kEnd},
      {"0.9999999", Step::Kind::kEnd}, {"1e-300", Step::Kind::kEnd},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    utilities::SunspotToFlux screen;
    const Outcome outcome = ResumeOnce(screen, std::string(c.typed) + "\n");
    ASSERT_TRUE(outcome.step);
    EXPECT_EQ(outcome.step->kind, c.want);
    if (c.want == Step::Kind::kHandOver) {
      EXPECT_EQ(outcome.step->open, console::Make<utilities::SolarFluxMenu>);
    }
    EXPECT_EQ(outcome.transcript,
              std::string(kSunspotScreen) + std::string(kSunspotPrompt) + c.typed + "\n");
  }
  EXPECT_FALSE(utilities::SunspotToFlux().NeverEnds());
}

TEST(SolarFluxMenu, HandsOverToItsChoicesAndEndsOnAnyOtherAnswer) {
  struct Case {
    const char* typed;
    Step::Kind want;
    console::ScreenFactory open;
  };
  const Case kCases[] = {
      {"1", Step::Kind::kHandOver, console::Make<utilities::FluxToSunspot>},
      {"2 and words", Step::Kind::kHandOver, console::Make<utilities::SunspotToFlux>},
      {"$3", Step::Kind::kHandOver, console::Make<utilities::SolarFluxInfo>},
      {"9", Step::Kind::kMainMenu, nullptr},
      {"09", Step::Kind::kMainMenu, nullptr},
      {"0", Step::Kind::kEnd, nullptr},
      {"4", Step::Kind::kEnd, nullptr},
      {"10", Step::Kind::kEnd, nullptr},
      {"-1", Step::Kind::kEnd, nullptr},
      {"65537", Step::Kind::kEnd, nullptr},  // outside 16 bits: names no choice, not 1
      {"1.0", Step::Kind::kEnd, nullptr},    // not a whole number
      {"one", Step::Kind::kEnd, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    utilities::SolarFluxMenu menu;
    const Outcome outcome = ResumeOnce(menu, std::string("\n") + c.typed + "\n");
    ASSERT_TRUE(outcome.step);
    EXPECT_EQ(outcome.step->kind, c.want);
    if (c.open) {
      EXPECT_EQ(outcome.step->open, c.open);
    }
    // No beep and no message, whatever the answer: an empty line only waits.
    EXPECT_EQ(outcome.transcript, std::string(kMenuScreen) + "\n" + c.typed + "\n");
  }
}

// Three lines on where the value is broadcast and three on where it is measured, each within 67
// columns; then the unit.
TEST(SolarFluxInfo, StatesWhereTheFluxComesFromInItsLayout) {
  utilities::SolarFluxInfo info;
  const Outcome outcome = ResumeOnce(info, "words\n");
  ASSERT_TRUE(outcome.step);
  EXPECT_EQ(outcome.step->kind, Step::Kind::kHandOver);
  EXPECT_EQ(outcome.step->open, console::Make<utilities::SolarFluxMenu>);
  // clang-format off
  const std::string kScreen = testing_support::Picture({
      "\f",
      " Zefna v1.5",
      "",
      " Solar Flux Information",
      "",
      " The current solar flux value is broadcast by radio station WWV at",
      " 18 minutes past the hour.  WWV transmits on 2.5, 5, 10, 15 and",
      " 20 MHz from Fort Collins, Colorado.",
      "",
      " Solar flux is measured at 2800 MHz (10.7 cm) at the Algonquin",
      " Radio Observatory near Ottawa, Canada.  The daily value is read",
      " at 1700 UTC.",
      "",
      " One solar flux unit is equivalent to:",
      "",
      "",
      "         10E-22   Joules/second/square meter/hertz",
      "",
      "",
      " <enter> for Solar Flux Menu...words",
  });
  // clang-format on
  EXPECT_EQ(outcome.transcript, kScreen);
  // After the clear, every line fits in 67 columns.
  testing_support::ExpectFitsTheScreen(outcome.transcript.substr(1), 67);
}

}  // namespace
