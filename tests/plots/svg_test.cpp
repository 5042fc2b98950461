#include "plots/svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/nec_fixture.h"

namespace {

figures::Summary BeamSummary() {
  nec::Model model;
  model.ground.kind = nec::GroundKind::kReal;
  model.sweep = nec::Sweep{13.8, 0.2, 5};
  model.pattern = nec::Pattern{14.2, 19, 12, 0, 0, 5, 30};
  const figures::SummaryResult result = figures::Summarize(
      model, testing_support::NecFixtureOutput("beam_ground"), {50, true, {}, {}});
  EXPECT_TRUE(result.summary) << result.error;
  return result.summary.value_or(figures::Summary{});
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The points of the n-th polyline, in page coordinates.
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

TEST(PatternSvg, IsAPlainSelfContainedDrawingOfBothPatternsWithTheirGrids) {
  const std::string svg = plots::PatternSvg(BeamSummary(), {"Two-element beam & <test>", "14.2"});
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0U);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  for (const char* outside : {"href", "<script", "<image", "<style", "url("}) {
    EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
  }
  EXPECT_EQ(Count(svg, "http://"), 1U);  // the namespace only
  EXPECT_NE(svg.find(">Two-element beam &amp; &lt;test&gt;</text>"), std::string::npos);
  // Five rings: circles for the azimuth, half circles over ground for the elevation.
  EXPECT_EQ(Count(svg, "<circle "), 5U);
  EXPECT_EQ(Count(svg, "<path "), 5U);
  EXPECT_EQ(Count(svg, "<polyline "), 2U);
  for (const char* label : {">0 dB<", ">-3 dB<", ">-10 dB<", ">-20 dB<", ">-30 dB<", ">270<",
                            ">Azimuth at 30 deg elevation, forward (0) up<",
                            ">Elevation toward azimuth 0 (right) and 180 (left)<"}) {
    EXPECT_EQ(Count(svg, label), label[1] == '0' || label[1] == '-' ? 2U : 1U) << label;
  }
}

TEST(PatternSvg, EachCurveReachesTheOuterRingTowardTheMaximum) {
  const std::string svg = plots::PatternSvg(BeamSummary(), {});
  struct Case {
    int polyline;
    double centre_x, centre_y;
    double want_x, want_y;  // the unit direction of the maximum on the page
  };
  const double el = 30 * std::numbers::pi / 180;
  const Case kCases[] = {
      {0, 215, 300, 0, -1},                        // azimuth 0 straight up
      {1, 645, 420, std::cos(el), -std::sin(el)},  // 30 degrees up, to the right
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.polyline);
    double farthest = 0, x = 0, y = 0;
    for (const auto& [px, py] : Polyline(svg, c.polyline)) {
      const double r = std::hypot(px - c.centre_x, py - c.centre_y);
      if (r > farthest) farthest = r, x = (px - c.centre_x) / r, y = (py - c.centre_y) / r;
    }
    EXPECT_NEAR(farthest, 170, 0.1);  // the 0 dB ring
    EXPECT_NEAR(x, c.want_x, 1e-3);
    EXPECT_NEAR(y, c.want_y, 1e-3);
  }
}

}  // namespace
