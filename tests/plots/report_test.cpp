#include "plots/report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A trimmed feed's reactance is a few hundredths of an ohm either side of 0: shown to a tenth, it
// is j0.0 with a plus sign whatever its own.
TEST(SummaryText, WritesAReactanceThatRoundsToZeroWithAPlusSign) {
  struct Case {
    double reactance_ohm;
    const char* want;
  };
  constexpr Case kCases[] = {
      {-0.04, " Feed impedance    : 154.4 + j0.0 ohm at 14.200 MHz, SWR 3.09 on 50 ohm\n"},
      {0.04, " Feed impedance    : 154.4 + j0.0 ohm at 14.200 MHz, SWR 3.09 on 50 ohm\n"},
      {-0.05, " Feed impedance    : 154.4 - j0.1 ohm at 14.200 MHz, SWR 3.09 on 50 ohm\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.reactance_ohm);
    figures::Summary summary;
    summary.design_mhz = 14.2;
    summary.feed = {14.2, 154.4, c.reactance_ohm};
    summary.swr = 3.088;
    summary.reference_ohm = 50;
    const std::string text = plots::SummaryText(summary);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.want);
  }
}

}  // namespace
