#include "antennas/bobtail_curtain.h"

#include <string>

#include "antennas/design_screen.h"
#include "antennas/ground_feed.h"
#include "console/number_output.h"
#include "nec/geometry.h"

namespace antennas {

namespace {

// clang-format off
constexpr std::string_view kSketch[] = {
    "    ┌────────<A>─────────┬─────────<A>────────┐",
    "    │                    │                    │",
    "    │                    │                    │",
    "    │                    │                    │",
    "    │ <= B               │                    │",
    "    │                    │                    │",
    "    │                    │                    │",
    "    │                    │                    │",
    "    │                    │                    │",
    "   <1>                 <feed>                <2>",
    "",
};

constexpr std::string_view kGroundLines[] = {
    "             Ends 1 and 2 are insulated from ground.",
    "             Array is fed against a ground and/or radial system.",
};

constexpr std::string_view kNotes[] = {
    "",
    " The array is three top-fed quarter-wave verticals spaced A apart, as computed",
    " on the previous screen. The top wire acts as a non-radiating feed system. The",
    " gain is typically 5 dB over a quarter-wave vertical monopole, and over average",
    " ground the TOA (take-off angle) is 25 to 35 degrees.",
    "",
    " The feed-point impedance is on the order of 2000 to 3000 ohms. A radial system",
    " is not needed for the return currents, but it helps to lower the TOA. Match",
    " the feed point with a parallel-tuned L/C network of low L/C ratio. A good",
    " starting point is a capacitor of 100 to 150 pF, with L then determined from C",
    " and the operating frequency.",
    "",
    " <<<<< WARNING >>>>>",
    "",
    "   The lower ends of vertical sections 1 and 2 are at VERY high voltage points!",
    "   EXTREME caution and protective measures must be employed to prevent",
    "   personal injury.",
};
// clang-format on

constexpr NotesPage kNotesPages[] = {{" Bobtail Curtain Design cont.", kNotes}};

void WriteResult(console::Console& console, const BobtailCurtainResult& bobtail) {
  console::WriteLines(console, kSketch);
  WriteDimension(console, " Dimensions: A = ", bobtail.top_section_feet);
  // The vertical's feet are written 2:2; two decimals never take fewer than four columns, so it
  // reads as the other lengths do.
  const double feet = bobtail.vertical_feet;
  const std::string b = console::FeetAndMetres(feet, console::FeetToMetres(feet), {2, 2}, {3, 2});
  console::WriteLine(console, "             B = " + b);
  console::WriteLines(console, kGroundLines);
}

constexpr FrequencyDesign<BobtailCurtainResult> kDesign = {
    .heading = " Bobtail Curtain Design",
    .results = BobtailCurtain,
    .write = WriteResult,
    .notes = kNotesPages,
    .entry = 4,
};

}  // namespace

BobtailCurtainResult BobtailCurtain(double frequency_mhz) {
  return {.top_section_feet = 473 / frequency_mhz, .vertical_feet = 225 / frequency_mhz};
}

console::Step BobtailCurtainDesign::Resume(console::Console& console) {
  return RunFrequencyDesign(console, kDesign, frequency_mhz_);
}

namespace {

// Over a real ground the lower ends stand out of reach, for the high voltage at ends 1 and 2.
constexpr double kLowerEndsM = 2.5;

}  // namespace

nec::Model BobtailCurtainModel(double frequency_mhz, const BobtailCurtainResult& bobtail,
                               const ModelOptions& options) {
  const double wavelength_m = FreeSpaceWavelength(frequency_mhz);
  nec::Model model;
  model.ground = GroundOr(options, nec::GroundKind::kReal);
  const GroundFeed feed = PlanGroundFeed(options, model.ground, kLowerEndsM);
  const double base_m = feed.lower_ends_m;
  const double a_m = console::FeetToMetres(bobtail.top_section_feet);
  const double top_m = base_m + console::FeetToMetres(bobtail.vertical_feet) * options.cut_factor;
  model.comments = {
      WavelengthComment(wavelength_m),
      Dimension("A = ", bobtail.top_section_feet),
      Dimension("B = ", bobtail.vertical_feet),
      "Top wire 2A along y; verticals B at y = -A, 0 and A, the centre one fed",
      "at its lower end and tapered to the lead there; ends 1 and 2 are free.",
  };
  AddGroundFeedRemarks(model, feed, wavelength_m);
  const WireSize size = WireOr(options, "#12", nec::kWire12RadiusM);
  AddWireAndGroundComments(model, size.name, size.radius_m, "the lower ends of the verticals",
                           base_m);

  const WireMaker wire{model, wavelength_m, size.radius_m};
  wire({0, -a_m, top_m}, {0, 0, top_m});
  wire({0, 0, top_m}, {0, a_m, top_m});
  wire({0, -a_m, top_m}, {0, -a_m, base_m});
  // The fed element: the centre vertical, down to the lead.
  wire.Tapered({0, 0, top_m}, {0, 0, base_m}, {0, LeadLength(feed)});
  wire({0, a_m, top_m}, {0, a_m, base_m});
  model.feed = {AddGroundFeed(wire, feed, 0, 0), 1};
  AddUsualRun(model, frequency_mhz);
  return model;
}

CutDimensions BobtailCurtainCut(const BobtailCurtainResult& bobtail) {
  return {.what = "the verticals B",
          .dimensions =
              {
                  {"A", bobtail.top_section_feet, false},
                  {"B", bobtail.vertical_feet, true},
              },
          .high_impedance = true,
          .pieces = {{"B", 3, 1, "verticals B"}}};
}

}  // namespace antennas
