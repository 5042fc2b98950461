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

void FinishWithNotes(console::Console& console, std::span<const NotesPage> notes) {
  for (const NotesPage& page : notes) {
    console::WaitMoreData(console);
    console::NewScreen(console);
    console::ShowTitle(console);
    console::WriteLine(console, page.heading);
    console::WriteLine(console, "");
    console::WriteLines(console, page.lines);
  }
  console::WaitMainMenu(console);
}

void WriteDimension(console::Console& console, std::string_view label, double feet,
                    std::string_view tail) {
  std::string line(label);
  line += console::FeetAndMetres(feet);
  line += tail;
  console::WriteLine(console, line);
}

}  // namespace antennas
