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

// A design whose one input is the design frequency: its heading, the pure function that computes
// its results from the frequency, the writer of its result screen, and its notes pages. The
// screens are an entry screen with the heading and the standard frequency entry; a result screen
// with the heading, the frequency block and the lines `write` makes of the results; then the
// notes pages, if any. Each wait is " <enter> for more data..." while a page follows, and
// " <enter> for Main Menu..." after the last screen.
template <class Result>
struct FrequencyDesign {
  std::string_view heading;
  Result (*results)(double frequency_mhz);
  // Writes the result screen's lines after the frequency block, up to the closing wait.
  void (*write)(console::Console& console, const Result& result);
  std::span<const NotesPage> notes;
};

// The free-space wavelength in metres.
double FreeSpaceWavelength(double frequency_mhz);

// Whether the wavelength of `frequency_mhz` and its results (as `results_finite` says) are finite:
// the entry screen refuses a frequency for which they are not.
bool WavelengthAndResultsFinite(double frequency_mhz, const console::FiniteCheck& results_finite);

// The entry screen: the heading, then the standard frequency entry, which refuses a frequency
// whose wavelength or results (as `results_finite` says) would not be finite.
double ReadFrequencyOnEntryScreen(console::Console& console, std::string_view heading,
                                  const console::FiniteCheck& results_finite);

// Sets Wavelength to the free-space wavelength of `frequency_mhz` and starts the result screen:
// the title, the heading and the frequency block.
void StartResultScreen(console::Console& console, std::string_view heading, double frequency_mhz);

// The waits and the notes pages after the result screen, up to the wait for the main menu.
void FinishWithNotes(console::Console& console, std::span<const NotesPage> notes);

// Runs the screens of `design`. Its results are computed once, from the accepted frequency; a
// frequency for which any of them would not be finite is refused at its prompt.
template <class Result>
void RunFrequencyDesign(console::Console& console, const FrequencyDesign<Result>& design) {
  const double frequency_mhz =
      ReadFrequencyOnEntryScreen(console, design.heading, [&design](double candidate_mhz) {
        return console::AllFinite(design.results(candidate_mhz));
      });
  const Result result = design.results(frequency_mhz);
  StartResultScreen(console, design.heading, frequency_mhz);
  design.write(console, result);
  FinishWithNotes(console, design.notes);
}

// A dimension line: `label`, the feet-and-metres form of `feet`, then `tail`.
void WriteDimension(console::Console& console, std::string_view label, double feet,
                    std::string_view tail = "");

}  // namespace antennas
