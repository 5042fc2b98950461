#include "plots/band_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "console/number_output.h"
#include "plots/report.h"

namespace plots {

namespace {

constexpr int kBarColumns = 30;
// The top of the bars' scale is a whole number of these.
constexpr double kScaleStepDb = 5;
// A front-to-back ratio past this compares with the engine's -999.99 dB of "no radiation".
constexpr double kNoBackDb = 900;

// `text` right-aligned in `width` columns (ASCII only), never cut.
std::string Right(std::string_view text, std::size_t width) {
  std::string aligned(width > text.size() ? width - text.size() : 0, ' ');
  return aligned.append(text);
}

std::string Fixed(double value, int decimals) { return console::FormatFixed(value, 1, decimals); }

std::string SwrCell(double swr) { return std::isfinite(swr) ? Fixed(swr, 2) : "infinite"; }

std::string BackCell(const std::optional<double>& ratio_db) {
  if (!ratio_db) return "-";
  if (*ratio_db > kNoBackDb) return "none back";
  if (*ratio_db < -kNoBackDb) return "none front";
  return Fixed(*ratio_db, 1) + " dB";
}

double ScaleTop(const std::vector<figures::BandPoint>& points) {
  double most = 0;
  for (const figures::BandPoint& point : points) most = std::max(most, point.gain_dbi);
  return std::max(kScaleStepDb, std::ceil(most / kScaleStepDb) * kScaleStepDb);
}

std::string Bar(double gain_dbi, double top_dbi) {
  const long columns = std::lround(kBarColumns * gain_dbi / top_dbi);
  return std::string(static_cast<std::size_t>(std::clamp(columns, 0L, long{kBarColumns})), '#');
}

}  // namespace

std::string BandText(const figures::Summary& summary) {
  const std::vector<figures::BandPoint>& points = summary.band_points;
  const bool band = summary.band_high_mhz > 0;
  const double top_dbi = ScaleTop(points);
  std::string text = std::string(band ? " Across the band" : " Across the sweep") + ": SWR on " +
                     Degrees(summary.reference_ohm) + " ohm, gain and front-to-back at " +
                     std::to_string(points.size()) +
                     (points.size() == 1 ? " frequency\n" : " frequencies\n");
  const std::string top = Fixed(top_dbi, 0) + " dBi";
  // The gain has a column of 11, so that "16.95 dBi" stands two blanks clear of the SWR.
  text += "  " + Right("MHz", 8) + Right("SWR", 9) + Right("gain", 11) + Right("F/B", 10) + "   0" +
          std::string(kBarColumns + 1 - 1 - top.size(), ' ') + top + "\n";
  for (const figures::BandPoint& point : points) {
    text += "  " + Right(Fixed(point.frequency_mhz, 3), 8) + Right(SwrCell(point.swr), 9) +
            Right(Fixed(point.gain_dbi, 2) + " dBi", 11) +
            Right(BackCell(point.front_to_back_db), 10) + "   |" + Bar(point.gain_dbi, top_dbi) +
            "\n";
  }
  if (std::any_of(points.begin(), points.end(), [](const figures::BandPoint& point) {
        return point.front_to_back_db && *point.front_to_back_db < 0;
      })) {
    text += " A negative F/B: the beam fires backward there.\n";
  }
  return text;
}

Json BandJson(const std::vector<figures::BandPoint>& points) {
  Json band = Json::Array();
  for (const figures::BandPoint& point : points) {
    band.Push(Json::Object()
                  .Set("frequency_mhz", point.frequency_mhz)
                  .Set("swr", point.swr)
                  .Set("gain_dbi", point.gain_dbi)
                  .Set("front_to_back_db", Json::Maybe(point.front_to_back_db)));
  }
  return band;
}

}  // namespace plots
