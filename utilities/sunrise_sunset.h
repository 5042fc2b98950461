#pragma once

#include <optional>

#include "console/screen.h"

namespace utilities {

// Sunrise and sunset as angles of the UTC day in radians: 0 is 0000 UTC and 2π is 24 hours. An
// angle may lie before or after the day itself (from about -π to 3π); ClockNumber brings it in.
struct DayAngles {
  double sunrise_rad;
  double sunset_rad;
};

// The solar-position approximation for a latitude (north positive) and a longitude (west positive)
// in decimal degrees, on a day of the year (fractions used as they stand). nullopt when the sun
// stays above or below the horizon all day. Latitude 40, longitude 75, day 172 gives a sunrise
// angle of about 2.4918 and a sunset angle of about 6.4236.
std::optional<DayAngles> SunriseSunsetAngles(double latitude_deg, double longitude_deg,
                                             double day_number);

// An angle of the UTC day as a clock number, hours * 100 + minutes, to the nearest minute (a half
// minute counting upward): a negative angle is moved one day on and one past 24 hours one day back,
// so the result lies from 0 to 2359. An angle of 6.4236 (00:32 of the next day) gives 32.
int ClockNumber(double day_angle_rad);

// Main menu entry 15: sunrise and sunset in UTC for a place and a day, then another calculation or
// back to the main menu.
class SunriseSunset final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace utilities
