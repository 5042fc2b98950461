#include "shell/feedline_option.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

namespace shell {
namespace {

TEST(ParseFeedline, TakesACatalogueKindOrOnesOwnWithALengthInMetresOrFeet) {
  struct Case {
    std::string_view text;
    std::string_view name;
    double z0_ohm, velocity_factor, k1_db, k2_db, length_m;
  };
  constexpr Case kCases[] = {
      {"RG-58,30m", "RG-58", 50, 0.66, 0.4209, 0.00691, 30},
      {"rg58,100ft", "RG-58", 50, 0.66, 0.4209, 0.00691, 30.48},  // 100 x 0.3048
      {"lmr400,25.5M", "LMR-400", 50, 0.85, 0.12229, 0.00026, 25.5},
      {"Window-450,10FT", "window-450", 450, 0.91, 0.0416, 0.00284, 3.048},
      {"75,0.8,0.2,0.001,12m", "75,0.8,0.2,0.001", 75, 0.8, 0.2, 0.001, 12},
      {"600,1,0,0,1000m", "600,1,0,0", 600, 1, 0, 0, 1000},  // lossless, the longest
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseFeedline(c.text);
    ASSERT_TRUE(std::holds_alternative<figures::Feedline>(parsed)) << std::get<std::string>(parsed);
    const figures::Feedline& line = std::get<figures::Feedline>(parsed);
    EXPECT_EQ(line.name, c.name);
    EXPECT_EQ(line.z0_ohm, c.z0_ohm);
    EXPECT_EQ(line.velocity_factor, c.velocity_factor);
    EXPECT_EQ(line.k1_db, c.k1_db);
    EXPECT_EQ(line.k2_db, c.k2_db);
    EXPECT_NEAR(line.length_m, c.length_m, 1e-12);
  }
}

TEST(ParseFeedline, RefusesBadValuesSayingWhy) {
  const std::string kinds =
      "RG-58, RG-8X, RG-213, LMR-240, LMR-400, LMR-600, RG-59, RG-6, twin-lead-300, window-450, "
      "open-wire-600, or Z0,VF,K1,K2 (ohm, velocity factor, dB per 100 ft as K1 sqrt(MHz) + K2 "
      "MHz)";
  const std::string length =
      "--feedline takes the line's length after it with its unit, as RG-58,30m or RG-58,100ft, "
      "not ";
  struct Case {
    std::string_view text;
    std::string want;
  };
  const Case kCases[] = {
      {"RG-99,30m", "--feedline takes a line of " + kinds + ", not \"RG-99\""},
      {"RG-58", "--feedline takes TYPE,LENGTH with TYPE one of " + kinds + ", not \"RG-58\""},
      {"50,0.66,30m",
       "--feedline takes TYPE,LENGTH with TYPE one of " + kinds + ", not \"50,0.66,30m\""},
      {"RG-58,30", length + "\"30\""},
      {"RG-58,30 m", length + "\"30 m\""},
      {"RG-58,m", length + "\"m\""},
      {"RG-58,30yd", length + "\"30yd\""},
      {"RG-58,0m", "--feedline takes a length above 0 and up to 1000 m, not \"0m\""},
      {"RG-58,-5m", "--feedline takes a length above 0 and up to 1000 m, not \"-5m\""},
      {"RG-58,3300ft", "--feedline takes a length above 0 and up to 1000 m, not \"3300ft\""},
      {"RG-58,infm", "--feedline takes a length above 0 and up to 1000 m, not \"infm\""},
      {"20,0.66,0.4,0.007,30m", "--feedline takes a line of 25 to 1000 ohm, not \"20\""},
      {"50,0,0.4,0.007,30m", "--feedline takes a velocity factor above 0 and at most 1, not \"0\""},
      {"50,1.2,0.4,0.007,30m",
       "--feedline takes a velocity factor above 0 and at most 1, not \"1.2\""},
      {"50,0.66,-0.4,0.007,30m", "--feedline takes a loss of 0 or more, not \"-0.4\""},
      {"50,0.66,0.4,nan,30m", "--feedline takes Z0,VF,K1,K2 as four numbers, not \"nan\""},
      {"50,0.66,0.4,7x,30m", "--feedline takes Z0,VF,K1,K2 as four numbers, not \"7x\""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseFeedline(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), c.want);
  }
}

}  // namespace
}  // namespace shell
