#include "utilities/lcf.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/screen_session.h"

namespace {

using console::Step;
using testing_support::RunScreen;
using testing_support::ScreenRun;

// Runs one screen: the rows of a table name theirs.
using ScreenRunner = ScreenRun (*)(const std::string& typed);

constexpr char kTitle[] = "\f\n Zefna v1.5\n\n";

// clang-format off
constexpr char kMenuScreen[] =
    "\f\n Zefna v1.5\n\n"
    " L C F Calculations\n"
    "\n"
    " <1>  Find L from C and F\n"
    " <2>  Find C from L and F\n"
    " <3>  Find F from L and C\n"
    " <9>  Return to Main Menu\n"
    "\n"
    " Selection: ";

constexpr char kSelection[] =
    "\n"
    " <0> Another calculation\n"
    " <1> Return to LCF Menu\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: ";
// clang-format on

// The three shown quantities, worked out in Python's float arithmetic with the same conversions
// (µH / 1e6, (pF / 1e9) / 1000 and so on) and printed with repr.
TEST(LcfFormulas, MatchTheWorkedExampleAndAnIndependentCalculation) {
  struct Case {
    utilities::Resonance (*compute)(double, double);
    double first, second;
    utilities::Resonance want;
  };
  const Case kCases[] = {
      // L = 10 µH, C = 100 pF: about 5 MHz; the capacitance comes back a hair under 100.
      {utilities::FrequencyFromLC, 10, 100, {10.0, 99.99999999999999, 5032.921210448372}},
      {utilities::FrequencyFromLC, 0.5, 3.3, {0.5, 3.3, 123901.95515511965}},
      // The same circuit the other two ways round, at 5 MHz.
      {utilities::CapacitanceFromLF, 10, 5000, {10.0, 101.32118364232443, 5000.0}},
      {utilities::CapacitanceFromLF, 22, 1, {22.0, 1151377086.8445957, 1.0}},
      {utilities::InductanceFromCF, 100, 5000, {10.132118364232443, 100.0, 5000.0}},
      {utilities::InductanceFromCF, 330, 7.15, {1501461.6354111477, 330.0, 7.15}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
    const utilities::Resonance got = c.compute(c.first, c.second);
    EXPECT_EQ(got.inductance_uh, c.want.inductance_uh);
    EXPECT_EQ(got.capacitance_pf, c.want.capacitance_pf);
    EXPECT_EQ(got.frequency_khz, c.want.frequency_khz);
  }
}

TEST(LcfMenu, ListsTheCalculatorsAndFollowsTheAnswer) {
  EXPECT_EQ(RunScreen<utilities::LcfMenu>("3\n").transcript, kMenuScreen + std::string("3\n"));
  struct Case {
    const char* typed;
    Step::Kind kind;
    console::ScreenFactory open;
  };
  const Case kCases[] = {
      {"1\n", Step::Kind::kHandOver, console::Make<utilities::FindLFromCF>},
      {"2\n", Step::Kind::kHandOver, console::Make<utilities::FindCFromLF>},
      {"\n  3 please\n", Step::Kind::kHandOver, console::Make<utilities::FindFFromLC>},
      {"9\n", Step::Kind::kMainMenu, nullptr},
      {"0\n", Step::Kind::kEnd, nullptr},  // 0 is no calculator here
      {"4\n", Step::Kind::kEnd, nullptr},  // nor is any other number
      {"-1\n", Step::Kind::kEnd, nullptr},
      {"65537\n", Step::Kind::kEnd, nullptr},  // beyond 16 bits: not taken as 1
      {"one\n", Step::Kind::kEnd, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const ScreenRun ran = RunScreen<utilities::LcfMenu>(c.typed);
    EXPECT_EQ(ran.step.kind, c.kind);
    EXPECT_EQ(ran.step.open, c.open);
    EXPECT_EQ(ran.transcript.find('\a'), std::string::npos);
  }
}

// Whole screens; the value lines are worked out in Python (float arithmetic, then Decimal
// rounding half away from zero on the exact binary value).
TEST(LcfCalculators, ShowTheEnteredValuesFirstAndTheComputedOneLast) {
  struct Case {
    ScreenRunner run;
    const char* typed;
    std::string want;
  };
  const Case kCases[] = {
      {RunScreen<utilities::FindFFromLC>, "10\n100\n9\n",
       kTitle +
           std::string(" Find F from L and C\n"
                       "\n"
                       " Enter L <µH>: 10\n"
                       " Enter C <pF>: 100\n"
                       "\n"
                       " Inductance  <L> = 10.000000 µH\n"
                       " Capacitance <C> = 100.000000 pF\n"
                       " Frequency   <F> = 5032.921 kHz\n") +
           kSelection + "9\n"},
      // The frequency line comes before the capacitance line although C is asked for first.
      {RunScreen<utilities::FindLFromCF>, "330\n7.15\n9\n",
       kTitle +
           std::string(" Find L from C and F\n"
                       "\n"
                       " Enter C <pF>: 330\n"
                       " Enter F <kHz>: 7.15\n"
                       "\n"
                       " Frequency   <F> =  7.150 kHz\n"
                       " Capacitance <C> = 330.000000 pF\n"
                       " Inductance  <L> = 1501461.635411 µH\n") +
           kSelection + "9\n"},
      {RunScreen<utilities::FindCFromLF>, "10\n5000\n9\n",
       kTitle +
           std::string(" Find C from L and F\n"
                       "\n"
                       " Enter L <µH>: 10\n"
                       " Enter F <kHz>: 5000\n"
                       "\n"
                       " Inductance  <L> = 10.000000 µH\n"
                       " Frequency   <F> = 5000.000 kHz\n"
                       " Capacitance <C> = 101.321184 pF\n") +
           kSelection + "9\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(c.run(c.typed).transcript, c.want);
  }
}

// Only the result lines of a few screens: below 10 kHz a frequency is padded to its 6 columns,
// too small a result is zeros, and a huge one is written whole (Python and Decimal as above).
TEST(LcfCalculators, PadSmallFrequenciesAndWriteTinyAndHugeResultsAsTheyAre) {
  struct Case {
    ScreenRunner run;
    const char* typed;
    const char* want_lines;
  };
  const Case kCases[] = {
      {RunScreen<utilities::FindCFromLF>, "22\n1\n9\n",
       " Inductance  <L> = 22.000000 µH\n"
       " Frequency   <F> =  1.000 kHz\n"
       " Capacitance <C> = 1151377086.844596 pF\n"},
      {RunScreen<utilities::FindFFromLC>, "1e6\n1e6\n9\n",
       " Inductance  <L> = 1000000.000000 µH\n"
       " Capacitance <C> = 1000000.000000 pF\n"
       " Frequency   <F> =  0.159 kHz\n"},
      {RunScreen<utilities::FindCFromLF>, "1e6\n1e9\n9\n",
       " Inductance  <L> = 1000000.000000 µH\n"
       " Frequency   <F> = 1000000000.000 kHz\n"
       " Capacitance <C> = 0.000000 pF\n"},
      {RunScreen<utilities::FindFFromLC>, "1e-20\n1e-20\n9\n",
       " Inductance  <L> = 0.000000 µH\n"
       " Capacitance <C> = 0.000000 pF\n"
       " Frequency   <F> = 15915494309188484447862784.000 kHz\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::string transcript = c.run(c.typed).transcript;
    EXPECT_NE(transcript.find(std::string("\n\n") + c.want_lines + kSelection), std::string::npos)
        << transcript;
  }
}

// The entry part of a calculator's screen, from its heading to the last accepted value: each
// refusal and the prompt it leads back to. A value not above 0 gets no empty line after its
// message, and the second prompt's message starts in the first column; the refusals the reader
// makes itself, and those of values whose results would not be finite, have one.
TEST(LcfCalculators, RefuseEachEntryWithItsOwnMessage) {
  struct Case {
    ScreenRunner run;
    const char* typed;
    std::string want;
  };
  const std::string kL = " Enter L <µH>: ";
  const std::string kC = " Enter C <pF>: ";
  const std::string kF = " Enter F <kHz>: ";
  const std::string kFirst = "\a Entry error!  Must be > 0\n";
  const std::string kSecond = "\aEntry error!  Must be > 0\n";
  const std::string kNan = "\a Entry error!  Not a number\n\n";
  const std::string kRange = "\a Entry error!  Out of range\n\n";
  const Case kCases[] = {
      {RunScreen<utilities::FindFFromLC>, "0\n-1\nten\n1e999\n\n10\n0\n-100\n1e-999\n100\n",
       " Find F from L and C\n\n" + kL + "0\n" + kFirst + kL + "-1\n" + kFirst + kL + "ten\n" +
           kNan + kL + "1e999\n" + kRange + kL + "\n10\n" + kC + "0\n" + kSecond + kC + "-100\n" +
           kSecond + kC + "1e-999\n" + kSecond + kC + "100\n"},
      // 1e-320 µH is 0 H, which no capacitance can resonate; 1e-200 µH can, but not with
      // 1e-200 pF, whose product with it is 0: that is refused at the capacitance, and the
      // inductance stands.
      {RunScreen<utilities::FindFFromLC>, "1e-320\n1e-200\n1e-200\n1e20\n",
       " Find F from L and C\n\n" + kL + "1e-320\n" + kRange + kL + "1e-200\n" + kC + "1e-200\n" +
           kRange + kC + "1e20\n"},
      // 1e-303 µH gives 1 / L beyond the reals; 1e-302 µH does not, but with 1 kHz the
      // capacitance does, and 1e-320 kHz squares to 0 MHz².
      {RunScreen<utilities::FindCFromLF>, "1e-303\n1e-302\n0\n1\n1e-320\n1e160\n",
       " Find C from L and F\n\n" + kL + "1e-303\n" + kRange + kL + "1e-302\n" + kF + "0\n" +
           kSecond + kF + "1\n" + kRange + kF + "1e-320\n" + kRange + kF + "1e160\n"},
      // 1e-297 pF gives 1 / C beyond the reals; 1e306 kHz is beyond them in hertz.
      {RunScreen<utilities::FindLFromCF>, "-5\n1e-297\n100\n-5\n1e306\n1e-320\nx\n5000\n",
       " Find L from C and F\n\n" + kC + "-5\n" + kFirst + kC + "1e-297\n" + kRange + kC + "100\n" +
           kF + "-5\n" + kSecond + kF + "1e306\n" + kRange + kF + "1e-320\n" + kRange + kF + "x\n" +
           kNan + kF + "5000\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::string transcript = c.run(std::string(c.typed) + "9\n").transcript;
    const std::string want = kTitle + c.want + "\n ";
    EXPECT_EQ(transcript.substr(0, want.size()), want);
    EXPECT_EQ(transcript.find("inf"), std::string::npos);
    EXPECT_EQ(transcript.find("nan"), std::string::npos);
  }
}

}  // namespace
