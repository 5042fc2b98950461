// The answer at the " Selection: " prompt after a result, the same for all six calculators of the
// L-C-F and transmission-line sub-menus: 0 the same calculator afresh, 1 its sub-menu, 9 the main
// menu, and any answer that names no choice back to the main menu by ending the calculator.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/screen.h"
#include "tests/support/screen_session.h"
#include "utilities/lcf.h"
#include "utilities/transmission_line.h"

namespace {

using console::Make;
using console::Step;
using testing_support::RunScreen;
using testing_support::ScreenRun;

struct Calculator {
  std::string_view name;
  ScreenRun (*run)(const std::string& typed);
  std::string_view values;  // accepted values, one a line, up to the result
  console::ScreenFactory itself, sub_menu;
};

const Calculator kCalculators[] = {
    {"L from C and F", RunScreen<utilities::FindLFromCF>, "100\n5000\n",
     Make<utilities::FindLFromCF>, Make<utilities::LcfMenu>},
    {"C from L and F", RunScreen<utilities::FindCFromLF>, "10\n5000\n",
     Make<utilities::FindCFromLF>, Make<utilities::LcfMenu>},
    {"F from L and C", RunScreen<utilities::FindFFromLC>, "10\n100\n", Make<utilities::FindFFromLC>,
     Make<utilities::LcfMenu>},
    {"open-wire line", RunScreen<utilities::OpenWireLineDesign>, "450\n",
     Make<utilities::OpenWireLineDesign>, Make<utilities::TransmissionLineMenu>},
    {"quarter wave", RunScreen<utilities::ElectricalQuarterWave>, "14\n1\n",
     Make<utilities::ElectricalQuarterWave>, Make<utilities::TransmissionLineMenu>},
    {"half wave", RunScreen<utilities::ElectricalHalfWave>, "14\n1\n",
     Make<utilities::ElectricalHalfWave>, Make<utilities::TransmissionLineMenu>},
};

enum class Opens { kItself, kSubMenu, kNothing };

struct Answer {
  std::string_view typed;
  Step::Kind kind;
  Opens opens;
};

constexpr Answer kAnswers[] = {
    {"0\n", Step::Kind::kHandOver, Opens::kItself},  // another calculation, afresh
    {"  0 again\n", Step::Kind::kHandOver, Opens::kItself},
    {"1\n", Step::Kind::kHandOver, Opens::kSubMenu},  // the sub-menu in its place
    {"$1\n", Step::Kind::kHandOver, Opens::kSubMenu},
    {"9\n", Step::Kind::kMainMenu, Opens::kNothing},
    {"\n\n9\n", Step::Kind::kMainMenu, Opens::kNothing},  // empty lines do not answer
    // 2 and 3 are the sub-menu's other calculators, not choices here.
    {"2\n", Step::Kind::kEnd, Opens::kNothing},
    {"3\n", Step::Kind::kEnd, Opens::kNothing},
    {"65536\n", Step::Kind::kEnd, Opens::kNothing},  // beyond 16 bits: not taken as 0
    {"65537\n", Step::Kind::kEnd, Opens::kNothing},  // nor as 1
    {"-1\n", Step::Kind::kEnd, Opens::kNothing},
    {"1.0\n", Step::Kind::kEnd, Opens::kNothing},  // not a whole number
    {"back\n", Step::Kind::kEnd, Opens::kNothing},
};

TEST(SelectionAnswers, LeadEveryCalculatorToTheSameScreens) {
  for (const Calculator& calculator : kCalculators) {
    for (const Answer& answer : kAnswers) {
      SCOPED_TRACE(std::string(calculator.name) + ", answer " + std::string(answer.typed));
      const ScreenRun ran =
          calculator.run(std::string(calculator.values) + std::string(answer.typed));
      EXPECT_EQ(ran.step.kind, answer.kind);
      const console::ScreenFactory want = answer.opens == Opens::kItself    ? calculator.itself
                                          : answer.opens == Opens::kSubMenu ? calculator.sub_menu
                                                                            : nullptr;
      EXPECT_EQ(ran.step.open, want);
      // The answer is never refused: no beep, and the transcript ends with what was typed.
      EXPECT_EQ(ran.transcript.find('\a'), std::string::npos);
      EXPECT_TRUE(ran.transcript.ends_with(" Selection: " + std::string(answer.typed)));
    }
  }
}

}  // namespace
