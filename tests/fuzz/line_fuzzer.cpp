// Arbitrary bytes through the line discipline and the number readers: every line is at most 126
// characters of valid UTF-8 with no control character but TAB, every real read is finite, and
// every value written back holds only digits, a sign and a point.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/line_discipline.h"
#include "console/number_entry.h"
#include "console/number_output.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

std::size_t Utf8Characters(std::string_view line) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    Check(lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4));
    Check(at + size <= line.size());
    for (std::size_t i = 1; i < size; ++i) {
      Check((static_cast<unsigned char>(line[at + i]) & 0xC0) == 0x80);
    }
    if (lead < 0x80) Check(lead == '\t' || (lead >= 0x20 && lead < 0x7F));
    at += size;
    ++count;
  }
  return count;
}

void CheckLine(const std::string& line) {
  Check(Utf8Characters(line) <= console::LineDiscipline::kMaxLineLength);
  const std::string_view token = console::FirstToken(line);
  const console::RealReading reading = console::ParseReal(token);
  if (reading.status == console::RealReading::Status::kOk) {
    Check(std::isfinite(reading.value));
    for (const int decimals : {0, 1, 2, 3, 5}) {
      const std::string text = console::FormatFixed(reading.value, 3, decimals);
      Check(text.find_first_not_of(" -.0123456789") == std::string::npos);
    }
  }
  if (const auto whole = console::ParseWhole(token)) {
    // A decimal whole number is a real of the same value.
    if (token.find('$') == std::string_view::npos) {
      Check(reading.status == console::RealReading::Status::kOk && reading.value == *whole);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  console::LineDiscipline discipline;
  for (std::size_t i = 0; i < size; ++i) {
    const console::LineDiscipline::Edit edit = discipline.Feed(data[i]);
    // The clusters are the line, cut where the screen shows one character end and the next begin.
    std::string joined;
    for (const std::string_view cluster : discipline.Clusters()) {
      Check(!cluster.empty());
      joined += cluster;
    }
    Check(joined == discipline.Line());
    if (edit.line_end) CheckLine(discipline.TakeLine());
    if (i % 7 == 3) discipline.EscTimeout();  // now and then the moment after an Esc passes
  }
  if (discipline.Finish()) CheckLine(discipline.TakeLine());
  return 0;
}
