#include "console/number_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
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

TEST(FeetAndMetres, WritesEachNumberInItsOwnWidthAndDecimals) {
  struct Case {
    double feet, metres;
    console::Fixed feet_as, metres_as;
    std::string_view want;
  };
  // Worked out by hand, or with decimal.Decimal on the exact doubles where noted.
  constexpr Case kCases[] = {
      {32.8, 10, {3, 2}, {3, 2}, "32.80 ft  <10.00 m>"},
      {5.5, 1.6767, {3, 3}, {3, 3}, "5.500 ft  <1.677 m>"},  // metres given, not feet / 3.28
      {15.845070422535212, 4.8308141532, {2, 2}, {3, 2}, "15.85 ft  <4.83 m>"},  // 2:2 as 3:2
      {1.5, 0.5, {6, 3}, {6, 1}, " 1.500 ft  <   0.5 m>"},       // padded on the left to each width
      {1234.5678, 376.4, {3, 1}, {2, 0}, "1234.6 ft  <376 m>"},  // never cut to the width
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(console::FeetAndMetres(c.feet, c.metres, c.feet_as, c.metres_as), c.want);
  }
  // With the metres left out they are the feet / 3.28, in the one format given for both:
  // 35.1 / 14.2 = 2.47183... ft and 0.75360... m.
  EXPECT_EQ(console::FeetAndMetres(35.1 / 14.2, {3, 3}), "2.472 ft  <0.754 m>");
}

// The digits of one magnitude by each path, or "" when the exact path does not take it.
struct BothPaths {
  std::string exact, by_printf;
};
BothPaths WriteBothWays(double magnitude, int decimals) {
  BothPaths both;
  if (!console::rounding_paths::AppendExactly(both.exact, magnitude, decimals)) both.exact.clear();
  console::rounding_paths::AppendByPrintf(both.by_printf, magnitude, decimals);
  return both;
}

// The exact path takes every magnitude below 2^53 with at most 3 decimals; there it must write
// what the printf path writes, or a shown digit would depend on which path a value took. The
// values are random doubles of every size in that range, the exact ties of each number of
// decimals (odd multiples of 2^-(decimals+1)) and their neighbours on either side.
TEST(RoundingPaths, AgreeOnEveryValueBothTake) {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<int> exponents(-70, 52);
  std::uniform_real_distribution<double> fractions(1, 2);
  std::uniform_int_distribution<int> numerator_bits(0, 48);
  std::uniform_int_distribution<int> kinds(0, 3);
  std::size_t compared = 0;
  for (int round = 0; round < 200000; ++round) {
    const int decimals = round % 4;
    double magnitude = std::ldexp(fractions(random), exponents(random));
    const int kind = kinds(random);
    if (kind > 0) {
      // An exact tie at this many decimals, of any size up to 2^48, or a neighbour of one.
      const std::uint64_t odd = (random() >> (64 - numerator_bits(random) - 1)) | 1;
      const double tie = std::ldexp(static_cast<double>(odd), -(decimals + 1));
      magnitude = kind == 1 ? tie : std::nextafter(tie, kind == 2 ? 0 : 1e300);
    }
    if (!(magnitude < 0x1p53)) continue;
    const BothPaths both = WriteBothWays(magnitude, decimals);
    ASSERT_FALSE(both.exact.empty()) << magnitude;
    ASSERT_EQ(both.exact, both.by_printf) << std::hexfloat << magnitude << " to " << decimals;
    ++compared;
  }
  EXPECT_GT(compared, 190000u);
  // The edges of the exact path's range, and its refusal just past it.
  for (const double edge : {0.0, 0x1p-1074, 0x1p52 - 0.5, 0x1p53 - 1}) {
    for (int decimals = 0; decimals <= 3; ++decimals) {
      const BothPaths both = WriteBothWays(edge, decimals);
      EXPECT_EQ(both.exact, both.by_printf) << edge << " to " << decimals;
    }
  }
  EXPECT_TRUE(WriteBothWays(0x1p53, 2).exact.empty());
  EXPECT_TRUE(WriteBothWays(1.5, 4).exact.empty());
}

}  // namespace
