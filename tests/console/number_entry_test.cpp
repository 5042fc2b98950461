#include "console/number_entry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using Status = console::RealReading::Status;

TEST(FirstToken, SkipsBlanksAndTabsAndStopsAtTheNext) {
  EXPECT_EQ(console::FirstToken("14 MHz please"), "14");
  EXPECT_EQ(console::FirstToken("   \t 7.5\tx"), "7.5");
  EXPECT_EQ(console::FirstToken("    "), "");
  EXPECT_EQ(console::FirstToken(""), "");
}

TEST(ParseReal, AcceptsExactlyTheDecimalForms) {
  struct Case {
    std::string_view token;
    Status status;
    double value;
  };
  constexpr Case kCases[] = {
      {"14", Status::kOk, 14},
      {"+7", Status::kOk, 7},
      {"-7", Status::kOk, -7},
      {"7.", Status::kOk, 7},
      {".7", Status::kOk, 0.7},
      {"7E0", Status::kOk, 7},
      {"1.5e+2", Status::kOk, 150},
      {"25e-1", Status::kOk, 2.5},
      {"007", Status::kOk, 7},
      {"1e-999", Status::kOk, 0},  // too small to represent: the nearest double
      {"1e999", Status::kOutOfRange, 0},
      {"-1e400", Status::kOutOfRange, 0},
      {".", Status::kNotANumber, 0},
      {"+", Status::kNotANumber, 0},
      {"1e", Status::kNotANumber, 0},
      {"1e+", Status::kNotANumber, 0},
      {"e5", Status::kNotANumber, 0},
      {"inf", Status::kNotANumber, 0},
      {"nan", Status::kNotANumber, 0},
      {"0x10", Status::kNotANumber, 0},
      {"1,5", Status::kNotANumber, 0},
      {"14MHz", Status::kNotANumber, 0},
      {"1.2.3", Status::kNotANumber, 0},
      {"--1", Status::kNotANumber, 0},
      {"$10", Status::kNotANumber, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.token);
    const console::RealReading reading = console::ParseReal(c.token);
    EXPECT_EQ(reading.status, c.status);
    if (c.status == Status::kOk) {
      EXPECT_EQ(reading.value, c.value);
    }
  }
}

TEST(ParseWhole, AcceptsDecimalAndDollarHexWithin32Bits) {
  struct Case {
    std::string_view token;
    std::optional<std::int32_t> want;
  };
  const Case kCases[] = {
      {"7", 7},
      {"007", 7},
      {"+7", 7},
      {"-1", -1},
      {"$7", 7},
      {"$ff", 255},
      {"$FF", 255},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$80000000", std::nullopt},
      {"7.", std::nullopt},
      {"7e0", std::nullopt},
      {"$", std::nullopt},
      {"-", std::nullopt},
      {"$g", std::nullopt},
      {"x7", std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(console::ParseWhole(c.token), c.want);
  }
}

}  // namespace
