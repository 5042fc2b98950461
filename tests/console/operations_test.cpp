#include "console/operations.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "console/fake_console.h"

namespace {

constexpr char kPrompt[] = " Enter design frequency <mhz>: ";

bool AlwaysFinite(double) { return true; }
bool FiniteHalfWave(double frequency_mhz) { return std::isfinite(468 / frequency_mhz); }

// The transcript of one frequency entry with `typed` as the keyboard.
std::string FrequencyEntry(const std::string& typed, console::FiniteCheck finite = AlwaysFinite) {
  console::FakeConsole fake(typed);
  console::ReadDesignFrequency(fake, finite);
  return fake.Transcript();
}

std::string Refusal(const std::string& message) { return "\a" + message + "\n\n" + kPrompt; }

TEST(ReadDesignFrequency, ChecksTheUpperBoundFirstAndAsksAgain) {
  EXPECT_EQ(FrequencyEntry("45\n29.999\n"),
            kPrompt + std::string("45\n") + Refusal(" Entry error!  Must be < 30") + "29.999\n");
  EXPECT_EQ(FrequencyEntry("30\n0\n-1\n0.001\n"),
            kPrompt + std::string("30\n") + Refusal(" Entry error!  Must be < 30") + "0\n" +
                Refusal(" Entry error!  Must be > 0") + "-1\n" +
                Refusal(" Entry error!  Must be > 0") + "0.001\n");
}

TEST(ReadDesignFrequency, WaitsThroughEmptyLinesWithoutAnotherPrompt) {
  EXPECT_EQ(FrequencyEntry("\n   \n\t\n14 MHz and more\n"),
            kPrompt + std::string("\n   \n\t\n14 MHz and more\n"));
  console::FakeConsole fake("\n 14 words\n");
  EXPECT_EQ(console::ReadDesignFrequency(fake, AlwaysFinite), 14);
  EXPECT_EQ(console::DesignFrequency, 14);
}

TEST(ReadDesignFrequency, RefusesWhatIsNoNumberOrGivesNoFiniteResult) {
  EXPECT_EQ(FrequencyEntry("14MHz\n1e999\n1e-999\n1e-307\n7\n", FiniteHalfWave),
            kPrompt + std::string("14MHz\n") + Refusal(" Entry error!  Not a number") + "1e999\n" +
                Refusal(" Entry error!  Out of range") + "1e-999\n" +
                Refusal(" Entry error!  Must be > 0") + "1e-307\n" +
                Refusal(" Entry error!  Out of range") + "7\n");
}

TEST(ReadDesignFrequency, HoldsTheRefusedValueUntilTheNextEntry) {
  console::FakeConsole fake("45\n");
  EXPECT_THROW(console::ReadDesignFrequency(fake, AlwaysFinite), console::InputEnded);
  EXPECT_EQ(console::DesignFrequency, 45);
}

// A result struct of the shape the designs use: plain doubles and arrays of doubles.
struct Figures {
  double first;
  std::array<double, 3> middle;
  double last;
};

TEST(AllFinite, ChecksEveryFieldAndEveryArrayElementOfAResult) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(console::AllFinite(Figures{1, {2, 3, 4}, 5}));
  EXPECT_TRUE(console::AllFinite(Figures{-0.0, {1e308, -1e308, 5e-324}, 0}));
  // One value that is not finite, at each of the five places in turn.
  for (std::size_t place = 0; place < 5; ++place) {
    for (const double bad : {kInfinity, -kInfinity, kNaN}) {
      SCOPED_TRACE(place);
      std::array<double, 5> values = {1, 2, 3, 4, 5};
      values[place] = bad;
      const Figures figures{values[0], {values[1], values[2], values[3]}, values[4]};
      EXPECT_FALSE(console::AllFinite(figures));
    }
  }
}

TEST(ReadIntegerLine, NamesAChoiceOnlyWithin16Bits) {
  struct Case {
    const char* typed;
    std::optional<std::int16_t> want;
  };
  const Case kCases[] = {
      {"7 and words\n", 7},   {"\n  007\n", 7},          {"+7\n", 7},
      {"$63\n", 99},          {"-$10\n", -16},           {"32767\n", 32767},
      {"-32768\n", -32768},   {"32768\n", std::nullopt}, {"65536\n", std::nullopt},
      {"7.\n", std::nullopt}, {"abc\n", std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    console::FakeConsole fake(c.typed);
    EXPECT_EQ(console::ReadIntegerLine(fake), c.want);
  }
}

TEST(ShowFreqLambda, WritesBothValuesAs3Colon3) {
  console::FakeConsole fake("");
  console::DesignFrequency = 7.05;
  console::Wavelength = 300 / 7.05;  // 42.5531914893...
  console::ShowFreqLambda(fake);
  EXPECT_EQ(fake.Transcript(), "\n freq  : 7.050 mhz\n lambda: 42.553 meters\n\n");
}

TEST(Waits, DiscardWhateverIsTyped) {
  console::FakeConsole fake("ignored words\n\n");
  console::WaitMoreData(fake);
  console::WaitMainMenu(fake);
  EXPECT_EQ(fake.Transcript(),
            "\n <enter> for more data...ignored words\n\n <enter> for Main Menu...\n");
}

}  // namespace
