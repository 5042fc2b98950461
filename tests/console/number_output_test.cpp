#include "console/number_output.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(FormatFixed, RoundsTheExactBinaryValue) {
  struct Case {
    double value;
    int width, decimals;
    std::string_view want;
  };
  constexpr Case kCases[] = {
      {4, 3, 3, "4.000"},                       // a whole value gets its decimals
      {0.5, 3, 2, "0.50"},                      // below 1 starts with 0
      {1.5, 6, 3, " 1.500"},                    // padded on the left to the width
      {123.456, 3, 2, "123.46"},                // wider than 3, never cut
      {0.125, 3, 2, "0.13"},                    // 1/8 is an exact tie: away from zero
      {0.375, 3, 2, "0.38"},                    // 3/8, a tie whose even neighbour is below
      {-0.125, 3, 2, "-0.13"},                  // a negative tie goes away from zero too
      {2.5, 1, 0, "3"},                         // a tie with no decimals
      {-2.5, 1, 0, "-3"},                       //
      {9.995, 3, 2, "9.99"},                    // stored as 9.99499999999999921840...
      {2.675, 3, 2, "2.67"},                    // stored as 2.67499999999999982236...
      {1.0005, 3, 3, "1.000"},                  // stored as 1.000499999999999944932...
      {0.0625, 3, 3, "0.063"},                  // 1/16 is a tie at 3 decimals
      {9.9995, 3, 3, "9.999"},                  // stored as 9.99949999999999938893...
      {99.875, 3, 2, "99.88"},                  // 799/8, a tie that carries nothing
      {0.995, 3, 2, "0.99"},                    // stored as 0.99499999999999999555...
      {999.5, 3, 0, "1000"},                    // a tie that carries into a new digit
      {-0.001, 3, 2, "-0.00"},                  // a negative value keeps its sign
      {-0.0, 3, 2, "0.00"},                     // negative zero has none
      {32.8, 3, 2, "32.80"},                    //
      {1e20, 3, 1, "100000000000000000000.0"},  // 1e20 is exact in binary
      {0x1p53 - 1, 3, 3,
       "9007199254740991.000"},  // the largest magnitude with 3 decimals in 64 bits
      {0x1p53 + 2, 3, 3, "9007199254740994.000"},  // and just past it
      {0x1p-60, 3, 3, "0.000"},                    // far below the last decimal
      {0.0005, 3, 3, "0.001"},      // stored as 0.000500000000000000010408...: just above the tie
      {0.015625, 1, 5, "0.01563"},  // 1/64, a tie at 5 decimals
      {-0.015625, 1, 5, "-0.01563"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(console::FormatFixed(c.value, c.width, c.decimals), c.want);
  }
}

TEST(FormatFixed, WritesHugeValuesWhole) {
  // 2^1000 has 302 digits; its exact expansion ends in ...9376 (2^1000 mod 10^4 = 9376).
  const std::string text = console::FormatFixed(0x1p1000, 3, 2);
  EXPECT_EQ(text.size(), 302u + 3u);
  EXPECT_EQ(text.substr(0, 6), "107150");
  EXPECT_EQ(text.substr(text.size() - 7), "9376.00");
  EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos);
}

TEST(FeetAndMetres, DividesTheUnroundedFeetBy328) {
  EXPECT_EQ(console::FeetAndMetres(32.8), "32.80 ft  <10.00 m>");
  // 1.004 ft shows as 1.00 ft; the metres come from 1.004 / 3.28 = 0.30609..., not 1.00 / 3.28.
  EXPECT_EQ(console::FeetAndMetres(1.004), "1.00 ft  <0.31 m>");
  // 16.415 is stored as 16.41499999999999914735...: 16.41 ft; 16.415 / 3.28 = 5.00457... m.
  EXPECT_EQ(console::FeetAndMetres(16.415), "16.41 ft  <5.00 m>");
}

}  // namespace
