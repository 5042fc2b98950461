#include "antennas/design_screen.h"

#include <string>

#include "console/number_output.h"

namespace antennas {

double FreeSpaceWavelength(double frequency_mhz) { return 300 / frequency_mhz; }

bool WavelengthAndResultsFinite(double frequency_mhz, const console::FiniteCheck& results_finite) {
  return console::AllFinite({FreeSpaceWavelength(frequency_mhz)}) && results_finite(frequency_mhz);
}

double ReadFrequencyOnEntryScreen(console::Console& console, std::string_view heading,
                                  const console::FiniteCheck& results_finite) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, heading);
  console::WriteLine(console, "");
  return console::ReadDesignFrequency(console, [&results_finite](double frequency_mhz) {
    return WavelengthAndResultsFinite(frequency_mhz, results_finite);
  });
}

void StartResultScreen(console::Console& console, std::string_view heading, double frequency_mhz) {
  console::Wavelength = FreeSpaceWavelength(frequency_mhz);
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, heading);
  console::ShowFreqLambda(console);
}

bool WaitOnResult(console::Console& console, bool more) {
  console.Hint(" F5 or Ctrl-N: this design's model, run by nec2c over a ground of your choice");
  console.Write(more ? "\n <enter> for more data..." : "\n <enter> for Main Menu...");
  for (;;) {
    const console::Answer answer = console.ReadLineOrKey();
    if (answer.key == console::Key::kModel) return true;
    // Esc on its own only wipes the line, as at every other wait.
    if (answer.key == console::Key::kNone) return false;
  }
}

console::Step ModelStep(int entry, std::vector<double> values) {
  console::Step step{console::Step::Kind::kModel};
  step.model = {.entry = entry, .values = std::move(values)};
  return step;
}

void ShowNotes(console::Console& console, std::span<const NotesPage> notes) {
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i > 0) console::WaitMoreData(console);
    console::NewScreen(console);
    console::ShowTitle(console);
    console::WriteLine(console, notes[i].heading);
    console::WriteLine(console, "");
    console::WriteLines(console, notes[i].lines);
  }
  if (!notes.empty()) console::WaitMainMenu(console);
}

void WriteDimension(console::Console& console, std::string_view label, double feet,
                    std::string_view tail) {
  std::string line(label);
  line += console::FeetAndMetres(feet);
  line += tail;
  console::WriteLine(console, line);
}

}  // namespace antennas
