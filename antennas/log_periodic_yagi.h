#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "antennas/design_model.h"
#include "console/screen.h"
#include "nec/model.h"

namespace antennas {

// Every figure the two result screens of the log-periodic Yagi show. Lengths are in feet; the
// elements run from A, the shortest at the feed point, to E, the longest.
struct LogPeriodicYagiResult {
  double operating_bandwidth;
  double structure_bandwidth;
  std::array<double, 5> half_lengths_feet;  // A to E, one side of the centre
  std::array<double, 4> spacings_feet;      // S1 (A to B) to S4 (D to E)
  double array_length_feet;
  // Not shown, but the phasing line is worked out from it, so its finiteness counts too: were it
  // to overflow, the phasing line would come out finite but wrong (208 ohms flat).
  double shortest_element_ohms;
  double line_impedance_ohms;  // the phasing line through the element centres
  double line_spacing_inches;  // between the two conductors of the phasing line
  double line_spacing_cm;
};

// Why the screen refuses a lowest frequency, its first failing check in the screen's order, or
// nullopt when it is accepted: " Entry error!  Must be < 30" (checked first), then "... > 0",
// then kOutOfRange when the figures would not be finite.
std::optional<std::string_view> LowestFrequencyRefusal(double lowest_mhz);
// The same for a highest frequency, the lowest having been accepted: "... Must be < 30", then one
// below the lowest as entered: with 14 and 10, " Entry error!  Must be > 14.00".
std::optional<std::string> HighestFrequencyRefusal(double lowest_mhz, double highest_mhz);

// The lowest frequency the elements are cut for: 5 % below the lowest frequency entered, so the
// band edge is not left at the very end of the array's response.
double WorkingLowestMhz(double lowest_mhz);

// The mean characteristic impedance of the shortest element, from its full length in feet over
// the bare wire diameter 0.0808 (the formula is taken as it was fitted, without a unit change).
double ShortestElementImpedanceOhms(double shortest_full_feet);

// The phasing line that matches the 208-ohm feed point to an element impedance of `element_ohms`.
double PhasingLineImpedanceOhms(double element_ohms);

// The centre-to-centre spacing of two #12 wires that gives a line of `line_ohms`.
double PhasingLineSpacingInches(double line_ohms);

// All figures, in the order they are worked out; the lengths and the phasing line depend on the
// lowest frequency alone, the highest only widens the bandwidths. With 14 and 21.45 MHz the
// working lowest is 13.3 MHz and E is 492 / 13.3 / 2 = 18.496... ft.
LogPeriodicYagiResult LogPeriodicYagi(double lowest_mhz, double highest_mhz);

// The five elements along y, the shortest A at x = 0 and fed at its centre, the longer ones
// behind it at the spacings; crossed lines of the computed impedance join neighbouring centres.
// The sweep runs across the band; free space by default.
nec::Model LogPeriodicYagiModel(double lowest_mhz, double highest_mhz,
                                const LogPeriodicYagiResult& yagi, const ModelOptions& options);

// Five-element log-periodic array of wire dipoles for a band between two frequencies.
// The model key works on both its result pages, the sketch and the data.
class LogPeriodicYagiDesign final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 private:
  std::optional<double> lowest_mhz_, highest_mhz_;  // once accepted
  bool on_data_ = false;                            // past the sketch
};

}  // namespace antennas
