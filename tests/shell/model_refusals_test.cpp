#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/command_run.h"
#include "tests/support/engine_support.h"

namespace {

using testing_support::NewFolder;

using Ran = testing_support::CommandResult;

// The engine named by ZEFNA_NEC2C is not there, so that a refusal that comes later than the
// options' shows as the missing engine's.
constexpr const char* kNoEngine = "/nonexistent/zefna-nec2c";

Ran RunZefna(const std::vector<std::string>& arguments, const std::string& path) {
  return testing_support::RunToEnd(arguments, NewFolder("zefna-model-options"), path, kNoEngine);
}

constexpr const char* kNoEngineRefusal =
    "ZEFNA_NEC2C names no program that can be run: \"/nonexistent/zefna-nec2c\"";

constexpr const char* kWireUsage =
    "--wire takes a diameter and its unit, as 2mm, 0.08in or 12awg, not ";

TEST(ModelRefusals, RefuseEveryBadValueWithStatus2AndNothingOnStandardOutput) {
  struct Case {
    std::vector<std::string> arguments;
    std::string want;  // on standard error, after "zefna: "
  };
  const std::string kHelp = "\nTry 'zefna --help' for more information.";
  const std::string ground_names =
      "--ground takes free, perfect, average, sea-water, fresh-water, wet, medium-dry, very-dry, "
      "city or EPS,SIGMA (a relative permittivity above 1 and at most 1000, and a conductivity of "
      "0 to 100000000 S/m), not ";
  const Case kCases[] = {
      {{"--model", "10", "14.2", "--wire", "0mm"}, "--wire takes a diameter above 0, not \"0mm\""},
      {{"--nec", "10", "14.2", "--wire", "-1in"}, "--wire takes a diameter above 0, not \"-1in\""},
      {{"--model", "10", "14.2", "--wire", "infmm"},
       "--wire takes a finite diameter, not \"infmm\""},
      {{"--nec", "10", "14.2", "--wire", "2"}, std::string(kWireUsage) + "\"2\""},
      {{"--nec", "10", "14.2", "--wire", "2cm"}, std::string(kWireUsage) + "\"2cm\""},
      {{"--model", "10", "14.2", "--wire"},
       "--wire needs a value (--wire DIAMETER)\nTry 'zefna --help' for more information."},
      {{"--nec", "10", "14.2", "--ground", "mud"}, ground_names + "\"mud\""},
      {{"--model", "8", "14.2", "--ground", "1,0.01"}, ground_names + "\"1,0.01\""},
      {{"--nec", "8", "14.2", "--ground", "13,-1"}, ground_names + "\"13,-1\""},
      {{"--nec", "8", "14.2", "--ground", "13"}, ground_names + "\"13\""},
      {{"--nec", "8", "14.2", "--ground", "1001,0.01"}, ground_names + "\"1001,0.01\""},
      {{"--nec", "8", "14.2", "--ground", "1000,100000001"}, ground_names + "\"1000,100000001\""},
      {{"--nec", "10", "14.2", "--json"}, "--json belongs to --model, not --nec" + kHelp},
      {{"--nec", "10", "14.2", "--match"}, "--match belongs to --model, not --nec" + kHelp},
      {{"--model", "10", "14.2", "--match", "--match"}, "--match is given twice" + kHelp},
      {{"--model", "10", "14.2", "--trim", "--trim"}, "--trim is given twice" + kHelp},
      {{"--nec", "10", "14.2", "--trim", "--trim"}, "--trim is given twice" + kHelp},
      // A value's refusal comes before the trim's.
      {{"--nec", "8", "30", "--trim"}, "Entry error!  Must be < 30"},
      {{"--model", "0", "14.2", "--trim"},
       "--trim does not apply to entry 0: the extended double Zepp is cut for gain, not for "
       "resonance: it is matched at its feed"},
      {{"--nec", "2", "14.2", "--trim"},
       "--trim does not apply to entry 2: the W8JK's close-spaced pair is not cut to resonance: "
       "it is matched at its feed"},
      {{"--model", "5", "14.2", "--trim"},
       "--trim does not apply to entry 5: the Bruce array's sections are cut for its pattern, not "
       "for resonance: it is matched at its feed"},
      {{"--nec", "6", "14.2", "--trim"},
       "--trim does not apply to entry 6: the Sterba curtain's sections are cut to phase each "
       "other, not for resonance: it is matched at its feed"},
      {{"--model", "9", "14", "21.45", "--trim"},
       "--trim does not apply to entry 9: the log periodic covers a band: no one length makes it "
       "resonate, and its elements are scaled to each other"},
      {{"--nec", "12", "14.2", "15", "--trim"},
       "--trim does not apply to entry 12: the rhombic is terminated, a travelling-wave antenna "
       "that resonates nowhere"},
      // On a bare ground rod the feed is the rod's, not the antenna's: no cut to trim.
      {{"--model", "13", "2.0", "--ground", "average", "--radials", "0", "--trim"},
       "--trim needs radials on entry 13: over a bare ground rod the feed impedance is the rod's "
       "contact with the ground, not the antenna's, and no cut makes it resonate"},
      {{"--nec", "4", "7.1", "--radials", "0", "--trim"},
       "--trim needs radials on entry 4: over a bare ground rod the feed impedance is the rod's "
       "contact with the ground, not the antenna's, and no cut makes it resonate"},
      {{"--nec", "10", "14.2", "--feedline", "RG-58,30m"},
       "--feedline belongs to --model, not --nec" + kHelp},
      {{"--model", "10", "14.2", "--feedline"},
       "--feedline needs a value (--feedline TYPE,LENGTH)" + kHelp},
      {{"--model", "10", "14.2", "--feedline", "RG-58,30"},
       "--feedline takes the line's length after it with its unit, as RG-58,30m or RG-58,100ft, "
       "not \"30\""},
      {{"--model", "10", "14.2", "--feedline", "coax,30m"},
       "--feedline takes a line of RG-58, RG-8X, RG-213, LMR-240, LMR-400, LMR-600, RG-59, RG-6, "
       "twin-lead-300, window-450, open-wire-600, or Z0,VF,K1,K2 (ohm, velocity factor, dB per "
       "100 ft as K1 sqrt(MHz) + K2 MHz), not \"coax\""},
      // Refused as --model is without its engine, and as --nec would be for the engine it needs.
      {{"--model", "8", "14.2", "--trim"}, kNoEngineRefusal},
      {{"--nec", "8", "14.2", "--trim"}, kNoEngineRefusal},
      {{"--model", "8", "14.2", "--json", "--match"}, kNoEngineRefusal},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    // Without an engine to run: every refusal comes before it is looked for.
    const Ran ran = RunZefna(c.arguments, "/nonexistent");
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "zefna: " + c.want + "\n");
  }
}

// The wire may not be so thick that a segment of the model is under 8 of its radii: at 29 MHz
// the W2PV's elements are cut in segments of about 0.2 m, which a wire of 60 mm across (30 mm
// radius, 8 radii 0.24 m) is too thick for, and one of 40 mm is not.
TEST(ModelRefusals, RefuseAWireThickerThanTheModelsSegmentsAllow) {
  const Ran thick = RunZefna({"--nec", "10", "29", "--wire", "60mm"}, "/nonexistent");
  EXPECT_EQ(thick.status, 2);
  EXPECT_EQ(thick.out, "");
  EXPECT_EQ(thick.err.rfind("zefna: --wire 60 mm is too thick for this model: its ", 0), 0u)
      << thick.err;
  EXPECT_NE(thick.err.find("-mm segments must be at least 8 times the wire's radius, so "),
            std::string::npos)
      << thick.err;
  const Ran thinner = RunZefna({"--nec", "10", "29", "--wire", "40mm"}, "/nonexistent");
  EXPECT_EQ(thinner.status, 0) << thinner.err;
  // The thickest wire the refusal names is taken, and a tenth of a millimetre more is not.
  const std::string named = " mm is the thickest wire it takes\n";
  const std::size_t end = thick.err.find(named);
  ASSERT_NE(end, std::string::npos) << thick.err;
  const std::size_t start = thick.err.rfind(' ', end - 1) + 1;
  const double thickest_mm = std::stod(thick.err.substr(start, end - start));
  EXPECT_GT(thickest_mm, 40);
  EXPECT_LT(thickest_mm, 60);
  const Ran thickest = RunZefna(
      {"--nec", "10", "29", "--wire", thick.err.substr(start, end - start) + "mm"}, "/nonexistent");
  EXPECT_EQ(thickest.status, 0) << thickest.err;
  const Ran over = RunZefna(
      {"--nec", "10", "29", "--wire", std::to_string(thickest_mm + 0.1) + "mm"}, "/nonexistent");
  EXPECT_EQ(over.status, 2) << over.err;
}

TEST(ModelRefusals, EachOptionHasALineInTheHelp) {
  const Ran help = RunZefna({"--help"}, "/nonexistent");
  ASSERT_EQ(help.status, 0);
  for (const char* line :
       {"\n  --ground GROUND  the ground: free, perfect, average, sea-water, fresh-water,\n",
        "\n  --wire DIAMETER  the wire: 2mm, 0.08in or 12awg\n", "\n  --trim           cut ",
        "\n  --match          --model only: ", "\n  --json           --model only: "}) {
    EXPECT_NE(help.out.find(line), std::string::npos) << line;
  }
  // The options' lines fit a terminal of 80 columns.
  const std::size_t first = help.out.find("Options of --nec and --model:\n");
  const std::size_t last = help.out.find("\nExit status");
  ASSERT_LT(first, last);
  for (std::size_t start = first, end; (end = help.out.find('\n', start)) < last; start = end + 1) {
    EXPECT_LT(end - start, 80u) << help.out.substr(start, end - start);
  }
}

}  // namespace
