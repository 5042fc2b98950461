#include "plots/polar_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

TEST(PlotRadius, ShrinksByTheFactor089ForEach2dB) {
  struct Case {
    double relative_db, want;
  };
  constexpr Case kCases[] = {
      {0, 1.0},        {-2, 0.89}, {-3, 0.839624},  // 0.89 times its square root, 0.943398
      {-10, 0.558406},                              // 0.89 to the 5th
      {-20, 0.311817},                              // 0.89 to the 10th
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.relative_db);
    EXPECT_NEAR(plots::PlotRadius(c.relative_db), c.want, 1e-6);
  }
}

// A closed cut every 30 degrees: `peak_dbi` at `peak_degrees`, 10 dB less everywhere else.
figures::Cut OneLobe(double peak_degrees) {
  figures::Cut cut;
  cut.closed = true;
  for (int angle = 0; angle < 360; angle += 30) {
    cut.points.push_back({static_cast<double>(angle), angle == peak_degrees ? 6.0 : -4.0});
  }
  return cut;
}

struct Cell {
  int row, column;
};

std::vector<Cell> Find(const std::vector<std::string>& rows, char mark) {
  std::vector<Cell> cells;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] == mark) cells.push_back({static_cast<int>(r), static_cast<int>(c)});
    }
  }
  return cells;
}

TEST(DrawCut, PutsTheMaximumWhereItsAngleTurnedPointsOnAGridOf21By41) {
  struct Case {
    double peak_degrees, turn_degrees;
    Cell want;
  };
  constexpr Case kCases[] = {
      {0, 90, {0, 20}},   // azimuth 0, forward, at the top
      {90, 90, {10, 0}},  // azimuth 90 to the left: seen from above, y is left of x
      {180, 90, {20, 20}}, {270, 90, {10, 40}},
      {0, 0, {10, 40}},  // an elevation cut's forward horizon to the right
      {90, 0, {0, 20}},  // its zenith at the top
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.peak_degrees << " turned " << c.turn_degrees);
    const std::vector<std::string> rows =
        plots::DrawCut(OneLobe(c.peak_degrees), 6.0, c.turn_degrees, false);
    ASSERT_EQ(rows.size(), 21U);
    for (const std::string& row : rows) EXPECT_EQ(row.size(), 41U);
    const std::vector<Cell> peaks = Find(rows, '#');
    ASSERT_EQ(peaks.size(), 1U);
    EXPECT_EQ(peaks[0].row, c.want.row);
    EXPECT_EQ(peaks[0].column, c.want.column);
    EXPECT_EQ(rows[10][20], '+');
  }
}

TEST(DrawCut, DrawsAnEvenPatternOnItsOuterRingAndOnlyTheUpperHalfOverGround) {
  figures::Cut even;
  even.closed = true;
  for (int angle = 0; angle < 360; angle += 10) even.points.push_back({double(angle), 3.0});
  const std::vector<std::string> rows = plots::DrawCut(even, 3.0, 90, false);
  const std::vector<Cell> curve = Find(rows, '*');
  ASSERT_GT(curve.size(), 40U);
  for (const Cell& cell : curve) {
    // Two columns to a row: a cell of the unit circle is 20 columns or 10 rows out.
    const double x = (cell.column - 20) / 20.0, y = (10 - cell.row) / 10.0;
    EXPECT_NEAR(std::hypot(x, y), 1.0, 0.08) << cell.row << "," << cell.column;
  }
  const std::vector<std::string> half = plots::DrawCut(even, 3.0, 0, true);
  ASSERT_EQ(half.size(), 11U);
  EXPECT_EQ(half[10][20], '+');  // the centre on the horizon, the bottom row
  EXPECT_EQ(half[10][40], '#');  // the first of equal gains, at angle 0
  EXPECT_EQ(half[10][0], '*');
  EXPECT_EQ(half[0][20], '*');
}

TEST(DrawCut, DotsTheRingsAt0Minus3Minus10AndMinus20dB) {
  // With no curve to hide them, every dot lies on one of the rings, of radii 1, 0.840, 0.558 and
  // 0.312, and each ring has dots all round.
  const std::vector<std::string> rows = plots::DrawCut(figures::Cut{}, 0, 90, false);
  constexpr double kRadii[] = {1.0, 0.839624, 0.558406, 0.311817};
  int on_ring[4] = {};
  int quadrants[4][4] = {};
  for (const Cell& cell : Find(rows, '.')) {
    const double x = (cell.column - 20) / 20.0, y = (10 - cell.row) / 10.0;
    int ring = -1;
    for (int i = 0; i < 4; ++i) {
      if (std::abs(std::hypot(x, y) - kRadii[i]) < 0.08) ring = i;
    }
    ASSERT_NE(ring, -1) << cell.row << "," << cell.column;
    ++on_ring[ring];
    ++quadrants[ring][(x >= 0 ? 0 : 1) + (y >= 0 ? 0 : 2)];
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kRadii[i]);
    EXPECT_GE(on_ring[i], 12);
    for (const int count : quadrants[i]) EXPECT_GT(count, 0);
  }
}

// Below the floor, 40 dB down at 0.89^20 = 0.09722, a gain is drawn inside it, linearly to the
// centre 10 dB further down, so that nothing lies along the floor itself.
TEST(CurveRadius, IsThePlotRadiusDownToTheFloorThenShrinksToTheCentre) {
  struct Case {
    double relative_db;
    double want;
  };
  constexpr Case kCases[] = {
      {0, 1},         {-30, 0.17412},  // 0.89^15
      {-40, 0.09722},                  // the floor
      {-42, 0.07778},                  // four fifths of the way out from the centre
      {-45, 0.04861},                  // half
      {-50, 0},       {-999.99, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.relative_db);
    EXPECT_NEAR(plots::CurveRadius(c.relative_db), c.want, 1e-5);
  }
}

TEST(CurvePoints, DrawsANullAsALineIntoTheCentre) {
  // The engine's -999.99 is drawn at the centre, 50 dB down, not lost in a gap nor on a ring.
  const figures::Cut arc{{{0, -999.99}, {10, 0.0}}, false};
  const std::vector<plots::PlotPoint> curve = plots::CurvePoints(arc, 0.0, 0, 1.0);
  ASSERT_EQ(curve.size(), 11U);
  EXPECT_NEAR(std::hypot(curve.front().x, curve.front().y), 0, 1e-12);
  EXPECT_NEAR(std::hypot(curve[5].x, curve[5].y), plots::PlotRadius(-25), 1e-12);  // halfway
  EXPECT_NEAR(curve.back().x, std::cos(10 * std::numbers::pi / 180), 1e-12);
}

}  // namespace
