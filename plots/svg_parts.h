#pragma once

#include <string>
#include <string_view>

namespace plots {

// Pieces of the SVG drawing's markup, shared by its panels.

// A point on the page.
struct SvgPoint {
  double x = 0;
  double y = 0;
};

// A coordinate or size on the page, to a tenth of a unit.
std::string SvgNumber(double value);

// `text` with the characters that markup gives a meaning to written as entities.
std::string SvgEscaped(std::string_view text);

// A line of text at (x, y), anchored "start", "middle" or "end", in a font of `size`.
std::string SvgText(double x, double y, std::string_view anchor, int size, std::string_view text);

// The same text on a white halo, so that a label over a curve or a grid line stays readable.
std::string SvgHaloText(double x, double y, std::string_view anchor, int size,
                        std::string_view text);

// A straight line, with the attributes `style` gives (stroke="..." and the like).
std::string SvgLine(double x1, double y1, double x2, double y2, std::string_view style);

}  // namespace plots
