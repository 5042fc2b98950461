#pragma once

#include <string>

namespace console {

// The w:d number writer: fixed notation with `decimals` digits after the point, rounded to
// nearest on the exact binary value with an exact tie going away from zero, right-aligned in at
// least `width` columns and never cut. FormatFixed(0.125, 3, 2) is "0.13"; FormatFixed(2.675, 3,
// 2) is "2.67", since 2.675 is stored as 2.67499999999999982236...; FormatFixed(1.5, 6, 3) is
// " 1.500". A negative value keeps its minus sign even when it rounds to zero (-0.001 as 3:2 is
// "-0.00"); negative zero has none. The value must be finite.
std::string FormatFixed(double value, int width, int decimals);

// Appends FormatFixed(value, width, decimals) to `out`.
void AppendFixed(std::string& out, double value, int width, int decimals);

// The two ways AppendFixed writes the digits of |value|, which must agree wherever both apply;
// they are apart so that tests can hold one to the other.
namespace rounding_paths {
// In whole numbers, without printf: for a magnitude below 2^53 with at most 3 decimals, false
// and nothing written otherwise.
bool AppendExactly(std::string& out, double magnitude, int decimals);
// Through printf, for any finite value.
void AppendByPrintf(std::string& out, double value, int decimals);
}  // namespace rounding_paths

// Metres from feet, by the factor every feet-and-metres line uses.
double FeetToMetres(double feet);

// How one number is written: w:d, at least `width` columns with `decimals` after the point.
struct Fixed {
  int width;
  int decimals;
};

// A length in feet and metres: the feet as `feet_as`, " ft  <", the metres as `metres_as`, " m>".
// FeetAndMetres(32.8, 10, {3, 2}, {3, 3}) is "32.80 ft  <10.000 m>".
std::string FeetAndMetres(double feet, double metres, Fixed feet_as, Fixed metres_as);

// The same with the metres worked out from the feet, both numbers as `as`: FeetAndMetres(32.8) is
// "32.80 ft  <10.00 m>". The metres are the full-precision feet divided by 3.28, not the rounded
// feet that is shown.
std::string FeetAndMetres(double feet, Fixed as = {3, 2});

}  // namespace console
