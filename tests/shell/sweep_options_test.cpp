#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

shell::CommandLineAnswer Answer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "zefna");
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  const auto answer = shell::AnswerCommandLine(pointers);
  EXPECT_TRUE(answer.has_value());
  return answer.value_or(shell::CommandLineAnswer{});
}

// The deck's frequency cards, FR and what follows each (XQ or RP), one line each.
std::vector<std::string> FrequencyCards(const std::string& deck) {
  std::vector<std::string> cards;
  std::size_t at = 0;
  while ((at = deck.find("\nFR ", at)) != std::string::npos) {
    const std::size_t end = deck.find('\n', deck.find('\n', at + 1) + 1);
    cards.push_back(deck.substr(at + 1, end - at - 1));
    at = end;
  }
  return cards;
}

TEST(SweepOption, SweepsFromFromToToInWholeStepsTakingToWhereRoundingHidesIt) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> want;
  };
  const Case kCases[] = {
      // 14 to 14.35 in 0.05: 8 frequencies, the pattern still at the design frequency.
      {{"--nec", "10", "14.2", "--sweep", "14", "14.35", "0.05"},
       {"FR 0 8 0 0 14.0 0.05\nXQ 0", "FR 0 1 0 0 14.2 0.0\nRP 0 91 72 1000 0.0 0.0 2.0 5.0"}},
      // (29.7 - 28) / 0.1 is 16.999999999999993 and (2 - 1.8) / 0.1 1.9999999999999996 in
      // doubles: whole steps all the same, so 29.7 and 2 are swept.
      {{"--nec", "10", "28.4", "--sweep", "28", "29.7", "0.1"},
       {"FR 0 18 0 0 28.0 0.1\nXQ 0", "FR 0 1 0 0 28.4 0.0\nRP 0 91 72 1000 0.0 0.0 2.0 5.0"}},
      {{"--nec", "4", "1.9", "--sweep", "1.8", "2", "0.1"},
       {"FR 0 3 0 0 1.8 0.1\nXQ 0", "FR 0 1 0 0 1.9 0.0\nRP 0 46 72 1000 0.0 0.0 2.0 5.0"}},
      // 14.37 is no whole step from 14: the last is 14.35. A step wider than the span leaves
      // FROM alone.
      {{"--nec", "10", "14.2", "--sweep", "14", "14.37", "0.05"},
       {"FR 0 8 0 0 14.0 0.05\nXQ 0", "FR 0 1 0 0 14.2 0.0\nRP 0 91 72 1000 0.0 0.0 2.0 5.0"}},
      {{"--nec", "10", "14.2", "--sweep", "14", "15", "2"},
       {"FR 0 1 0 0 14.0 2.0\nXQ 0", "FR 0 1 0 0 14.2 0.0\nRP 0 91 72 1000 0.0 0.0 2.0 5.0"}},
      // 2000 steps are the most: 2001 frequencies.
      {{"--nec", "10", "14.2", "--sweep", "1", "21", "0.01"},
       {"FR 0 2001 0 0 1.0 0.01\nXQ 0", "FR 0 1 0 0 14.2 0.0\nRP 0 91 72 1000 0.0 0.0 2.0 5.0"}},
      // --at moves the pattern alone; the log periodic's band sweep stays.
      {{"--nec", "10", "14.2", "--at", "14.35"},
       {"FR 0 41 0 0 11.36 0.142\nXQ 0", "FR 0 1 0 0 14.35 0.0\nRP 0 91 72 1000 0.0 0.0 2.0 5.0"}},
      {{"--nec", "9", "14", "21.45", "--at", "21.2"},
       {"FR 0 55 0 0 14.0 0.13796296296296295\nXQ 0",
        "FR 0 1 0 0 21.2 0.0\nRP 0 91 72 1000 0.0 0.0 2.0 5.0"}},
      {{"--nec", "10", "14.2", "--at", "30", "--sweep", "29", "30", "1"},
       {"FR 0 2 0 0 29.0 1.0\nXQ 0", "FR 0 1 0 0 30.0 0.0\nRP 0 91 72 1000 0.0 0.0 2.0 5.0"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const shell::CommandLineAnswer answer = Answer(c.arguments);
    EXPECT_EQ(answer.status, 0) << answer.text;
    EXPECT_EQ(FrequencyCards(answer.text), c.want);
  }
}

TEST(SweepOption, RefusesAnEmptyBackwardOrTooLongSweepAndAPatternOutsideHf) {
  struct Case {
    std::vector<std::string> options;
    const char* message;
  };
  const Case kCases[] = {
      {{"--sweep", "14", "14.35"},
       "--sweep needs 3 values (--sweep FROM TO STEP)\nTry 'zefna --help' for more information."},
      {{"--sweep", "a", "14", "0.1"},
       "--sweep takes three numbers of MHz (FROM TO STEP), not \"a\""},
      {{"--sweep", "14", "14.35", "x"},
       "--sweep takes three numbers of MHz (FROM TO STEP), not \"x\""},
      {{"--sweep", "0", "14", "0.1"},
       "--sweep takes frequencies above 0 and up to 30 MHz, not \"0\""},
      {{"--sweep", "-1", "14", "0.1"},
       "--sweep takes frequencies above 0 and up to 30 MHz, not \"-1\""},
      {{"--sweep", "14", "30.5", "0.1"},
       "--sweep takes frequencies above 0 and up to 30 MHz, not \"30.5\""},
      {{"--sweep", "14", "14", "0.1"}, "--sweep runs upward: FROM \"14\" is not below TO \"14\""},
      {{"--sweep", "15", "14", "0.1"}, "--sweep runs upward: FROM \"15\" is not below TO \"14\""},
      {{"--sweep", "14", "15", "0"}, "--sweep takes a STEP above 0, not \"0\""},
      {{"--sweep", "14", "15", "-0.1"}, "--sweep takes a STEP above 0, not \"-0.1\""},
      // 2002 steps; and a step so small that the count is past any integer.
      {{"--sweep", "1", "21.02", "0.01"},
       "--sweep from 1 to 21.02 MHz in steps of 0.01 is more than 2001 frequencies"},
      {{"--sweep", "1", "30", "1e-300"},
       "--sweep from 1 to 30 MHz in steps of 1e-300 is more than 2001 frequencies"},
      // One frequency past the most: 2001 steps.
      {{"--sweep", "1", "21.01", "0.01"},
       "--sweep from 1 to 21.01 MHz in steps of 0.01 is more than 2001 frequencies"},
      {{"--at", "0"}, "--at takes a frequency above 0 and up to 30 MHz, not \"0\""},
      {{"--at", "30.01"}, "--at takes a frequency above 0 and up to 30 MHz, not \"30.01\""},
      {{"--at", "x"}, "--at takes a frequency above 0 and up to 30 MHz, not \"x\""},
      {{"--at"}, "--at needs a value (--at MHZ)\nTry 'zefna --help' for more information."},
      {{"--band"},
       "--band belongs to --model, not --nec\nTry 'zefna --help' for more information."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> arguments{"--nec", "10", "14.2"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const shell::CommandLineAnswer answer = Answer(arguments);
    EXPECT_EQ(answer.text, "zefna: " + std::string(c.message) + "\n");
    EXPECT_TRUE(answer.to_error);
    EXPECT_EQ(answer.status, 2);
  }
}

}  // namespace
