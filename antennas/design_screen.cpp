#include "antennas/design_screen.h"

#include <string>

#include "console/number_output.h"

namespace antennas {

double FreeSpaceWavelength(double frequency_mhz) { return 300 / frequency_mhz; }

void RunFrequencyDesign(console::Console& console, const FrequencyDesign& design) {
  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, design.heading);
  console::WriteLine(console, "");
  const double frequency_mhz = console::ReadDesignFrequency(console, design.finite);
  console::Wavelength = FreeSpaceWavelength(frequency_mhz);

  console::NewScreen(console);
  console::ShowTitle(console);
  console::WriteLine(console, design.heading);
  console::ShowFreqLambda(console);
  design.result(console, frequency_mhz);
  for (const NotesPage& page : design.notes) {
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
