#pragma once

#include "console/screen.h"

namespace utilities {

// 2π as every resonance formula takes it: one constant, to the precision of the reals.
inline constexpr double kTwoPi = 6.28318530718;

// The three quantities of a resonant circuit as the calculators show them: µH, pF and kHz. The
// entered two go through the working units and back, so they read as entered.
struct Resonance {
  double inductance_uh;
  double capacitance_pf;
  double frequency_khz;
};

// F = 1 / (√(L·C) · 2π) in henries, farads and hertz. FrequencyFromLC(10, 100) is about 5 MHz:
// 5032.921 kHz.
Resonance FrequencyFromLC(double inductance_uh, double capacitance_pf);

// C = (1 / (2π·F)²) · (1 / L) with F in MHz and L in henries, which gives picofarads directly.
// CapacitanceFromLF(10, 5000) is 101.321184 pF.
Resonance CapacitanceFromLF(double inductance_uh, double frequency_khz);

// L = (1 / (2π·F)²) · (1 / C) in hertz, farads and henries. InductanceFromCF(100, 5000) is
// 10.132118 µH.
Resonance InductanceFromCF(double capacitance_pf, double frequency_khz);

// Main menu entry 18: the sub-menu of the three calculators.
class LcfMenu final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

// Each calculator asks for its two values on one screen, shows all three quantities and offers
// the same calculation again, the L-C-F menu or the main menu.
class FindLFromCF final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

class FindCFromLF final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

class FindFFromLC final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace utilities
