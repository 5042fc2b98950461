#pragma once

#include "console/screen.h"

namespace utilities {

// The characteristic impedance of a quarter-wave section that matches a load to a source, both in
// ohms: the geometric mean, so 200 and 50 give 100.
double SectionImpedance(double load_ohms, double source_ohms);

// Main menu entry 16: the quarter-wave transformer between a source and a load. A load of 0 goes
// back to the main menu at once.
class QuarterWaveMatchingSection final : public console::Screen {
 public:
  console::Step Resume(console::Console& console) override;
};

}  // namespace utilities
