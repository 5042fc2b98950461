#pragma once

#include "console/screen.h"

namespace utilities {

// The sunspot number for a 10.7 cm solar flux in solar flux units, summed, rooted, scaled and
// offset in that order: SunspotNumber(65) is 1.7086...
double SunspotNumber(double solar_flux);

// The solar flux for a sunspot number, the linear part first and the square term added last:
// SolarFlux(1) is 64.47889...
double SolarFlux(double sunspot_number);

// Main menu entry 17: the two converters and the information screen. An answer that names no
// choice ends the menu; 9 goes straight back to the main menu.
class SolarFluxMenu final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

struct Converter;

// One converter screen: the formula, a value, the entered and the computed value, and again on a
// fresh screen. The value 0 opens the solar flux menu; when that menu ends the converter carries
// on as if it had been given 0 as an ordinary value.
class ConverterScreen : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;

 protected:
  explicit ConverterScreen(const Converter& converter) : converter_(converter) {}

 private:
  enum class Stage { kFreshScreen, kMenuEnded };
  const Converter& converter_;
  Stage stage_ = Stage::kFreshScreen;
};

// Solar flux to sunspot number. A flux below 65 is refused, and the 0 that opened the menu counts
// as one once the menu has ended, so this screen never ends.
class FluxToSunspot final : public ConverterScreen {
 public:
  FluxToSunspot();
  bool NeverEnds() const override { return true; }
};

// Sunspot number to solar flux. A negative number is refused; one from 0 up to 1 ends the screen,
// which is also what the 0 that opened the menu does once the menu has ended.
class SunspotToFlux final : public ConverterScreen {
 public:
  SunspotToFlux();
};

// Where the daily flux value comes from and what one solar flux unit is; Enter opens the menu.
class SolarFluxInfo final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace utilities
