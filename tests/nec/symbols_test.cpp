#include "nec/symbols.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(Evaluate, FollowsTheUsualOrderOfOperations) {
  const nec::Symbols symbols = {{"len", 10}, {"h", 4.85}};
  struct Case {
    std::string_view expression;
    double want;
  };
  constexpr Case kCases[] = {
      {"len/2*0.97", 4.85},    // (10 / 2) * 0.97, left to right
      {"1+2*3", 7},            // * before +
      {"(1+2)*3", 9},          // parentheses first
      {"2^3^2", 512},          // ^ to the right: 2^9
      {"-2^2", -4},            // ^ before the sign
      {"LEN-h", 5.15},         // names in any case
      {"1.5E-3*2", 0.003},     // an exponent in a number
      {"sqr(16)+abs(-2)", 6},  // square root 4, 2
      {"cos(60)", 0.5},        // degrees
      {"atn(1)", 45},          // degrees back
      {"int(-2.7)", -2},       // toward zero
      {" 8 / ( 2 + 2 ) ", 2},  // blanks between
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.expression);
    const auto value = nec::Evaluate(c.expression, symbols);
    ASSERT_TRUE(std::holds_alternative<double>(value)) << std::get<nec::ExpressionFault>(value).why;
    EXPECT_NEAR(std::get<double>(value), c.want, 1e-12);
  }
}

TEST(Evaluate, RefusesWhatHasNoFiniteValue) {
  struct Case {
    std::string expression;
    std::string_view why;
  };
  const Case kCases[] = {
      {"wid*2", "unknown symbol \"wid\""},
      {"foo(2)", "unknown function \"foo\""},
      {"1/0", "its value is not a finite number"},
      {"sqr(-1)", "its value is not a finite number"},
      {"(1+2", "a \"(\" is not closed"},
      {"1+", "a value is missing at the end"},
      {"2 3", "unexpected \"3\""},
      {std::string(100, '(') + "1" + std::string(100, ')'), "nested more than 64 deep"},
      {std::string(5000, '-') + "1", "longer than 1000 characters"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.expression.substr(0, 20));
    const auto value = nec::Evaluate(c.expression, {});
    ASSERT_TRUE(std::holds_alternative<nec::ExpressionFault>(value));
    EXPECT_EQ(std::get<nec::ExpressionFault>(value).why, c.why);
  }
}

TEST(TakeSymbols, TakesEachInTurnAndSkipsTheNote) {
  nec::Symbols symbols;
  ASSERT_TRUE(std::holds_alternative<std::monostate>(
      nec::TakeSymbols(" len=10.2, h=len/2 ' half of it", symbols)));
  EXPECT_EQ(symbols.at("len"), 10.2);
  EXPECT_EQ(symbols.at("h"), 5.1);
  const auto refused = nec::TakeSymbols(" 2x=1", symbols);
  ASSERT_TRUE(std::holds_alternative<nec::ExpressionFault>(refused));
  EXPECT_EQ(std::get<nec::ExpressionFault>(refused).why, "\"2x=1\" is not NAME=VALUE");
}

}  // namespace
