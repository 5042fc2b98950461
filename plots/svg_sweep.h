#pragma once

#include <span>
#include <string>

#include "figures/impedance.h"
#include "figures/summary.h"
#include "plots/svg_parts.h"

namespace plots {

// Where a panel of the drawing goes on the page.
struct SvgBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// The SWR across the sweep as an SVG group: frequency across, the SWR up on the text chart's
// scale (linear in |G|, gridlines at SWR 1, 1.5, 2, 3, 5, 10 and infinite), the amateur band
// of the design frequency shaded, the design frequency and SWR 2 dashed, the model's curve and,
// where given, the measured one within the sweep, a title and a key; and where given, the model
// at a feedline's radio end and the measurement as it will be after the advised cut, each with
// a key of its own on a second line.
std::string SwrChartSvg(const figures::Summary& summary,
                        std::span<const figures::SweepPoint> measured, const SvgBox& box,
                        std::span<const figures::SweepPoint> radio = {},
                        std::span<const figures::SweepPoint> after_cut = {});

// The point on a Smith chart of radius `radius` about (centre_x, centre_y) of a reflection
// coefficient: right for a real part above 0, up for an inductive one.
SvgPoint SmithPoint(double resistance_ohm, double reactance_ohm, double reference_ohm,
                    double centre_x, double centre_y, double radius);

// The sweep's feed on a Smith chart of the reference line as an SVG group: the circles of
// resistance and the arcs of reactance at 0.2, 0.5, 1, 2 and 5 times the reference, dashed
// circles of SWR 1.5, 2 and 3, the sweep's locus with its ends named, the design frequency's
// point marked and named, the measured locus within the sweep where given, and a caption.
std::string SmithChartSvg(const figures::Summary& summary,
                          std::span<const figures::SweepPoint> measured, const SvgBox& box);

}  // namespace plots
