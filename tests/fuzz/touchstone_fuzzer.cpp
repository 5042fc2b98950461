// Arbitrary bytes as an analyser's Touchstone file: the reader either names a line that exists
// or gives points within its limits, every one finite in frequency, rising, on a reference above
// 0; and whatever it gives is drawn in the SWR chart of a model, in every mode, within 80
// columns, and set beside the model without a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "figures/measured.h"
#include "figures/touchstone.h"
#include "plots/sweep_text.h"
#include "plots/swr_chart.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckWidth(const std::string& text) {
  std::size_t columns = 0;
  for (const char byte : text) {
    if (byte == '\n') {
      Check(columns <= 80);
      columns = 0;
    } else if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
      ++columns;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = figures::ParseTouchstone(text);
  if (const auto* error = std::get_if<figures::TouchstoneError>(&read)) {
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n';
    Check(error->line <= lines);
    Check(!error->message.empty());
    return 0;
  }
  const figures::TouchstoneData& file = std::get<figures::TouchstoneData>(read);
  Check(!file.points.empty() && file.points.size() <= figures::kMaxTouchstonePoints);
  Check(std::isfinite(file.reference_ohm) && file.reference_ohm > 0);
  for (std::size_t i = 0; i < file.points.size(); ++i) {
    Check(std::isfinite(file.points[i].frequency_mhz) && file.points[i].frequency_mhz >= 0);
    if (i > 0) Check(file.points[i].frequency_mhz > file.points[i - 1].frequency_mhz);
  }
  // The measurement beside a model of 20 m, as --model sets it: in the chart whole, in the
  // figures what lies within the sweep.
  figures::Summary summary;
  summary.reference_ohm = 50;
  summary.sweep = {{11.36, 30, -300}, {14.2, 50, 0}, {17.04, 130, 380}};
  summary.design_mhz = 14.2;
  summary.resonance = figures::Resonance{14.2, 50};
  for (const plots::TextMode mode :
       {plots::TextMode::kAscii, plots::TextMode::kBlocks, plots::TextMode::kBraille}) {
    CheckWidth(plots::SwrChartText({summary.sweep, file.points, 50, summary.design_mhz}, mode));
  }
  const std::vector<figures::SweepPoint> within = figures::WithinSpan(file.points, 11.36, 17.04);
  if (within.empty()) return 0;
  const figures::MeasuredFigures figures = figures::CompareMeasured(within, summary);
  CheckWidth(plots::MeasuredText(figures, summary, "fuzz.s1p", 10));
  CheckWidth(plots::SweepTableText(summary.sweep, file.points, 50));
  return 0;
}
