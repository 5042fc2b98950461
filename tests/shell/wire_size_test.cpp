#include "shell/wire_size.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

TEST(ParseWire, TakesADiameterInMillimetresInchesOrAGauge) {
  struct Case {
    const char* text;
    const char* name;
    double radius_m;
  };
  // #12 = 0.005 in x 92^(24/39) = 0.080808 in across; #14, 92^(22/39), 0.064084 in; #0,
  // 92^(36/39), 0.32486 in; #40, 92^(-4/39), 0.0031445 in.
  constexpr Case kCases[] = {
      {"2mm", "2 mm", 0.001},
      {"2MM", "2 mm", 0.001},
      {"0.08in", "0.08 in", 0.08 * 0.0254 / 2},
      {".5mm", ".5 mm", 0.00025},
      {"1e1mm", "1e1 mm", 0.005},
      {"12awg", "#12", 0.0808081 * 0.0254 / 2},
      {"14AWG", "#14", 0.0640837 * 0.0254 / 2},
      {"0awg", "#0", 0.324861 * 0.0254 / 2},
      {"40awg", "#40", 0.00314453 * 0.0254 / 2},
      {"0.01mm", "0.01 mm", 0.000005},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto wire = shell::ParseWire(c.text);
    ASSERT_TRUE(std::holds_alternative<antennas::WireSize>(wire)) << std::get<std::string>(wire);
    EXPECT_EQ(std::get<antennas::WireSize>(wire).name, c.name);
    EXPECT_NEAR(std::get<antennas::WireSize>(wire).radius_m / c.radius_m, 1, 2e-6);
  }
}

TEST(ParseWire, RefusesWithASentenceThatNamesTheValue) {
  struct Case {
    const char* text;
    const char* refusal;
  };
  constexpr Case kCases[] = {
      {"2", "--wire takes a diameter and its unit, as 2mm, 0.08in or 12awg, not \"2\""},
      {"2 mm", "--wire takes a diameter and its unit, as 2mm, 0.08in or 12awg, not \"2 mm\""},
      {"2ft", "--wire takes a diameter and its unit, as 2mm, 0.08in or 12awg, not \"2ft\""},
      {"mm", "--wire takes a diameter and its unit, as 2mm, 0.08in or 12awg, not \"mm\""},
      {"", "--wire takes a diameter and its unit, as 2mm, 0.08in or 12awg, not \"\""},
      {"+2mm", "--wire takes a diameter and its unit, as 2mm, 0.08in or 12awg, not \"+2mm\""},
      {"0mm", "--wire takes a diameter above 0, not \"0mm\""},
      {"-2mm", "--wire takes a diameter above 0, not \"-2mm\""},
      {"infmm", "--wire takes a finite diameter, not \"infmm\""},
      {"nanin", "--wire takes a finite diameter, not \"nanin\""},
      {"1e999mm",
       "--wire takes a diameter and its unit, as 2mm, 0.08in or 12awg, not "
       "\"1e999mm\""},
      {"0.009mm", "--wire takes a diameter of at least 0.01 mm, not \"0.009mm\""},
      {"12.5awg", "--wire takes a gauge that is a whole number from 0 to 40 awg, not \"12.5awg\""},
      {"41awg", "--wire takes a gauge that is a whole number from 0 to 40 awg, not \"41awg\""},
      {"-1awg", "--wire takes a gauge that is a whole number from 0 to 40 awg, not \"-1awg\""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto wire = shell::ParseWire(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(wire));
    EXPECT_EQ(std::get<std::string>(wire), c.refusal);
  }
}

}  // namespace
