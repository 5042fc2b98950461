#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plots/svg_parts.h"

namespace plots {

// Where a line of text lies on the page, roughly: its glyphs are at most 0.62 of the text's size
// wide, and it stands from 2 below its baseline up to the size above it.
struct LabelBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};
LabelBox TextBox(double x, double y, std::string_view anchor, int size, std::string_view text);
bool Overlap(const LabelBox& a, const LabelBox& b);

// A place a label may be written at: its anchor point and how the text hangs from it.
struct LabelSpot {
  double x = 0;
  double y = 0;
  std::string_view anchor = "start";
};

// The labels of one panel, placed one by one clear of its curves, its marks and each other, and
// inside its canvas.
class LabelLayout {
 public:
  explicit LabelLayout(const LabelBox& canvas) : canvas_(canvas) {}

  // A curve a label must not cross, as its points joined in order.
  void AddCurve(std::span<const SvgPoint> points);
  // A round mark of `radius` about `centre`.
  void AddMark(SvgPoint centre, double radius);
  // Text already written (a grid's labels): the labels keep off it too.
  void Reserve(const LabelBox& box) { boxes_.push_back(box); }

  // How far `box` is from the nearest curve, mark or label before it, where it touches none;
  // where it does, minus how much of them it covers (each point of a curve looked at 1, a mark
  // 10, a label kOnLabel); off the canvas, kOffCanvas.
  static constexpr double kOnLabel = 1e4;
  static constexpr double kOffCanvas = -1e9;
  double Clearance(const LabelBox& box) const;

  // Of `spots`, in the order they are liked, the first whose box keeps `room` clear of all before
  // it; where none does, the one of the greatest Clearance. Its box joins the labels before; its
  // index is returned.
  std::size_t Place(std::span<const LabelSpot> spots, int size, std::string_view text, double room);

  const std::vector<LabelBox>& Boxes() const { return boxes_; }

 private:
  LabelBox canvas_;
  std::vector<SvgPoint> curve_points_;
  struct Mark {
    SvgPoint centre;
    double radius;
  };
  std::vector<Mark> marks_;
  std::vector<LabelBox> boxes_;
};

// `text` of `size` beside `point` as a label with a white halo, placed in `layout` with `room`:
// first below it (or first above it, when `above`) on its right (or on its left, when not
// `rightward`), then level with it, straight above and below, then on the other side, each a
// line further off in turn. A label a line or more off is tied to its point by a thin line.
std::string LabelBeside(LabelLayout& layout, SvgPoint point, bool rightward, bool above, int size,
                        std::string_view text, double room);

}  // namespace plots
