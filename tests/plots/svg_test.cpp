#include "plots/svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "plots/svg_band.h"
#include "plots/svg_sweep.h"
#include "tests/support/beam_summary.h"

namespace {

using testing_support::BeamSummary;

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The group of the drawing with id `id`.
std::string Group(const std::string& svg, const std::string& id) {
  const std::size_t start = svg.find("<g id=\"" + id + "\">");
  EXPECT_NE(start, std::string::npos) << id;
  if (start == std::string::npos) return "";
  // Groups of the drawing hold no groups but the grids' one, which closes before its own end.
  std::size_t end = svg.find("<g id=", start + 1);
  if (end == std::string::npos) end = svg.find("</svg>");
  return svg.substr(start, end - start);
}

// The points of the n-th polyline of `svg`, in page coordinates.
std::vector<std::pair<double, double>> Polyline(const std::string& svg, int n) {
  std::size_t at = 0;
  for (int i = 0; i <= n; ++i) at = svg.find("<polyline", at + 1);
  const std::size_t start = svg.find("points=\"", at) + 8;
  std::istringstream points(svg.substr(start, svg.find('"', start) - start));
  std::vector<std::pair<double, double>> result;
  double x = 0, y = 0;
  char comma = 0;
  while (points >> x >> comma >> y) result.emplace_back(x, y);
  return result;
}

TEST(ModelSvg, IsAPlainSelfContainedDrawingOfPatternsAndSweep) {
  const std::string svg = plots::ModelSvg(BeamSummary(), {"Two-element beam & <test>", "14.2"});
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0U);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  for (const char* outside : {"href", "<script", "<image", "<style", "url("}) {
    EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
  }
  EXPECT_EQ(Count(svg, "http://"), 1U);  // the namespace only
  EXPECT_NE(svg.find(">Two-element beam &amp; &lt;test&gt;</text>"), std::string::npos);
  // Seven rings each, the floor marked: circles for the azimuth, half circles over ground for
  // the elevation; the maximum marked on each. The maximum, 10.56 dBi, puts the outer ring at 20
  // dBi and the floor at -20; the rings every 10 dB are labelled.
  const std::string azimuth = Group(svg, "azimuth");
  const std::string elevation = Group(svg, "elevation");
  EXPECT_EQ(Count(azimuth, "<circle "), 8U);
  EXPECT_EQ(Count(elevation, "<path "), 7U);
  for (const std::string& panel : {azimuth, elevation}) {
    EXPECT_EQ(Count(panel, "<polyline "), 1U);
    EXPECT_EQ(Count(panel, "<circle class=\"maximum\""), 1U);
    EXPECT_EQ(Count(panel, "class=\"floor\""), 1U);
    for (const char* label : {">20 dBi<", ">10<", ">-10<", ">-20 floor<"}) {
      EXPECT_EQ(Count(panel, label), 1U) << label;
    }
    for (const char* label : {">15<", ">5<"}) EXPECT_EQ(Count(panel, label), 0U) << label;
  }
  // The ring at 0 dBi and the spokes at 0 degrees: one in azimuth, two (front and back) in
  // elevation.
  EXPECT_EQ(Count(azimuth, ">0<"), 2U);
  EXPECT_EQ(Count(elevation, ">0<"), 3U);
  EXPECT_NE(azimuth.find(">Azimuth at 30 deg elevation, bearings clockwise, forward (0) up<"),
            std::string::npos);
  EXPECT_NE(svg.find("; rings every 5 dB from 20 to 0 dBi, then -10 and the floor, -20 dBi<"),
            std::string::npos);
  EXPECT_NE(elevation.find(">Elevation toward azimuth 0 (right) and 180 (left)<"),
            std::string::npos);
  EXPECT_EQ(Count(Group(svg, "swr-chart"), "<polyline "), 1U);
  EXPECT_EQ(Count(Group(svg, "smith-chart"), "<polyline "), 1U);
}

// Six title lines fit above the patterns; each further one (a ground system's notes, the health
// check's) moves the drawing 18 down and makes it as much taller than its 1010.
TEST(ModelSvg, MovesTheDrawingDownForEachTitleLinePastSix) {
  const figures::Summary summary = BeamSummary();
  const std::string six = plots::ModelSvg(summary, std::vector<std::string>(6, "line"));
  EXPECT_NE(six.find(" height=\"1010.0\" viewBox=\"0 0 860.0 1010.0\""), std::string::npos);
  EXPECT_EQ(six.find("translate("), std::string::npos);
  const std::string eight = plots::ModelSvg(summary, std::vector<std::string>(8, "line"));
  EXPECT_NE(eight.find(" height=\"1046.0\" viewBox=\"0 0 860.0 1046.0\""), std::string::npos);
  EXPECT_NE(eight.find("<g transform=\"translate(0 36.0)\">\n<g id=\"azimuth\">"),
            std::string::npos);
  EXPECT_EQ(eight.substr(eight.size() - 12), "</g>\n</svg>\n");
}

// The next ten at or above the maximum, so that the floor, 40 dB below, is 30 to 40 dB below it.
TEST(OuterRingDbi, IsTheNextTenAtOrAboveTheMaximum) {
  struct Case {
    double maximum_dbi, want;
  };
  constexpr Case kCases[] = {
      {-30.4, -30},  // a vertical on a ground rod
      {-10, -10},   {-0.5, 0}, {0, 0}, {7.75, 10}, {11.96, 20}, {20, 20}, {23.4, 30},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.maximum_dbi);
    EXPECT_EQ(plots::OuterRingDbi(c.maximum_dbi), c.want);
    EXPECT_FALSE(std::signbit(plots::OuterRingDbi(c.maximum_dbi)) && c.want == 0);  // no "-0"
  }
}

// Each curve reaches, toward its maximum, the radius of its gain below the outer ring:
// 170 x 0.89^((outer - gain) / 2); 10 dB weaker, the same pattern has an outer ring 10 dB lower
// (10 dBi for 0.56, 20 for 10.56) and is drawn as large.
TEST(ModelSvg, DrawsEachPatternOutToTheRadiusOfItsGain) {
  const figures::Summary strong = BeamSummary();
  figures::Summary weak = strong;
  weak.maximum.gain_dbi -= 10;
  for (figures::Cut* cut : {&weak.azimuth, &weak.elevation}) {
    for (figures::CutPoint& point : cut->points) point.gain_dbi -= 10;
  }
  const double el = 30 * std::numbers::pi / 180;
  for (const figures::Summary* summary : {&strong, static_cast<const figures::Summary*>(&weak)}) {
    const double gain = summary->maximum.gain_dbi;
    const double outer_dbi = summary == &strong ? 20 : 10;
    SCOPED_TRACE(gain);
    const std::string svg = plots::ModelSvg(*summary, {});
    struct Case {
      std::string group;
      double centre_x, centre_y;
      double want_x, want_y;  // the unit direction of the maximum on the page
    };
    const Case kCases[] = {
        {"azimuth", 215, 300, 0, -1},                          // azimuth 0 straight up
        {"elevation", 645, 420, std::cos(el), -std::sin(el)},  // 30 degrees up, to the right
    };
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.group);
      const std::string panel = Group(svg, c.group);
      // No point lies beyond the gain's radius, and the one toward the maximum lies on it.
      const double want = 170 * std::pow(0.89, (outer_dbi - gain) / 2);
      double farthest = 0, toward = 0, nearest = 2;
      for (const auto& [px, py] : Polyline(panel, 0)) {
        const double r = std::hypot(px - c.centre_x, py - c.centre_y);
        farthest = std::max(farthest, r);
        const double off =
            r > 0 ? std::hypot((px - c.centre_x) / r - c.want_x, (py - c.centre_y) / r - c.want_y)
                  : 2;
        if (off < nearest) nearest = off, toward = r;
      }
      EXPECT_LE(farthest, want + 0.1);
      EXPECT_LT(nearest, 2e-3);
      EXPECT_NEAR(toward, want, 0.1);
      std::ostringstream label;
      label.setf(std::ios::fixed);
      label.precision(2);
      label << ">" << gain << " dBi<";
      EXPECT_EQ(Count(panel, label.str()), 1U) << label.str();
    }
  }
}

// The x and y of the first <text> or <circle> in `svg` whose start or content holds `part`.
std::pair<double, double> PlaceOf(const std::string& svg, const std::string& part) {
  const std::size_t at = svg.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  if (at == std::string::npos) return {0, 0};
  const std::size_t start = svg[at] == '<' ? at : svg.rfind('<', at);
  const std::string element = svg.substr(start, svg.find('>', start) - start);
  const bool text = element.rfind("<text", 0) == 0;
  const auto number = [&element](const std::string& name) {
    const std::size_t from = element.find(" " + name + "=\"") + name.size() + 3;
    return std::stod(element.substr(from, element.find('"', from) - from));
  };
  return {number(text ? "x" : "cx"), number(text ? "y" : "cy")};
}

// Bearings run clockwise with 0 up: 90 is right of the centre (215, 300), 270 left of it. The
// elevation panel's maximum is marked at the elevation the summary gives, 30 degrees.
TEST(ModelSvg, DrawsBearingsClockwiseAndMarksTheMaximumAtItsElevation) {
  const std::string svg = plots::ModelSvg(BeamSummary(), {});
  const std::string azimuth = Group(svg, "azimuth");
  EXPECT_GT(PlaceOf(azimuth, ">90</text>").first, 215 + 150);
  EXPECT_LT(PlaceOf(azimuth, ">270</text>").first, 215 - 150);
  const auto [x, y] = PlaceOf(Group(svg, "elevation"), "<circle class=\"maximum\"");
  // The page has a tenth of a pixel: a hundredth of a degree at the ring.
  EXPECT_NEAR(std::atan2(420 - y, x - 645) * 180 / std::numbers::pi, 30, 0.05);
}

TEST(SmithPoint, PutsTheReflectionOnTheChart) {
  struct Case {
    double r, x;
    double want_x, want_y;
  };
  constexpr double kInfinite = std::numeric_limits<double>::infinity();
  constexpr Case kCases[] = {
      {50, 0, 100, 100},         // matched: the centre
      {0, 0, 0, 100},            // a short: G = -1, the left of the rim
      {kInfinite, 0, 200, 100},  // an open circuit: G = 1, the right
      {50, 50, 120, 60},         // G = 0.2 + j0.4: inductive is up
      {50, -50, 120, 140},       // capacitive down
      {-25, 0, 0, 100},          // a negative resistance: G = -3, cut to -1
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.x);
    const plots::SvgPoint point = plots::SmithPoint(c.r, c.x, 50, 100, 100, 100);
    EXPECT_NEAR(point.x, c.want_x, 1e-6);
    EXPECT_NEAR(point.y, c.want_y, 1e-3);
  }
}

// Over ground the elevation panel's rings are half circles above its ground line (y 420 on the
// page, y growing downward): each arc goes from the left end of its ring to the right end, and an
// SVG arc with sweep flag 1 runs the way of growing angles, which from the left end (angle 180
// degrees) is through 270, up.
TEST(ModelSvg, TheElevationRingsLieAboveTheGroundLine) {
  const std::string svg = Group(plots::ModelSvg(BeamSummary(), {}), "elevation");
  int arcs = 0;
  for (std::size_t at = svg.find("<path d=\"M "); at != std::string::npos;
       at = svg.find("<path d=\"M ", at + 1)) {
    std::istringstream path(svg.substr(at + 10, svg.find('"', at + 10) - at - 10));
    double x0 = 0, y0 = 0, rx = 0, ry = 0, turn = 0, x1 = 0, y1 = 0;
    int large = 0, sweep = 0;
    char a = 0;
    ASSERT_TRUE(path >> x0 >> y0 >> a >> rx >> ry >> turn >> large >> sweep >> x1 >> y1);
    SCOPED_TRACE(rx);
    EXPECT_EQ(a, 'A');
    EXPECT_EQ(y0, 420);
    EXPECT_EQ(y1, 420);
    EXPECT_NEAR(x1 - x0, 2 * rx, 0.11);  // from one end of the ring to the other
    const double middle_y = y0 + rx * std::sin((sweep == 1 ? 270 : 90) * std::numbers::pi / 180);
    EXPECT_LT(middle_y, y0);
    ++arcs;
  }
  EXPECT_EQ(arcs, 7);
}

// A sweep of two points, 50 ohm at 14 MHz and 150 ohm (|G| 1/2) at 15 MHz, in a box whose plot
// runs from x 60 to 420 and y 603 (|G| 1) to 927 (|G| 0).
figures::Summary TwoPointSweep() {
  figures::Summary summary;
  summary.design_mhz = 14.2;
  summary.reference_ohm = 50;
  summary.sweep = {{14.0, 50, 0}, {15.0, 150, 0}};
  summary.feed = {14.2, 50, 50};
  return summary;
}

TEST(SwrChartSvg, DrawsTheCurvesAndMarksOnItsScale) {
  const figures::SweepPoint measured[] = {{13.5, 50, 0}, {14.5, 150, 0}, {16, 50, 0}};
  const std::string svg = plots::SwrChartSvg(TwoPointSweep(), measured, {20, 575, 410, 400});
  const auto model = Polyline(svg, 0);
  ASSERT_EQ(model.size(), 2U);
  EXPECT_EQ(model[0], std::make_pair(60.0, 927.0));
  EXPECT_EQ(model[1], std::make_pair(420.0, 765.0));
  // Of the measurement, only its point within the sweep.
  const auto within = Polyline(svg, 1);
  ASSERT_EQ(within.size(), 1U);
  EXPECT_EQ(within[0], std::make_pair(240.0, 765.0));
  // SWR 2 at |G| 1/3, the design frequency at 14.2 MHz, 20 m shaded from 14.0 to 14.35 MHz.
  EXPECT_NE(svg.find("y1=\"819.0\" x2=\"420.0\" y2=\"819.0\" stroke=\"#009e73\""),
            std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"132.0\" y1=\"603.0\" x2=\"132.0\" y2=\"927.0\""),
            std::string::npos);
  EXPECT_NE(svg.find("<rect class=\"band\" x=\"60.0\" y=\"603.0\" width=\"126.0\""),
            std::string::npos);
  EXPECT_NE(svg.find(">20 m</text>"), std::string::npos);
  EXPECT_NE(svg.find(">measured</text>"), std::string::npos);
  // The measurement and the limit differ in colour and in their dashes, so that a reader who
  // cannot tell the colours apart, or a grey printout, still can.
  const auto attribute = [&svg](const std::string& start, const std::string& name) {
    const std::size_t at = svg.find(start);
    EXPECT_NE(at, std::string::npos) << start;
    const std::size_t from = svg.find(name + "=\"", at) + name.size() + 2;
    return svg.substr(from, svg.find('"', from) - from);
  };
  const std::string measured_line = "<polyline fill=\"none\" stroke=\"#e69f00\"";
  const std::string limit_line = "y1=\"819.0\" x2=\"420.0\" y2=\"819.0\" stroke=\"#009e73\"";
  EXPECT_NE(attribute(measured_line, "stroke-dasharray"),
            attribute(limit_line, "stroke-dasharray"));
}

// The measured locus has its ends named and its point nearest the design frequency marked: of
// 14.0, 14.3 and 14.9 MHz (15.5 lies beyond the sweep), 14.3 MHz, 100 ohm on 50: G = 1/3, at
// x 645 + 180 / 3 = 705 on the centre line.
TEST(SmithChartSvg, NamesTheMeasuredEndsAndMarksItsPointAtTheDesignFrequency) {
  const figures::SweepPoint measured[] = {
      {14.0, 50, 0}, {14.3, 100, 0}, {14.9, 150, 0}, {15.5, 50, 0}};
  const std::string svg = plots::SmithChartSvg(TwoPointSweep(), measured, {450, 575, 390, 430});
  EXPECT_NE(svg.find("<circle id=\"measured-design-point\" cx=\"705.0\" cy=\"793.0\""),
            std::string::npos);
  for (const char* label : {">14.000 measured<", ">14.900 measured<", ">14.300 MHz measured<"}) {
    EXPECT_EQ(Count(svg, label), 1U) << label;
  }
  EXPECT_EQ(plots::SmithChartSvg(TwoPointSweep(), {}, {450, 575, 390, 430}).find("measured"),
            std::string::npos);
}

// Sweep ends and a design point all on the right rim, close together: each label is written
// toward the chart's middle (anchored at its end), and none on top of another.
TEST(SmithChartSvg, KeepsTheLabelsApartAndOnTheCanvas) {
  figures::Summary summary;
  summary.design_mhz = 14.2;
  summary.reference_ohm = 50;
  summary.sweep = {{14.0, 5000, 10}, {15.0, 5000, -10}};
  summary.feed = {14.2, 5000, 0};
  const std::string svg = plots::SmithChartSvg(summary, {}, {450, 575, 390, 430});
  std::vector<double> ys;
  for (const char* label : {">14.000</text>", ">15.000</text>", ">14.200 MHz</text>"}) {
    SCOPED_TRACE(label);
    const std::size_t at = svg.find(label);
    ASSERT_NE(at, std::string::npos);
    const std::string element = svg.substr(svg.rfind("<text", at), at - svg.rfind("<text", at));
    EXPECT_NE(element.find("text-anchor=\"end\""), std::string::npos) << element;
    const std::size_t y = element.find(" y=\"") + 4;
    ys.push_back(std::stod(element.substr(y)));
  }
  for (std::size_t i = 0; i < ys.size(); ++i) {
    for (std::size_t j = i + 1; j < ys.size(); ++j)
      EXPECT_GE(std::abs(ys[i] - ys[j]), 11) << i << j;
  }
}

// The plot runs from x 60 (14 MHz) to 420 (15 MHz) and y 927 (|G| 0) up to 603 (|G| 1): the
// resonance at 14.5 MHz on 50 ohm is at (240, 927); the lowest point of the sweep, 50 ohm at
// 14.0 MHz, at (60, 927); the SWR-2 edges at 14.2 and 14.8 MHz on the SWR-2 line, y 819, at x 132
// and 348. Three points 180 px apart are coarse: each is dotted.
TEST(SwrChartSvg, MarksTheResonanceTheLowestSwrAndTheBandEdges) {
  figures::Summary summary = TwoPointSweep();
  summary.sweep = {{14.0, 50, 0}, {14.5, 60, 0}, {15.0, 150, 0}};
  summary.resonance = figures::Resonance{14.5, 50};
  summary.swr_band = figures::SwrBand{14.2, 14.8, false, false};
  const std::string svg = plots::SwrChartSvg(summary, {}, {20, 575, 410, 400});
  EXPECT_NE(svg.find("<circle class=\"resonance\" cx=\"240.0\" cy=\"927.0\""), std::string::npos);
  EXPECT_NE(svg.find("<circle class=\"lowest\" cx=\"60.0\" cy=\"927.0\""), std::string::npos);
  EXPECT_NE(svg.find("<circle class=\"edge\" cx=\"132.0\" cy=\"819.0\""), std::string::npos);
  EXPECT_NE(svg.find("<circle class=\"edge\" cx=\"348.0\" cy=\"819.0\""), std::string::npos);
  EXPECT_NE(svg.find(">X = 0 at 14.500</text>"), std::string::npos);
  EXPECT_NE(svg.find(">lowest SWR 1.00</text>"), std::string::npos);
  EXPECT_NE(svg.find(">14.200</text>"), std::string::npos);
  EXPECT_NE(svg.find(">14.800</text>"), std::string::npos);
  EXPECT_EQ(Count(svg, "<circle class=\"sample\""), 3U);
  // An open edge is the sweep's end, not a crossing: no mark.
  summary.swr_band = figures::SwrBand{14.0, 14.8, true, false};
  EXPECT_EQ(Count(plots::SwrChartSvg(summary, {}, {20, 575, 410, 400}), "class=\"edge\""), 1U);
}

// Every amateur band the sweep reaches is shaded, and one cut by the chart's edge says where it
// ends: from 13.9 to 21.2 MHz, 20 m (14.000-14.350), 17 m (18.068-18.168) and 15 m, which runs
// on to 21.450.
TEST(SwrChartSvg, ShadesEveryBandInTheSweepAndSaysWhereOneRunsOn) {
  figures::Summary summary = TwoPointSweep();
  summary.sweep = {{13.9, 50, 0}, {21.2, 150, 0}};
  const std::string svg = plots::SwrChartSvg(summary, {}, {20, 575, 410, 400});
  EXPECT_EQ(Count(svg, "<rect class=\"band\""), 3U);
  EXPECT_NE(svg.find(">20 m</text>"), std::string::npos);
  EXPECT_NE(svg.find(">17 m</text>"), std::string::npos);
  EXPECT_NE(svg.find(">15 m to 21.450</text>"), std::string::npos);
}

// The band's figures on the SWR chart's frequency axis: in the same box across (x 60 at 14 MHz
// to 420 at 15 MHz), 14.5 MHz is at x 240 in both. Gains of 4 and 6 dBi make a scale of 0 to 10
// dBi over y 603 (10) to 772 (0): 4 dBi at 704.4, 6 at 670.6. The ratios 10 and 20 dB, 10 to
// 20 dB: 20 at 603, 10 at 772; "no radiation" behind is left out.
TEST(BandChartSvg, DrawsTheBandsGainAndFrontToBackOnTheSwrChartsAxis) {
  figures::Summary summary = TwoPointSweep();
  EXPECT_EQ(plots::BandChartSvg(summary, {20, 1000, 410, 270}), "");
  summary.band_points = {{14.0, 1.5, 4, 10.0}, {14.5, 1.2, 6, 20.0}, {15.0, 2, 5, 999.99}};
  const std::string svg = plots::BandChartSvg(summary, {20, 575, 410, 245});
  const auto gain = Polyline(svg, 0);
  ASSERT_EQ(gain.size(), 3U);
  EXPECT_EQ(gain[0], std::make_pair(60.0, 704.4));
  EXPECT_EQ(gain[1], std::make_pair(240.0, 670.6));
  const auto back = Polyline(svg, 1);
  ASSERT_EQ(back.size(), 2U);
  EXPECT_EQ(back[0], std::make_pair(60.0, 772.0));
  EXPECT_EQ(back[1], std::make_pair(240.0, 603.0));
  const std::string swr = plots::SwrChartSvg(summary, {}, {20, 575, 410, 400});
  EXPECT_EQ(Polyline(swr, 0).back().first, 420.0);  // 15 MHz at the same x
  // The beam's fixture has no band points: no chart, and the page keeps its height.
  EXPECT_EQ(plots::ModelSvg(BeamSummary(), {}).find("band-chart"), std::string::npos);
  figures::Summary banded = BeamSummary();
  banded.band_points = summary.band_points;
  const std::string page = plots::ModelSvg(banded, {});
  EXPECT_NE(page.find("<g id=\"band-chart\">"), std::string::npos);
  EXPECT_NE(page.find(" height=\"1280.0\""), std::string::npos);
}

TEST(SmithChartSvg, DrawsTheSwrCirclesAndMarksTheDesignFrequency) {
  // A radius of min(390, 430 - 70) / 2 = 180 about (645, 575 + 38 + 180), clear of the title above
  // it.
  const std::string svg = plots::SmithChartSvg(TwoPointSweep(), {}, {450, 575, 390, 430});
  for (const char* circle : {"r=\"36.0\" fill=\"none\" stroke=\"#009e73\"",     // SWR 1.5
                             "r=\"60.0\" fill=\"none\" stroke=\"#009e73\"",     // SWR 2
                             "r=\"90.0\" fill=\"none\" stroke=\"#009e73\""}) {  // SWR 3
    EXPECT_EQ(Count(svg, circle), 1U) << circle;
  }
  // 50 + j50 on 50 ohm: G = 0.2 + j0.4.
  EXPECT_NE(svg.find("<circle id=\"design-point\" cx=\"681.0\" cy=\"721.0\""), std::string::npos);
  EXPECT_NE(svg.find(">14.200 MHz</text>"), std::string::npos);
  const auto locus = Polyline(svg, 0);
  ASSERT_EQ(locus.size(), 2U);
  EXPECT_EQ(locus[0], std::make_pair(645.0, 793.0));
  EXPECT_EQ(locus[1], std::make_pair(735.0, 793.0));
}

}  // namespace
