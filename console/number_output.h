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

// Metres from feet, by the factor every feet-and-metres line uses.
double FeetToMetres(double feet);

// A length in feet and metres, both 3:2: FeetAndMetres(32.8) is "32.80 ft  <10.00 m>". The metres
// are the full-precision feet divided by 3.28, not the rounded feet that is shown.
std::string FeetAndMetres(double feet);

}  // namespace console
