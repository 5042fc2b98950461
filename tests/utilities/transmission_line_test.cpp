#include "utilities/transmission_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/operations.h"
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
    " Transmission Line Design\n"
    "\n"
    " <1> Open-wire Dimensions\n"
    " <2> Electrical quarter-wave\n"
    " <3> Electrical half-wave\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: ";

constexpr char kSelection[] =
    " <0> Another calculation\n"
    " <1> Return to T-line Menu\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: ";
// clang-format on

// Python's float arithmetic, in the same order, printed with repr.
TEST(TransmissionLineFormulas, MatchAnIndependentCalculation) {
  EXPECT_EQ(utilities::OpenWireSpacingInches(450, 0.051), 2.260936596142552);  // exp(x) * r
  EXPECT_EQ(utilities::OpenWireSpacingInches(600, 0.016), 2.5104077051328995);
  EXPECT_EQ(utilities::LineWavelengthFeet(14.2), 69.29577464788733);  // 984 / f
  EXPECT_EQ(utilities::LineLengthFeet(69.29577464788733, 0.25, 0.66), 11.433802816901409);
  // Z = 118.68 ln(S / r) holds the other way round.
  EXPECT_NEAR(118.68 * std::log(utilities::OpenWireSpacingInches(300, 0.0254) / 0.0254), 300, 1e-9);
}

TEST(TransmissionLineMenu, ListsTheCalculatorsAndFollowsTheAnswer) {
  EXPECT_EQ(RunScreen<utilities::TransmissionLineMenu>("1\n").transcript,
            kMenuScreen + std::string("1\n"));
  struct Case {
    const char* typed;
    Step::Kind kind;
    console::ScreenFactory open;
  };
  const Case kCases[] = {
      {"1\n", Step::Kind::kHandOver, console::Make<utilities::OpenWireLineDesign>},
      {"2\n", Step::Kind::kHandOver, console::Make<utilities::ElectricalQuarterWave>},
      {"3 and more\n", Step::Kind::kHandOver, console::Make<utilities::ElectricalHalfWave>},
      {"9\n", Step::Kind::kMainMenu, nullptr},
      {"0\n", Step::Kind::kEnd, nullptr},  // 0 is no calculator here
      {"19\n", Step::Kind::kEnd, nullptr},
      {"$10000\n", Step::Kind::kEnd, nullptr},  // 65536, beyond 16 bits: not taken as 0
      {"2.5\n", Step::Kind::kEnd, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const ScreenRun ran = RunScreen<utilities::TransmissionLineMenu>(c.typed);
    EXPECT_EQ(ran.step.kind, c.kind);
    EXPECT_EQ(ran.step.open, c.open);
    EXPECT_EQ(ran.transcript.find('\a'), std::string::npos);
  }
}

// The worked example: 450 Ω from #10 to #20.
TEST(OpenWireLineDesign, ShowsTheSpacingForEveryGauge) {
  EXPECT_EQ(RunScreen<utilities::OpenWireLineDesign>("450\n9\n").transcript,
            kTitle +
                std::string(" Open-Wire Transmission Line Design\n"
                            "\n"
                            " Enter desired impedance <Ω>: 450\n"
                            "\n"
                            " Data for: 450.00 Ω\n"
                            "\n"
                            " gauge         spacing\n"
                            " -----    ------------------\n"
                            "  #10  =  2.26 in  <5.74 cm>\n"
                            "  #12  =  1.79 in  <4.55 cm>\n"
                            "  #14  =  1.42 in  <3.61 cm>\n"
                            "  #16  =  1.13 in  <2.86 cm>\n"
                            "  #18  =  0.89 in  <2.27 cm>\n"
                            "  #20  =  0.71 in  <1.80 cm>\n"
                            "\n"
                            "\n") +
                kSelection + "9\n");
}

// The entry part of the screen up to the accepted impedance. Every refusal has an empty line
// after it. Spacings stay finite up to about 84237.0124 Ω (found by bisection in Python).
TEST(OpenWireLineDesign, RefusesImpedancesNotAboveZeroOrTooLarge) {
  const std::string kPrompt = " Enter desired impedance <Ω>: ";
  const std::string typed = "0\n-50\nfifty\n1e999\n84238\n84237\n9\n";
  const std::string want =
      kTitle + std::string(" Open-Wire Transmission Line Design\n\n") + kPrompt +
      "0\n\a Entry error!  Must be > 0\n\n" + kPrompt + "-50\n\a Entry error!  Must be > 0\n\n" +
      kPrompt + "fifty\n\a Entry error!  Not a number\n\n" + kPrompt +
      "1e999\n\a Entry error!  Out of range\n\n" + kPrompt +
      "84238\n\a Entry error!  Out of range\n\n" + kPrompt + "84237\n\n Data for: 84237.00 Ω\n";
  const std::string transcript = RunScreen<utilities::OpenWireLineDesign>(typed).transcript;
  EXPECT_EQ(transcript.substr(0, want.size()), want);
  EXPECT_EQ(transcript.find("inf"), std::string::npos);
}

// Whole screens; the value lines worked out in Python (984 / f, (λ · fraction) · VF, / 3.28) and
// rounded with Decimal half away from zero.
TEST(ElectricalLength, ShowsFrequencyWavelengthFactorAndLength) {
  struct Case {
    ScreenRunner run;
    const char* typed;
    std::string want;
  };
  const Case kCases[] = {
      {RunScreen<utilities::ElectricalQuarterWave>, "14.2\n0.66\n9\n",
       kTitle +
           std::string(" Electrical Quarter-Wave Calculation\n"
                       "\n"
                       " Enter design frequency <mhz>: 14.2\n"
                       " Enter velocity factor <0.1 to 1.0>: 0.66\n"
                       "\n"
                       " Frequency  = 14.200 mhz\n"
                       " Lambda     = 21.127 meters\n"
                       " Vel Factor = 0.66\n"
                       " 1/4 Wave   = 11.434 ft  <3.486 m>\n"
                       "\n") +
           kSelection + "9\n"},
      {RunScreen<utilities::ElectricalHalfWave>, "7.05\n.8\n9\n",
       kTitle +
           std::string(" Electrical Half-Wave Calculation\n"
                       "\n"
                       " Enter design frequency <mhz>: 7.05\n"
                       " Enter velocity factor <0.1 to 1.0>: .8\n"
                       "\n"
                       " Frequency  = 7.050 mhz\n"
                       " Lambda     = 42.553 meters\n"
                       " Vel Factor = 0.80\n"
                       " Half Wave  = 55.830 ft  <17.021 m>\n"
                       "\n") +
           kSelection + "9\n"},
      // The factor is shown to two decimals but the length uses it as typed: 0.666, not 0.67.
      {RunScreen<utilities::ElectricalQuarterWave>, "3.5\n0.666\n9\n",
       kTitle +
           std::string(" Electrical Quarter-Wave Calculation\n"
                       "\n"
                       " Enter design frequency <mhz>: 3.5\n"
                       " Enter velocity factor <0.1 to 1.0>: 0.666\n"
                       "\n"
                       " Frequency  = 3.500 mhz\n"
                       " Lambda     = 85.714 meters\n"
                       " Vel Factor = 0.67\n"
                       " 1/4 Wave   = 46.810 ft  <14.271 m>\n"
                       "\n") +
           kSelection + "9\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(c.run(c.typed).transcript, c.want);
  }
}

// The entry part up to the accepted factor: the frequency is refused by the standard entry, the
// factor against its upper bound first; a refused factor repeats only its own prompt. 984 / 1e-306
// is beyond the reals, 984 / 1e-305 is not.
TEST(ElectricalLength, RefusesFrequenciesAndFactorsOutsideTheirBounds) {
  const std::string kFreq = " Enter design frequency <mhz>: ";
  const std::string kVf = " Enter velocity factor <0.1 to 1.0>: ";
  struct Case {
    ScreenRunner run;
    const char* typed;
    std::string want;
  };
  const Case kCases[] = {
      {RunScreen<utilities::ElectricalQuarterWave>, "30\n0\n-1\n1e-306\n29.99\n1.0\n",
       " Electrical Quarter-Wave Calculation\n\n" + kFreq +
           "30\n\a Entry error!  Must be < 30\n\n" + kFreq + "0\n\a Entry error!  Must be > 0\n\n" +
           kFreq + "-1\n\a Entry error!  Must be > 0\n\n" + kFreq +
           "1e-306\n\a Entry error!  Out of range\n\n" + kFreq + "29.99\n" + kVf + "1.0\n"},
      {RunScreen<utilities::ElectricalHalfWave>, "1e-305\n1.01\n2\n0\n0.09\n-1\nfast\n\n0.1\n",
       " Electrical Half-Wave Calculation\n\n" + kFreq + "1e-305\n" + kVf +
           "1.01\n\a Entry error!  Must be <= 1.0\n\n" + kVf +
           "2\n\a Entry error!  Must be <= 1.0\n\n" + kVf +
           "0\n\a Entry error!  Must be >= 0.1\n\n" + kVf +
           "0.09\n\a Entry error!  Must be >= 0.1\n\n" + kVf +
           "-1\n\a Entry error!  Must be >= 0.1\n\n" + kVf +
           "fast\n\a Entry error!  Not a number\n\n" + kVf + "\n0.1\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const std::string transcript = c.run(std::string(c.typed) + "9\n").transcript;
    const std::string want = kTitle + c.want + "\n Frequency  = ";
    EXPECT_EQ(transcript.substr(0, want.size()), want);
    EXPECT_EQ(transcript.find("inf"), std::string::npos);
  }
}

// The design frequency is left where the standard entry puts it.
TEST(ElectricalLength, LeavesTheFrequencyInDesignFrequency) {
  RunScreen<utilities::ElectricalHalfWave>("21.1\n0.5\n9\n");
  EXPECT_EQ(console::DesignFrequency, 21.1);
}

}  // namespace
