#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "plots/label_layout.h"
#include "plots/svg.h"
#include "plots/svg_sweep.h"
#include "tests/support/beam_summary.h"
#include "tests/support/smith_sweeps.h"

namespace {

// One text element of a drawing: where it is, how it hangs, its size and its words.
struct Text {
  double x = 0;
  double y = 0;
  std::string anchor;
  int size = 0;
  std::string words;
  bool halo = false;
  std::string element;
};

std::string Attribute(const std::string& element, const std::string& name) {
  const std::size_t at = element.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const std::size_t start = at + name.size() + 3;
  return element.substr(start, element.find('"', start) - start);
}

std::vector<Text> Texts(const std::string& svg) {
  std::vector<Text> texts;
  for (std::size_t at = svg.find("<text"); at != std::string::npos;
       at = svg.find("<text", at + 1)) {
    const std::size_t close = svg.find('>', at);
    const std::string element = svg.substr(at, close - at);
    const std::size_t end = svg.find("</text>", close);
    texts.push_back({std::stod(Attribute(element, "x")), std::stod(Attribute(element, "y")),
                     Attribute(element, "text-anchor"), std::stoi(Attribute(element, "font-size")),
                     svg.substr(close + 1, end - close - 1),
                     element.find("paint-order") != std::string::npos, element});
  }
  return texts;
}

// The room a text takes on the page, reckoned apart from the drawing's own: each character
// 0.62 of the size wide (the widest digits of a sans-serif font are about 0.64, its letters
// narrower on average), from the size above the baseline to 2 below it.
struct Box {
  double left, top, right, bottom;
};
Box BoxOf(const Text& text) {
  const double width = 0.62 * text.size * static_cast<double>(text.words.size());
  const double left = text.anchor == "end"      ? text.x - width
                      : text.anchor == "middle" ? text.x - width / 2
                                                : text.x;
  return {left, text.y - text.size, left + width, text.y + 2};
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every polyline of `svg` as its points.
std::vector<std::vector<plots::SvgPoint>> Polylines(const std::string& svg) {
  std::vector<std::vector<plots::SvgPoint>> lines;
  for (std::size_t at = svg.find("<polyline"); at != std::string::npos;
       at = svg.find("<polyline", at + 1)) {
    const std::size_t start = svg.find("points=\"", at) + 8;
    std::istringstream points(svg.substr(start, svg.find('"', start) - start));
    std::vector<plots::SvgPoint> line;
    double x = 0, y = 0;
    char comma = 0;
    while (points >> x >> comma >> y) line.push_back({x, y});
    lines.push_back(line);
  }
  return lines;
}

// Whether the segment from a to b passes through the box, looked at every 0.1 along it.
bool Crosses(const Box& box, plots::SvgPoint a, plots::SvgPoint b) {
  const int steps = 1 + static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 0.1);
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
    if (x > box.left && x < box.right && y > box.top && y < box.bottom) return true;
  }
  return false;
}

constexpr plots::SvgBox kSmithBox{450, 575, 390, 430};

// The Smith chart's geometry: every text (the grid's, the title and the placed labels) on the
// chart's box and on no other; no placed label on a curve or within 4 of the design point's
// centre (its mark is 4 round); each SWR label across its circle, its middle on it, or where
// the curves cross it all round, beside it and tied to it by a line.
void ExpectLabelsClear(const std::string& svg, double centre_x, double centre_y, double radius,
                       plots::SvgPoint design) {
  const std::vector<Text> texts = Texts(svg);
  const std::vector<std::vector<plots::SvgPoint>> lines = Polylines(svg);
  int swr_labels = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].words);
    const Box box = BoxOf(texts[i]);
    EXPECT_GE(box.left, kSmithBox.left);
    EXPECT_LE(box.right, kSmithBox.left + kSmithBox.width);
    EXPECT_GE(box.top, kSmithBox.top);
    EXPECT_LE(box.bottom, kSmithBox.top + kSmithBox.height);
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(Overlap(box, BoxOf(texts[j]))) << "on " << texts[j].words;
    }
    if (!texts[i].halo) continue;
    for (const auto& line : lines) {
      for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        EXPECT_FALSE(Crosses(box, line[k], line[k + 1]))
            << "the curve from " << line[k].x << "," << line[k].y;
      }
    }
    const double dx = std::max({box.left - design.x, 0.0, design.x - box.right});
    const double dy = std::max({box.top - design.y, 0.0, design.y - box.bottom});
    EXPECT_GE(std::hypot(dx, dy), 4);
    if (texts[i].words.rfind("SWR ", 0) == 0) {
      ++swr_labels;
      const double swr = std::stod(texts[i].words.substr(4));
      const double middle_y = texts[i].y - 4.5;
      const double circle = radius * (swr - 1) / (swr + 1);
      const double off = std::hypot(texts[i].x - centre_x, middle_y - centre_y) - circle;
      if (std::abs(off) < 0.6) continue;
      // Beside its circle, 9 off, where the circle is crossed all round: a line from its middle
      // reaches the circle.
      EXPECT_NEAR(std::abs(off), 9, 0.6);
      const std::string leader = "<line x1=\"" + plots::SvgNumber(texts[i].x) + "\" y1=\"" +
                                 plots::SvgNumber(middle_y) + "\" x2=\"";
      const std::size_t at = svg.find(leader);
      ASSERT_NE(at, std::string::npos) << leader;
      const std::string line = svg.substr(at, svg.find("/>", at) - at);
      EXPECT_NE(line.find("class=\"leader\""), std::string::npos);
      EXPECT_NEAR(std::hypot(std::stod(Attribute(line, "x2")) - centre_x,
                             std::stod(Attribute(line, "y2")) - centre_y),
                  circle, 0.6);
    }
  }
  EXPECT_EQ(swr_labels, 3);
}

figures::Summary SweepSummary(std::vector<figures::SweepPoint> sweep, double reference_ohm,
                              std::size_t design) {
  figures::Summary summary;
  summary.reference_ohm = reference_ohm;
  summary.sweep = std::move(sweep);
  summary.feed = summary.sweep[design];
  summary.design_mhz = summary.feed.frequency_mhz;
  return summary;
}

// The chart of a box 390 by 430 at (450, 575) has a radius of min(390, 430 - 70) / 2 = 180
// about (645, 575 + 38 + 180).
constexpr double kCentreX = 645, kCentreY = 793, kRadius = 180;

plots::SvgPoint At(const figures::SweepPoint& point, double reference_ohm) {
  return plots::SmithPoint(point.resistance_ohm, point.reactance_ohm, reference_ohm, kCentreX,
                           kCentreY, kRadius);
}

// The W2PV Yagi's sweep, where "SWR 1.5", "SWR 2" and "SWR 3" lay on the trace and "14.200 MHz"
// on the "1" of the real axis; and, so that no design frequency brings its label onto an SWR
// label, the design point at each of its 41 frequencies in turn.
TEST(SmithChartSvg, PutsNoLabelOnTheTraceOrAnotherLabelAtAnyDesignFrequency) {
  const std::vector<figures::SweepPoint> sweep = testing_support::W2pvSweep();
  ASSERT_EQ(sweep.size(), 41U);
  for (std::size_t design = 0; design < sweep.size(); ++design) {
    SCOPED_TRACE(sweep[design].frequency_mhz);
    const figures::Summary summary = SweepSummary(sweep, 50, design);
    const std::string svg = plots::SmithChartSvg(summary, {}, kSmithBox);
    ExpectLabelsClear(svg, kCentreX, kCentreY, kRadius, At(summary.feed, 50));
  }
}

// The log periodic's sweep on 208 ohm, which winds round the middle through all three SWR
// circles; the rhombic's on 800; and the W2PV with the measurement beside it, two curves and their
// five end and design labels.
TEST(SmithChartSvg, PutsNoLabelOnTheTraceOfAWindingOrAMeasuredSweep) {
  {
    SCOPED_TRACE("log periodic");
    const figures::Summary summary = SweepSummary(testing_support::LogPeriodicSweep(), 208, 0);
    const std::string svg = plots::SmithChartSvg(summary, {}, kSmithBox);
    ExpectLabelsClear(svg, kCentreX, kCentreY, kRadius, At(summary.feed, 208));
  }
  // The rhombic's, a knot of nine points inside SWR 1.5 where the ends' and the design point's
  // labels crowd, the design point at each in turn.
  const std::vector<figures::SweepPoint> rhombic = testing_support::RhombicSweep();
  ASSERT_EQ(rhombic.size(), 9U);
  for (std::size_t design = 0; design < rhombic.size(); ++design) {
    SCOPED_TRACE("rhombic at " + std::to_string(rhombic[design].frequency_mhz));
    const figures::Summary summary = SweepSummary(rhombic, 800, design);
    const std::string svg = plots::SmithChartSvg(summary, {}, kSmithBox);
    ExpectLabelsClear(svg, kCentreX, kCentreY, kRadius, At(summary.feed, 800));
  }
  SCOPED_TRACE("measured");
  const std::vector<figures::SweepPoint> sweep = testing_support::W2pvSweep();
  const figures::Summary summary = SweepSummary(sweep, 50, 20);
  ASSERT_EQ(summary.design_mhz, 14.2);
  const std::string svg = plots::SmithChartSvg(summary, testing_support::W2pvMeasured(), kSmithBox);
  for (const char* label : {">13.000 measured<", ">15.000 measured<", ">14.200 MHz measured<"}) {
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  }
  ExpectLabelsClear(svg, kCentreX, kCentreY, kRadius, At(summary.feed, 50));
}

// A label's spot: the first in order that keeps its room, else the one that covers least, a
// label worse than a curve; never one off the canvas.
TEST(LabelLayout, TakesTheFirstClearSpotElseTheOneThatCoversLeast) {
  plots::LabelLayout layout({0, 0, 200, 100});
  // A curve down the middle, x 100, from y 0 to 100.
  const plots::SvgPoint curve[] = {{100, 0}, {100, 100}};
  layout.AddCurve(curve);
  // "ab" at size 10 is 12.4 wide and 12 high: at (90, 50) it ends at 102.4, across the curve;
  // at (80, 50) it keeps 7.6 from it, and at (190, 50) it would leave the canvas.
  const plots::LabelSpot spots[] = {{90, 50, "start"}, {190, 50, "start"}, {80, 50, "start"}};
  EXPECT_EQ(layout.Place(spots, 10, "ab", 5), 2U);
  // On the label at (80, 50), which it covers; clear of it by 7.6 to the curve.
  EXPECT_EQ(layout.Clearance(plots::TextBox(80, 50, "start", 10, "ab")),
            -plots::LabelLayout::kOnLabel);
  EXPECT_NEAR(layout.Clearance(plots::TextBox(80, 20, "start", 10, "ab")), 7.6, 1e-9);
  // Nowhere clear: across the curve is better than on the label placed at (80, 50).
  const plots::LabelSpot crowded[] = {{82, 52, "start"}, {90, 20, "start"}};
  EXPECT_EQ(layout.Place(crowded, 10, "ab", 5), 1U);
  EXPECT_LT(layout.Clearance(plots::TextBox(190, 20, "start", 10, "ab")), -1e6);
}

// The SWR chart's marks of the W2PV Yagi with its measurement beside it (four curves, where the
// resonance's and the lowest SWR's labels stood on the curves): every placed label inside the
// plot (x 60 to 420, y 603 to 927), clear of every curve and of the other labels.
TEST(SwrChartSvg, PutsTheMarksLabelsOffTheCurvesAndEachOther) {
  figures::Summary summary = SweepSummary(testing_support::W2pvSweep(), 50, 20);
  summary.resonance = figures::NearestResonance(summary.sweep, summary.design_mhz);
  summary.swr_band = figures::SwrWithin(summary.sweep, 50, 2.0, summary.design_mhz);
  ASSERT_TRUE(summary.resonance && summary.swr_band);
  const std::vector<figures::SweepPoint> measured = testing_support::W2pvMeasured();
  const std::string svg =
      plots::SwrChartSvg(summary, measured, {20, 575, 410, 400}, measured, measured);
  const std::vector<std::vector<plots::SvgPoint>> lines = Polylines(svg);
  ASSERT_EQ(lines.size(), 4U);
  std::vector<Box> placed;
  for (const Text& text : Texts(svg)) {
    if (!text.halo) continue;
    SCOPED_TRACE(text.words);
    const Box box = BoxOf(text);
    EXPECT_GE(box.left, 60);
    EXPECT_LE(box.right, 420);
    EXPECT_GE(box.top, 603);
    EXPECT_LE(box.bottom, 927);
    for (const Box& other : placed) EXPECT_FALSE(Overlap(box, other));
    placed.push_back(box);
    for (const auto& line : lines) {
      for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        EXPECT_FALSE(Crosses(box, line[k], line[k + 1]))
            << "the curve from " << line[k].x << "," << line[k].y;
      }
    }
  }
  EXPECT_EQ(placed.size(), 4U);  // X = 0, the lowest SWR and the two edges
}

// A beam's full azimuth circle, forward up and its back lobes round the downward spoke, where
// the floor's label stood (the curve crossed it 20 times there): placed with the curve, it
// crosses none of it and stays on the panel (its rings out to 170 about (215, 300)).
TEST(ModelSvg, PutsTheFloorLabelOfAFullCircleOffThePatternsCurve) {
  const std::string svg = plots::ModelSvg(testing_support::BeamSummary(), {});
  const std::size_t start = svg.find("<g id=\"azimuth\">");
  const std::string azimuth = svg.substr(start, svg.find("<g id=\"elevation\">") - start);
  const std::vector<std::vector<plots::SvgPoint>> lines = Polylines(azimuth);
  ASSERT_EQ(lines.size(), 1U);
  int floors = 0;
  for (const Text& text : Texts(azimuth)) {
    if (text.element.find("floor-label") == std::string::npos) continue;
    ++floors;
    const Box box = BoxOf(text);
    EXPECT_GE(box.left, 215 - 200);
    EXPECT_LE(box.right, 215 + 200);
    for (std::size_t k = 0; k + 1 < lines[0].size(); ++k) {
      EXPECT_FALSE(Crosses(box, lines[0][k], lines[0][k + 1]))
          << "the curve from " << lines[0][k].x << "," << lines[0][k].y;
    }
  }
  EXPECT_EQ(floors, 1);
  // Over the ground the elevation is a half circle above the ground line, y 420, and the floor's
  // label stands below that line, where no curve can be.
  const std::string elevation = svg.substr(svg.find("<g id=\"elevation\">"));
  const std::vector<std::vector<plots::SvgPoint>> half = Polylines(elevation);
  ASSERT_FALSE(half.empty());
  for (const plots::SvgPoint& point : half[0]) EXPECT_LE(point.y, 420.05);
  int below = 0;
  for (const Text& text : Texts(elevation)) {
    if (text.words.size() < 6 || text.words.substr(text.words.size() - 6) != " floor") continue;
    ++below;
    EXPECT_GT(BoxOf(text).top, 420);
  }
  EXPECT_EQ(below, 1);
}

}  // namespace
