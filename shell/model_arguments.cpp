#include "shell/model_arguments.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "antennas/bobtail_curtain.h"
#include "antennas/bruce_array.h"
#include "antennas/design_screen.h"
#include "antennas/dipole_curtain.h"
#include "antennas/extended_double_zepp.h"
#include "antennas/ground_feed.h"
#include "antennas/linear_loaded_vertical.h"
#include "antennas/log_periodic_yagi.h"
#include "antennas/rhombic.h"
#include "antennas/sterba_curtain.h"
#include "antennas/three_half_waves.h"
#include "antennas/two_element_quad.h"
#include "antennas/w2pv_wire_yagi.h"
#include "antennas/w8jk_lazy_h.h"
#include "antennas/zl_special.h"
#include "console/number_entry.h"
#include "console/number_output.h"
#include "console/operations.h"
#include "console/quoted.h"
#include "nec/geometry.h"
#include "nec/grounds.h"
#include "shell/deck_model.h"

namespace shell {

namespace {

struct ValueName {
  std::string_view name;
  std::string_view unit;
};

// A design's part of the command line: what it is called, the values its screen asks for, how the
// screen checks each one, and how its model is built from them.
struct ModelEntry {
  std::string_view name;
  std::span<const ValueName> values;
  // The screen's refusal of the last of `values`, the ones before it having passed, or nullopt.
  std::optional<std::string> (*refusal)(std::span<const double> values);
  nec::Model (*model)(std::span<const double> values, const antennas::ModelOptions& options);
  double reference_ohm;
  int entry;
  bool directional;
  // What a builder cuts to tune the design and the dimensions its screen shows; for a design
  // whose resonance is not the aim, nullptr and why --trim does not apply to it.
  antennas::CutDimensions (*cut)(std::span<const double> values) = nullptr;
  std::string_view no_trim;
};

constexpr ValueName kFrequency[] = {{"design frequency", "MHz"}};

template <class Result>
using FrequencyModelFunction = nec::Model (*)(double, const Result&, const antennas::ModelOptions&);

// The entry screen's check: the wavelength and every value of the design's results finite.
template <class Result, Result (*Results)(double)>
std::optional<std::string> FrequencyRefusal(std::span<const double> values) {
  const auto refusal = console::DesignFrequencyRefusal(values[0], [](double frequency_mhz) {
    return antennas::WavelengthAndResultsFinite(frequency_mhz, [](double candidate_mhz) {
      return console::AllFinite(Results(candidate_mhz));
    });
  });
  if (!refusal) return std::nullopt;
  return std::string(*refusal);
}

template <class Result, Result (*Results)(double), FrequencyModelFunction<Result> Build>
nec::Model FrequencyModel(std::span<const double> values, const antennas::ModelOptions& options) {
  return Build(values[0], Results(values[0]), options);
}

// A design whose resonance is not the aim: `no_trim` says why.
template <class Result, Result (*Results)(double), FrequencyModelFunction<Result> Build>
constexpr ModelEntry FrequencyEntry(int entry, std::string_view name, bool directional,
                                    std::string_view no_trim) {
  return {.name = name,
          .values = kFrequency,
          .refusal = FrequencyRefusal<Result, Results>,
          .model = FrequencyModel<Result, Results, Build>,
          .reference_ohm = 50,
          .entry = entry,
          .directional = directional,
          .cut = nullptr,
          .no_trim = no_trim};
}

template <class Result, Result (*Results)(double), antennas::CutDimensions (*Cut)(const Result&)>
antennas::CutDimensions FrequencyCut(std::span<const double> values) {
  return Cut(Results(values[0]));
}

// A design tuned by cutting what `Cut` says.
template <class Result, Result (*Results)(double), FrequencyModelFunction<Result> Build,
          antennas::CutDimensions (*Cut)(const Result&)>
constexpr ModelEntry TrimmedEntry(int entry, std::string_view name, bool directional) {
  ModelEntry model_entry = FrequencyEntry<Result, Results, Build>(entry, name, directional, "");
  model_entry.cut = FrequencyCut<Result, Results, Cut>;
  return model_entry;
}

constexpr ValueName kBand[] = {{"lowest design frequency", "MHz"},
                               {"highest design frequency", "MHz"}};

std::optional<std::string> BandRefusal(std::span<const double> values) {
  if (values.size() == 1) {
    const auto refusal = antennas::LowestFrequencyRefusal(values[0]);
    if (!refusal) return std::nullopt;
    return std::string(*refusal);
  }
  return antennas::HighestFrequencyRefusal(values[0], values[1]);
}

nec::Model BandModel(std::span<const double> values, const antennas::ModelOptions& options) {
  return antennas::LogPeriodicYagiModel(values[0], values[1],
                                        antennas::LogPeriodicYagi(values[0], values[1]), options);
}

constexpr ValueName kFrequencyAndAngle[] = {{"design frequency", "MHz"}, {"wave angle", "degrees"}};

// As its screen has it: the frequency first, then the wave angle's bounds, then the results.
std::optional<std::string> RhombicRefusal(std::span<const double> values) {
  if (values.size() == 1) {
    const auto refusal =
        console::DesignFrequencyRefusal(values[0], antennas::RhombicFrequencyFinite);
    if (!refusal) return std::nullopt;
    return std::string(*refusal);
  }
  if (const auto refusal = antennas::WaveAngleBoundsRefusal(values[1])) {
    return std::string(*refusal);
  }
  if (!console::AllFinite(antennas::Rhombic(values[0], values[1]))) {
    return std::string(console::kOutOfRange);
  }
  return std::nullopt;
}

nec::Model RhombicModel(std::span<const double> values, const antennas::ModelOptions& options) {
  return antennas::RhombicModel(values[0], antennas::Rhombic(values[0], values[1]), options);
}

// The SWR is reckoned on 50 ohm but where the notes name an impedance: the log-periodic's feed
// point and the rhombic's termination.
constexpr ModelEntry kModelEntries[] = {
    FrequencyEntry<antennas::ExtendedDoubleZeppResult, antennas::ExtendedDoubleZepp,
                   antennas::ExtendedDoubleZeppModel>(
        0, "Extended Double Zepp", false,
        "the extended double Zepp is cut for gain, not for resonance: it is matched at its feed"),
    TrimmedEntry<antennas::ThreeHalfWavesResult, antennas::ThreeHalfWaves,
                 antennas::ThreeHalfWavesModel, antennas::ThreeHalfWavesCut>(
        1, "Three Half Waves in Phase", false),
    FrequencyEntry<antennas::W8JKLazyHResult, antennas::W8JKLazyH, antennas::W8JKLazyHModel>(
        2, "W8JK or Lazy H", false,
        "the W8JK's close-spaced pair is not cut to resonance: it is matched at its feed"),
    TrimmedEntry<antennas::ZLSpecialResult, antennas::ZLSpecial, antennas::ZLSpecialModel,
                 antennas::ZLSpecialCut>(3, "ZL-Special (HB9CV)", true),
    TrimmedEntry<antennas::BobtailCurtainResult, antennas::BobtailCurtain,
                 antennas::BobtailCurtainModel, antennas::BobtailCurtainCut>(4, "Bobtail Curtain",
                                                                             false),
    FrequencyEntry<antennas::BruceArrayResult, antennas::BruceArray, antennas::BruceArrayModel>(
        5, "Bruce Array", false,
        "the Bruce array's sections are cut for its pattern, not for resonance: it is matched at "
        "its feed"),
    FrequencyEntry<antennas::SterbaCurtainResult, antennas::SterbaCurtain,
                   antennas::SterbaCurtainModel>(
        6, "Sterba Curtain", false,
        "the Sterba curtain's sections are cut to phase each other, not for resonance: it is "
        "matched at its feed"),
    TrimmedEntry<antennas::DipoleCurtainResult, antennas::DipoleCurtain,
                 antennas::DipoleCurtainModel, antennas::DipoleCurtainCut>(
        7, "2 x 2 Dipole Curtain", false),
    TrimmedEntry<antennas::TwoElementQuadResult, antennas::TwoElementQuad,
                 antennas::TwoElementQuadModel, antennas::TwoElementQuadCut>(8, "Two Element Quad",
                                                                             true),
    {.name = "Five Element Log Periodic Yagi",
     .values = kBand,
     .refusal = BandRefusal,
     .model = BandModel,
     .reference_ohm = 208,
     .entry = 9,
     .directional = true,
     .cut = nullptr,
     .no_trim = "the log periodic covers a band: no one length makes it resonate, and its "
                "elements are scaled to each other"},
    TrimmedEntry<antennas::W2PVWireYagiResult, antennas::W2PVWireYagi, antennas::W2PVWireYagiModel,
                 antennas::W2PVWireYagiCut>(10, "3 Element W2PV Wire Yagi", true),
    {.name = "Horizontal Rhombic",
     .values = kFrequencyAndAngle,
     .refusal = RhombicRefusal,
     .model = RhombicModel,
     .reference_ohm = 800,
     .entry = 12,
     .directional = true,
     .cut = nullptr,
     .no_trim = "the rhombic is terminated, a travelling-wave antenna that resonates nowhere"},
    TrimmedEntry<antennas::LinearLoadedVerticalResult, antennas::LinearLoadedVertical,
                 antennas::LinearLoadedVerticalModel, antennas::LinearLoadedVerticalCut>(
        13, "Linear Loaded Vertical", false),
};

const ModelEntry* FindModelEntry(std::string_view argument) {
  const std::optional<std::int32_t> entry = console::ParseWhole(console::FirstToken(argument));
  if (!entry) return nullptr;
  for (const ModelEntry& model_entry : kModelEntries) {
    if (model_entry.entry == *entry) return &model_entry;
  }
  return nullptr;
}

using console::Quoted;

std::string Unblanked(std::string_view message) {
  const std::size_t first = message.find_first_not_of(' ');
  return std::string(first == std::string_view::npos ? message : message.substr(first));
}

// The shortest text that reads back as `value`: 14.2 for 14.2.
std::string Shortest(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ValueList(const ModelEntry& entry) {
  std::string list;
  for (const ValueName& value : entry.values) {
    if (!list.empty()) list += " and ";
    list += "the " + std::string(value.name) + " in " + std::string(value.unit);
  }
  return list;
}

// The values in the screen's order, each read as its prompt reads a line and checked as the
// screen checks it once those before it have passed.
std::variant<std::vector<double>, Refusal> CheckedValues(const ModelEntry& entry,
                                                         std::span<const std::string_view> texts) {
  const std::string takes = "entry " + std::to_string(entry.entry) + " takes " + ValueList(entry);
  if (texts.size() < entry.values.size()) {
    const ValueName& missing = entry.values[texts.size()];
    return FormRefusal(takes + ": the " + std::string(missing.name) + " is missing");
  }
  if (texts.size() > entry.values.size()) {
    const std::string_view extra = texts[entry.values.size()];
    return FormRefusal(Quoted(extra) + " is a value too many: " + takes + ", then options");
  }
  std::vector<double> values;
  for (const std::string_view text : texts) {
    const console::RealReading reading = console::ParseReal(console::FirstToken(text));
    if (reading.status != console::RealReading::Status::kOk) {
      return Refusal{Unblanked(reading.status == console::RealReading::Status::kOutOfRange
                                   ? console::kOutOfRange
                                   : console::kNotANumber)};
    }
    values.push_back(reading.value);
    if (const std::optional<std::string> refusal = entry.refusal(values)) {
      return Refusal{Unblanked(*refusal)};
    }
  }
  return values;
}

std::optional<Refusal> ModelRefusal(const nec::Model& model,
                                    const antennas::ModelOptions& options) {
  if (!nec::AllFinite(model)) return Refusal{Unblanked(console::kOutOfRange)};
  if (!nec::AboveGround(model)) {
    // Only a height from the command line can do this; the designs' own heights never do.
    const std::string height = options.height_m ? Shortest(*options.height_m) + " m" : "its own";
    return Refusal{"a height of " + height + " puts a wire below ground"};
  }
  if (!nec::WiresApart(model)) {
    return Refusal{"these values fold the model onto itself: two of its wires would coincide"};
  }
  return std::nullopt;
}

// The designs fed against ground: the bobtail curtain and the loaded vertical.
bool FedAgainstGround(const ModelEntry& entry) { return entry.entry == 4 || entry.entry == 13; }

// The designs whose model has a phasing line that --line sets: the W8JK, the ZL-Special, the
// Sterba curtain, the 2 x 2 curtain and the log periodic. The collinear's stubs are wires.
bool HasPhasingLine(const ModelEntry& entry) {
  return entry.entry == 2 || entry.entry == 3 || entry.entry == 6 || entry.entry == 7 ||
         entry.entry == 9;
}

// What the options ask of the design that it cannot do, before its model is built.
std::optional<Refusal> OptionsRefusal(const ModelEntry& entry,
                                      const antennas::ModelOptions& options) {
  if (options.line_ohm && !HasPhasingLine(entry)) {
    return Refusal{
        "--line is for the designs with a phasing line, entries 2, 3, 6, 7 and 9; "
        "entry " +
        std::to_string(entry.entry) + " has none"};
  }
  if (!FedAgainstGround(entry)) {
    if (options.radials) {
      return Refusal{"--radials is for the designs fed against ground, entries 4 and 13"};
    }
    return std::nullopt;
  }
  if (options.ground && options.ground->kind == nec::GroundKind::kFree) {
    return Refusal{"entry " + std::to_string(entry.entry) +
                   " is fed against ground and cannot be modelled in free space"};
  }
  const auto refusal = antennas::GroundFeedRefusal(
      options, options.ground ? options.ground->kind : nec::GroundKind::kReal);
  if (refusal) return Refusal{*refusal};
  return std::nullopt;
}

// A wire from --wire that no wire of the model takes (all of them are hardware of the design's
// own size), or one so thick that a segment of the model is under kLeastSegmentRadii radii.
std::optional<Refusal> WireRefusal(const nec::Model& model, const antennas::ModelOptions& options,
                                   int entry) {
  if (!options.wire) return std::nullopt;
  const double radius_m = options.wire->radius_m;
  const double segment_m = nec::ShortestSegmentM(model, radius_m);
  if (segment_m == 0) {
    return Refusal{"--wire does not apply to entry " + std::to_string(entry) +
                   ": every wire of its model is of a size the design fixes"};
  }
  if (segment_m < nec::kLeastSegmentRadii * radius_m) {
    // The thickest that fits, cut down to the shown digit so that it fits as written.
    const double thickest_mm = 2 * segment_m / nec::kLeastSegmentRadii * 1000;
    const int decimals = thickest_mm < 1 ? 2 : 1;
    const double scale = decimals == 2 ? 100 : 10;
    return Refusal{"--wire " + options.wire->name + " is too thick for this model: its " +
                   console::FormatFixed(segment_m * 1000, 1, 1) + "-mm segments must be at least " +
                   Shortest(nec::kLeastSegmentRadii) + " times the wire's radius, so " +
                   console::FormatFixed(std::floor(thickest_mm * scale) / scale, 1, decimals) +
                   " mm is the thickest wire it takes"};
  }
  return std::nullopt;
}

constexpr std::string_view kGroundUnderHeight =
    "Average ground: a height asks for a ground, and --ground free models free space";

// A height means a ground to a builder: a design modelled in free space by its own is put over
// average ground when --height is given without --ground.
antennas::ModelOptions WithGroundUnderHeight(const ModelEntry& entry,
                                             std::span<const double> values,
                                             const antennas::ModelOptions& options) {
  antennas::ModelOptions chosen = options;
  if (!options.height_m || options.ground) return chosen;
  if (entry.model(values, options).ground.kind != nec::GroundKind::kFree) return chosen;
  chosen.ground = nec::FindNamedGround("average");
  return chosen;
}

// How far what a builder cuts is stretched to measure its length: the wires' total grows by the
// cut's length times this.
constexpr double kCutProbe = 0.01;

// The design model with the comments that open its deck: the program, the entry and its name,
// then each value entered ("Design frequency 14.2 MHz").
antennas::DesignModel Described(const ModelEntry& entry, std::span<const double> values,
                                nec::Model model) {
  antennas::DesignModel design{.name = std::string(entry.name),
                               .values = {},
                               .model = std::move(model),
                               .reference_ohm = entry.reference_ohm,
                               .directional = entry.directional};
  std::vector<std::string> comments = {"Zefna " ZEFNA_VERSION ", main menu entry " +
                                       std::to_string(entry.entry) + ": " + design.name};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const ValueName& name = entry.values[i];
    design.values.push_back({std::string(name.name), values[i], std::string(name.unit)});
    std::string comment(name.name);
    comment[0] = static_cast<char>(comment[0] - 'a' + 'A');
    comments.push_back(comment + " " + Shortest(values[i]) + " " + std::string(name.unit));
  }
  design.model.comments.insert(design.model.comments.begin(), comments.begin(), comments.end());
  return design;
}

}  // namespace

std::variant<antennas::DesignModel, Refusal> DesignModelFromValues(
    Command command, std::span<const std::string_view> values,
    const antennas::ModelOptions& options) {
  const std::string name(CommandName(command));
  if (values.empty()) return FormRefusal(name + " needs the entry of a design and its values");
  if (NamesDeck(values)) return DeckModel(values, options);
  const std::string_view entry_text = values[0];
  if (const std::optional<std::int32_t> number = console::ParseWhole(entry_text);
      number && *number == 11) {
    return Refusal{"entry 11 is construction notes only: it has no dimensions to model"};
  }
  const ModelEntry* entry = FindModelEntry(entry_text);
  if (!entry) {
    return FormRefusal(Quoted(entry_text) + " is no design with dimensions: " + name +
                       " takes entries 0 to 10, 12 and 13");
  }
  auto checked = CheckedValues(*entry, values.subspan(1));
  if (const Refusal* refusal = std::get_if<Refusal>(&checked)) return *refusal;
  const std::vector<double>& numbers = std::get<std::vector<double>>(checked);

  if (auto refusal = OptionsRefusal(*entry, options)) return *refusal;
  const antennas::ModelOptions chosen = WithGroundUnderHeight(*entry, numbers, options);
  nec::Model model = entry->model(numbers, chosen);
  if (chosen.ground && !options.ground) {
    antennas::AddRemark(model, std::string(kGroundUnderHeight));
  }
  if (options.sweep) model.sweep = options.sweep;
  if (options.pattern_mhz && model.pattern) model.pattern->frequency_mhz = *options.pattern_mhz;
  if (auto refusal = ModelRefusal(model, options)) return *refusal;
  if (auto refusal = WireRefusal(model, options, entry->entry)) return *refusal;
  antennas::DesignModel design = Described(*entry, numbers, std::move(model));
  if (entry->cut) {
    design.cut = entry->cut(numbers);
    antennas::ModelOptions longer = chosen;
    longer.cut_factor = options.cut_factor * (1 + kCutProbe);
    design.cut_length_m =
        (nec::TotalLength(entry->model(numbers, longer)) - nec::TotalLength(design.model)) /
        kCutProbe;
  }
  return design;
}

std::optional<Refusal> TrimRefusal(std::span<const std::string_view> values,
                                   const antennas::ModelOptions& options) {
  const ModelEntry* entry = values.empty() ? nullptr : FindModelEntry(values[0]);
  if (!entry) return std::nullopt;
  if (!entry->cut) {
    return Refusal{"--trim does not apply to entry " + std::to_string(entry->entry) + ": " +
                   std::string(entry->no_trim)};
  }
  // On a bare rod the feed is the rod's contact with the ground (some 1400 - j600 ohm at 2 MHz
  // over average ground for the loaded vertical), whose reactance only a radiator nearly twice
  // as long cancels: that is no cut a builder makes.
  if (FedAgainstGround(*entry) && options.radials == 0) {
    return Refusal{"--trim needs radials on entry " + std::to_string(entry->entry) +
                   ": over a bare ground rod the feed impedance is the rod's contact with the "
                   "ground, not the antenna's, and no cut makes it resonate"};
  }
  return std::nullopt;
}

bool EntryFedAgainstGround(int entry) {
  for (const ModelEntry& model_entry : kModelEntries) {
    if (model_entry.entry == entry) return FedAgainstGround(model_entry);
  }
  return false;
}

std::variant<antennas::DesignModel, Refusal> DesignModelFromArguments(
    std::span<const char* const> arguments) {
  auto parsed = ParseArguments(Command::kNec, arguments);
  if (const Refusal* refusal = std::get_if<Refusal>(&parsed)) return *refusal;
  const ParsedArguments& split = std::get<ParsedArguments>(parsed);
  return DesignModelFromValues(Command::kNec, split.values, split.options.model);
}

}  // namespace shell
