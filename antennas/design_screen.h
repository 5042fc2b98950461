#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/operations.h"
#include "console/screen.h"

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
  int entry;  // its main menu entry, which its model goes by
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

// The wait at the end of a result screen: WaitMoreData when `more` follows, else WaitMainMenu.
// Where keys are read one by one the model key ends it too, and true says so: the screen then
// asks for its model, and carries on from its result screen once the model screen has ended.
bool WaitOnResult(console::Console& console, bool more);

// The step that opens the model screen of main menu entry `entry` with the values typed.
console::Step ModelStep(int entry, std::vector<double> values);

// The notes pages after the result screen's wait, each but the first after a WaitMoreData, and
// then the wait for the main menu; nothing without notes, where the result screen's wait was it.
void ShowNotes(console::Console& console, std::span<const NotesPage> notes);

// Runs the screens of `design`. Its results are computed once, from the accepted frequency; a
// frequency for which any of them would not be finite is refused at its prompt. The accepted
// frequency is kept in `frequency_mhz`, so that the model key leaves the result screen and the
// next call shows it again.
template <class Result>
console::Step RunFrequencyDesign(console::Console& console, const FrequencyDesign<Result>& design,
                                 std::optional<double>& frequency_mhz) {
  if (!frequency_mhz) {
    frequency_mhz =
        ReadFrequencyOnEntryScreen(console, design.heading, [&design](double candidate_mhz) {
          return console::AllFinite(design.results(candidate_mhz));
        });
  }
  console::DesignFrequency = *frequency_mhz;
  const Result result = design.results(*frequency_mhz);
  StartResultScreen(console, design.heading, *frequency_mhz);
  design.write(console, result);
  if (WaitOnResult(console, !design.notes.empty()))
    return ModelStep(design.entry, {*frequency_mhz});
  ShowNotes(console, design.notes);
  return {console::Step::Kind::kEnd};
}

// A dimension line: `label`, the feet-and-metres form of `feet`, then `tail`.
void WriteDimension(console::Console& console, std::string_view label, double feet,
                    std::string_view tail = "");

}  // namespace antennas
