#include "plots/svg_parts.h"

#include "console/number_output.h"

namespace plots {

std::string SvgNumber(double value) { return console::FormatFixed(value, 1, 1); }

std::string SvgEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string SvgText(double x, double y, std::string_view anchor, int size, std::string_view text) {
  return "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" text-anchor=\"" +
         std::string(anchor) + "\" font-size=\"" + std::to_string(size) + "\">" + SvgEscaped(text) +
         "</text>\n";
}

std::string SvgHaloText(double x, double y, std::string_view anchor, int size,
                        std::string_view text) {
  std::string svg = SvgText(x, y, anchor, size, text);
  svg.insert(5, " paint-order=\"stroke\" stroke=\"white\" stroke-width=\"3\"");
  return svg;
}

std::string SvgLine(double x1, double y1, double x2, double y2, std::string_view style) {
  return "<line x1=\"" + SvgNumber(x1) + "\" y1=\"" + SvgNumber(y1) + "\" x2=\"" + SvgNumber(x2) +
         "\" y2=\"" + SvgNumber(y2) + "\" " + std::string(style) + "/>\n";
}

}  // namespace plots
