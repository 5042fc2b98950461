#include "utilities/sunrise_sunset.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "console/fake_console.h"
#include "tests/support/screen_session.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The expected clock numbers come from the worked values the screen is built to (931 and 32, 601,
// 445) or, where marked, from an independent Python script that follows the same steps in IEEE
// double arithmetic.
TEST(SunriseSunsetAngles, GivesTheClockNumbersOfKnownPlaces) {
  struct Case {
    double latitude_deg, longitude_deg, day_number;
    int sunrise, sunset;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {40, 75, 172, 931, 32},          // both worked; the sunset falls at 00:32 of the next day
      {51.5, 0, 80, 601, 1813},        // sunrise worked; sunset by the Python script
      {40, 180, 1, 1922, 445},         // sunset worked; sunrise by the Python script
      {40, -120, 172, 2031, 1132},     // Python: east of Greenwich, risen the UTC evening before
      {-33.9, -18.4, 355, 332, 1757},  // Python: southern summer, east longitude
      {80, 0, 80, 545, 1829},          // Python: far north, but near the equinox
      {0, 0, 80.5, 604, 1811},         // Python: a fraction of a day is used as it stands
      // Python; these fall so near a half minute that π must be used in full: with 3.1415927 the
      // sunsets would be 2225 and 600, with 3.14159 the sunrise at -50, 0, 327 would be 356.
      {50, 60, 87, 946, 2224},
      {55, -150, 318, 2128, 601},
      {-50, 0, 327, 355, 1937},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.latitude_deg << " " << c.longitude_deg << " " << c.day_number);
    const std::optional<utilities::DayAngles> angles =
        utilities::SunriseSunsetAngles(c.latitude_deg, c.longitude_deg, c.day_number);
    ASSERT_TRUE(angles.has_value());
    EXPECT_EQ(utilities::ClockNumber(angles->sunrise_rad), c.sunrise);
    EXPECT_EQ(utilities::ClockNumber(angles->sunset_rad), c.sunset);
  }
}

// The two corrections are what make these cases: the angle lies outside the UTC day before it is
// turned into a clock number.
TEST(SunriseSunsetAngles, BringsAnglesOutsideTheDayIntoIt) {
  const std::optional<utilities::DayAngles> east = utilities::SunriseSunsetAngles(40, -120, 172);
  ASSERT_TRUE(east.has_value());
  EXPECT_LT(east->sunrise_rad, 0);  // about -0.912 by the Python script
  EXPECT_EQ(utilities::ClockNumber(east->sunrise_rad), 2031);

  const std::optional<utilities::DayAngles> date_line = utilities::SunriseSunsetAngles(40, 180, 1);
  ASSERT_TRUE(date_line.has_value());
  EXPECT_GT(date_line->sunset_rad, 2 * kPi);  // about 7.528 by the Python script
  EXPECT_EQ(utilities::ClockNumber(date_line->sunset_rad), 445);
}

TEST(SunriseSunsetAngles, FindsNoSunriseWhereTheSunNeverCrossesTheHorizon) {
  EXPECT_FALSE(utilities::SunriseSunsetAngles(80, 0, 172).has_value());  // midnight sun
  EXPECT_FALSE(utilities::SunriseSunsetAngles(80, 0, 355).has_value());  // polar night
  // At either pole the sun's height hardly changes in a day, so no whole day has a sunrise.
  for (int day = 1; day <= 365; ++day) {
    SCOPED_TRACE(day);
    EXPECT_FALSE(utilities::SunriseSunsetAngles(90, 0, day).has_value());
    EXPECT_FALSE(utilities::SunriseSunsetAngles(-90, 45, day).has_value());
  }
}

// Each angle is built from a count of minutes as minutes * π / 720; the rounded minute, worked out
// by hand, then gives hours * 100 + minutes.
TEST(ClockNumber, RoundsToTheMinuteAndCorrectsOnceEachWay) {
  struct Case {
    double minutes;
    int want;
  };
  constexpr Case kCases[] = {
      {0, 0},         {0.5, 1},        // a half minute counts upward
      {29.5, 30},     {64.4, 104},     // 1:04
      {65.2, 105},    {719.5, 1200},   //
      {1439.4, 2359}, {1439.6, 0},     // rounds to 24:00, which is 0000 of the day
      {1500.4, 100},  {2160, 1200},    // one day on: 25:00 is 0100, 36:00 is 1200
      {-0.3, 0},      {-100.2, 2220},  // one day back: 1439.7 rounds to 24:00; 1339.8 to 22:20
      {-720, 1200},                    // -π, the earliest a sunrise can fall
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.minutes);
    EXPECT_EQ(utilities::ClockNumber(c.minutes * kPi / 720), c.want);
  }
}

// Over places from pole to pole, all around the world, and days from the first moments of the year
// to its end, every clock number is a real time of day.
TEST(SunriseSunsetAngles, KeepsEveryClockNumberATimeOfDay) {
  constexpr double kDays[] = {1e-9, 0.5, 1, 45.25, 80, 100, 172, 200.75, 266, 300, 355, 364.9, 365};
  int checked = 0;
  for (double latitude_deg = -90; latitude_deg <= 90; latitude_deg += 2.5) {
    for (double longitude_deg = -180; longitude_deg <= 180; longitude_deg += 7.5) {
      for (const double day_number : kDays) {
        const std::optional<utilities::DayAngles> angles =
            utilities::SunriseSunsetAngles(latitude_deg, longitude_deg, day_number);
        if (!angles) continue;
        for (const double angle_rad : {angles->sunrise_rad, angles->sunset_rad}) {
          SCOPED_TRACE(testing::Message() << latitude_deg << " " << longitude_deg << " "
                                          << day_number << " " << angle_rad);
          // One correction each way is enough only while the angle stays within a day of the day.
          ASSERT_GE(angle_rad, -2 * kPi);
          ASSERT_LT(angle_rad, 4 * kPi);
          const int clock = utilities::ClockNumber(angle_rad);
          ASSERT_GE(clock, 0);
          ASSERT_LE(clock, 2359);
          ASSERT_LE(clock % 100, 59);
          ++checked;
        }
      }
    }
  }
  // Of the 73 * 49 * 13 places and days, 37433 have a sunrise by the Python script: two angles
  // each.
  EXPECT_EQ(checked, 74866);
}

// clang-format off
constexpr std::string_view kHead =
    "\f"
    "\n"
    " Zefna v1.5\n"
    "\n"
    " Ravelt Sunrise / Sunset Calculations\n"
    "\n";
constexpr std::string_view kLatitude  = " Enter north latitude in decimal degrees: ";
constexpr std::string_view kLongitude = " Enter west longitude in decimal degrees: ";
constexpr std::string_view kDay       = " Enter day number <1 to 365>            : ";
constexpr std::string_view kChoices =
    "\n"
    " <0> another calculation\n"
    " <9> return to Main Menu\n"
    "\n"
    " Selection: ";
// clang-format on

using testing_support::Refusal;
using Session = testing_support::ScreenRun;

Session RunScreen(const std::string& typed) {
  return testing_support::RunScreen<utilities::SunriseSunset>(typed);
}

TEST(SunriseSunset, ShowsBothTimesThenTheChoices) {
  const Session session = RunScreen("40\n75\n172\n9\n");
  // clang-format off
  const std::string want = std::string(kHead) +
      std::string(kLatitude) + "40\n" +
      std::string(kLongitude) + "75\n" +
      std::string(kDay) + "172\n" +
      "\n"
      " SunRise = 931 UTC\n"
      " SunSet  = 32 UTC\n" +
      std::string(kChoices) + "9\n";
  // clang-format on
  EXPECT_EQ(session.transcript, want);
  EXPECT_EQ(session.step.kind, console::Step::Kind::kMainMenu);
}

TEST(SunriseSunset, BeepsWhenThereIsNoSunrise) {
  const Session session = RunScreen("80\n0\n355\n9\n");
  // clang-format off
  const std::string want = std::string(kHead) +
      std::string(kLatitude) + "80\n" +
      std::string(kLongitude) + "0\n" +
      std::string(kDay) + "355\n" +
      "\a\n"
      " No sunrise/sunset exist for data entered!\n" +
      std::string(kChoices) + "9\n";
  // clang-format on
  EXPECT_EQ(session.transcript, want);
}

// Each row is one refused value at one prompt; the entries before it stand, its prompt comes
// again, and the good value after it carries on to the times for 40, 75, 172.
TEST(SunriseSunset, RefusesAValueAtItsOwnPromptWithItsOwnMessage) {
  struct Case {
    int prompt;  // 0 latitude, 1 longitude, 2 day number
    const char* typed;
    std::string_view message;
  };
  const Case kCases[] = {
      {0, "90.5", " Entry error!  Must be <= 90"},
      {0, "-90.5", " Entry error!  Must be > -90"},
      {0, "1e999", " Entry error!  Out of range"},
      {0, "north", " Entry error!  Not a number"},
      {1, "180.001", " Entry error!  Must be <= 180"},
      {1, "-180.000001", " Entry error!  Must be > -180"},
      {1, "75W", " Entry error!  Not a number"},
      {2, "365.01", " Entry error!  Must be <= 365"},
      {2, "0", " Entry error!  Must be >= 1"},
      {2, "-3", " Entry error!  Must be >= 1"},
      {2, "-1e999", " Entry error!  Out of range"},
  };
  const std::string_view prompts[] = {kLatitude, kLongitude, kDay};
  const std::string good[] = {"40", "75", "172"};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    std::string typed;
    std::string want(kHead);
    for (int at = 0; at < 3; ++at) {
      want += prompts[at];
      if (at == c.prompt) {
        typed += std::string(c.typed) + "\n";
        want += std::string(c.typed) + "\n" + Refusal(c.message) + std::string(prompts[at]);
      }
      typed += good[at] + "\n";
      want += good[at] + "\n";
    }
    want += "\n SunRise = 931 UTC\n SunSet  = 32 UTC\n" + std::string(kChoices) + "9\n";
    EXPECT_EQ(RunScreen(typed + "9\n").transcript, want);
  }
}

// The bounds themselves pass, and so does a day between 0 and 1: each value is taken at once and
// the next prompt follows it directly.
TEST(SunriseSunset, TakesTheBoundsThemselves) {
  struct Case {
    const char *latitude, *longitude, *day;
  };
  constexpr Case kCases[] = {{"90", "180", "365"}, {"-90", "-180", "0.5"}, {"0", "0", "1e-9"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.latitude);
    const std::string entries = std::string(c.latitude) + "\n" + c.longitude + "\n" + c.day + "\n";
    const std::string want = std::string(kHead) + std::string(kLatitude) + c.latitude + "\n" +
                             std::string(kLongitude) + c.longitude + "\n" + std::string(kDay) +
                             c.day + "\n";
    EXPECT_EQ(RunScreen(entries + "9\n").transcript.substr(0, want.size()), want);
  }
}

TEST(SunriseSunset, StartsAfreshOnlyForZero) {
  struct Case {
    const char* answer;
    console::Step::Kind want;
  };
  constexpr Case kCases[] = {
      {"0", console::Step::Kind::kHandOver},     {"+0 again", console::Step::Kind::kHandOver},
      {"9", console::Step::Kind::kMainMenu},     {"1", console::Step::Kind::kMainMenu},
      {"-1", console::Step::Kind::kMainMenu},    {"x", console::Step::Kind::kMainMenu},
      {"65536", console::Step::Kind::kMainMenu},  // outside 16 bits: names no choice
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.answer);
    const Session session = RunScreen(std::string("40\n75\n172\n") + c.answer + "\n");
    EXPECT_EQ(session.step.kind, c.want);
    if (c.want == console::Step::Kind::kHandOver) {
      // The screen hands its place to a new one of its own kind, so repeating never deepens the
      // record of open screens.
      EXPECT_EQ(session.step.open, &console::Make<utilities::SunriseSunset>);
    }
  }
}

}  // namespace
