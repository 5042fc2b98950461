#pragma once

#include <span>
#include <string_view>

#include "console/console.h"
#include "console/operations.h"

namespace antennas {

// One screen of construction notes: its heading (ending in "cont."), an empty line, then `lines`
// up to the closing wait.
struct NotesPage {
  std::string_view heading;
  std::span<const std::string_view> lines;
};

// The screens most designs share: an entry screen with the heading and the standard frequency
// entry; a result screen with the heading, the frequency block and the design's own lines; then
// its notes pages, if any. Each wait is " <enter> for more data..." while a page follows, and
// " <enter> for Main Menu..." after the last screen.
struct FrequencyDesign {
  std::string_view heading;
  console::FiniteCheck finite;
  // Writes the result screen's lines after the frequency block, up to the closing wait.
  void (*result)(console::Console& console, double frequency_mhz);
  std::span<const NotesPage> notes;
};

// The free-space wavelength in metres.
double FreeSpaceWavelength(double frequency_mhz);

// Runs the screens of `design`; Wavelength is set to the free-space wavelength of the accepted
// frequency before the result screen shows it.
void RunFrequencyDesign(console::Console& console, const FrequencyDesign& design);

// A dimension line: `label`, the feet-and-metres form of `feet`, then `tail`.
void WriteDimension(console::Console& console, std::string_view label, double feet,
                    std::string_view tail = "");

}  // namespace antennas
