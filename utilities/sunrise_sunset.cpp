#include "utilities/sunrise_sunset.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "console/operations.h"

namespace utilities {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2;

// clang-format off
constexpr std::string_view kHeading[] = {
    " Ravelt Sunrise / Sunset Calculations",
    "",
};
constexpr std::string_view kLatitudePrompt  = " Enter north latitude in decimal degrees: ";
constexpr std::string_view kLongitudePrompt = " Enter west longitude in decimal degrees: ";
constexpr std::string_view kDayPrompt       = " Enter day number <1 to 365>            : ";
constexpr std::string_view kNoSunrise = " No sunrise/sunset exist for data entered!";
constexpr std::string_view kChoices[] = {
    "",
    " <0> another calculation",
    " <9> return to Main Menu",
    "",
};
// clang-format on

// Each check gives the message that refuses a value, or nothing when the value is accepted. The
// upper bound is checked first, so a value gets one message.
using Check = std::string_view (*)(double value);

std::string_view LatitudeRefusal(double latitude_deg) {
  if (latitude_deg > 90) return " Entry error!  Must be <= 90";
  if (latitude_deg < -90) return " Entry error!  Must be > -90";
  return {};
}

std::string_view LongitudeRefusal(double longitude_deg) {
  if (longitude_deg > 180) return " Entry error!  Must be <= 180";
  if (longitude_deg < -180) return " Entry error!  Must be > -180";
  return {};
}

// Fractions of a day are used as typed, so anything above 0 passes the lower check.
std::string_view DayRefusal(double day_number) {
  if (day_number > 365) return " Entry error!  Must be <= 365";
  if (!(day_number > 0)) return " Entry error!  Must be >= 1";
  return {};
}

// Asks until `check` accepts the value; a refused value leaves the earlier entries standing.
double ReadChecked(console::Console& console, std::string_view prompt, Check check) {
  for (;;) {
    const double value = console::ReadRealLine(console, prompt);
    const std::string_view refusal = check(value);
    if (refusal.empty()) return value;
    console::RefuseEntry(console, refusal);
  }
}

void WriteTimes(console::Console& console, const DayAngles& angles) {
  console::WriteLine(console, "");
  console::WriteLine(console,
                     " SunRise = " + std::to_string(ClockNumber(angles.sunrise_rad)) + " UTC");
  console::WriteLine(console,
                     " SunSet  = " + std::to_string(ClockNumber(angles.sunset_rad)) + " UTC");
}

}  // namespace

std::optional<DayAngles> SunriseSunsetAngles(double latitude_deg, double longitude_deg,
                                             double day_number) {
  const double phi = latitude_deg * kPi / 180;
  const double lambda = longitude_deg * kPi / 180;
  const double mean_anomaly = ((kTwoPi * day_number + lambda) / 365.24219) - 0.052708;
  const double mean_longitude = mean_anomaly - 1.351248;
  const double d = 1 - std::cos(mean_anomaly) * 0.03343;
  const double sin_true = (std::sin(mean_anomaly) * 0.99944) / d;
  const double cos_true = (std::cos(mean_anomaly) - 0.03343) / d;
  const double sin_theta = (-0.97599592 * cos_true) + (0.21778881 * sin_true);
  const double cos_theta = (0.21778881 * cos_true) + (0.97599592 * sin_true);
  const double sin_delta = 0.39777961 * sin_theta;
  const double a = -0.014834754 - std::sin(phi) * sin_delta;
  const double b = std::cos(phi) * std::cos(phi) * (1 - sin_delta * sin_delta) - a * a;
  // The sun never crosses the horizon that day: midnight sun or polar night.
  if (!(b > 0)) return std::nullopt;
  const double h = std::atan(a / std::sqrt(b)) - kHalfPi;
  const double q =
      (std::cos(mean_longitude) * 0.9174811 * sin_theta - std::sin(mean_longitude) * cos_theta) /
      (std::sin(mean_longitude) * 0.9174811 * sin_theta + std::cos(mean_longitude) * cos_theta);
  const double e = std::atan(q);
  return DayAngles{.sunrise_rad = e + h + lambda + kPi, .sunset_rad = e - h + lambda + kPi};
}

int ClockNumber(double day_angle_rad) {
  // One correction each way is enough: every accepted place and day gives an angle within one day
  // either side of the UTC day.
  if (day_angle_rad < 0) day_angle_rad += kTwoPi;
  int minutes = static_cast<int>(std::trunc(day_angle_rad * 720 / kPi + 0.5));
  if (minutes > 1439) minutes -= 1440;
  return 100 * (minutes / 60) + minutes % 60;
}

console::Step SunriseSunset::Resume(console::Console& console) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLines(console, kHeading);
  const double latitude_deg = ReadChecked(console, kLatitudePrompt, LatitudeRefusal);
  const double longitude_deg = ReadChecked(console, kLongitudePrompt, LongitudeRefusal);
  const double day_number = ReadChecked(console, kDayPrompt, DayRefusal);
  const std::optional<DayAngles> angles =
      SunriseSunsetAngles(latitude_deg, longitude_deg, day_number);
  if (angles) {
    WriteTimes(console, *angles);
  } else {
    console::Beep(console);
    console::WriteLine(console, "");
    console::WriteLine(console, kNoSunrise);
  }
  console::WriteLines(console, kChoices);
  console.Write(" Selection: ");
  // Another calculation starts afresh in this screen's place; any other answer goes back.
  if (console::ReadIntegerLine(console) == 0) {
    return {console::Step::Kind::kHandOver, console::Make<SunriseSunset>};
  }
  return {console::Step::Kind::kMainMenu};
}

}  // namespace utilities
