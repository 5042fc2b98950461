#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "antennas/design_model.h"
#include "figures/feedline.h"
#include "figures/impedance.h"
#include "figures/summary.h"
#include "plots/sweep_text.h"
#include "plots/swr_chart.h"

namespace shell {

// Why a file given on the command line cannot be used: the line to write after "zefna: " and
// the status to end with (1 when the system could not read or write it, 2 when it is no file of
// the kind asked for).
struct FileFault {
  std::string message;
  int status = 0;
};

// An analyser's measurement, as --measured reads it: the file's name, all its points and those
// within the model's sweep (one at least).
// With --feedline, `points` and `within_sweep` are de-embedded to the antenna's end of `through`
// and `at_radio` holds those within the sweep as the file has them.
struct Measurement {
  std::string file;
  std::vector<figures::SweepPoint> points;
  std::vector<figures::SweepPoint> within_sweep;
  std::optional<figures::Feedline> through;
  std::vector<figures::SweepPoint> at_radio;
  // The file's points whose reflection exceeds 1 (a negative resistance), as measured, and once
  // de-embedded.
  std::size_t over_unity = 0;
  std::size_t over_unity_at_antenna = 0;
};

// Reads the one-port Touchstone file `file` and keeps what the sweep of `model` covers: refused
// when it cannot be read ("cannot read a.s1p: No such file or directory", status 1), is no such
// file ("a.s1p line 7: \"abc\" is not a number", status 2) or has no point within the sweep
// (status 2). Nothing of it is read past the largest file a measurement can be.
std::variant<Measurement, FileFault> ReadMeasurement(const std::string& file,
                                                     const nec::Model& model);

// Takes `measurement` as made at the radio end of `line`: its points are moved to the line's far
// end, the antenna's, and those within the sweep kept as they were in `at_radio`.
void DeEmbed(Measurement& measurement, const figures::Feedline& line);

// What the measurement's lines say beyond the figures: where it was made and what the line alone
// hides there ("through 30.00 m of RG-58 an SWR of 1.50 at the radio is 2.40 at the antenna, at
// 14.100 MHz", at the radio's lowest SWR), and that a file whose reflection exceeds 1 is
// uncalibrated, on the summary's reference line.
std::vector<std::pair<std::string, std::string>> MeasurementNotes(const Measurement& measurement,
                                                                  double reference_ohm);

// Writes `text` to `file`, or says why not ("cannot write a.svg: Permission denied").
std::optional<std::string> WriteTextFile(const std::string& file, const std::string& text);

// The sweep as the Touchstone file --s1p writes: its comments name the design, the model and its
// heading, the S11 on the summary's reference line; with `line`, the S11 at the line's radio end,
// as an analyser there would measure it, and a comment that says so.
std::string SweepTouchstone(const figures::Summary& summary,
                            const std::vector<std::string>& heading,
                            const figures::Feedline* line = nullptr);

// The sweep's part of the --model text: with a measurement, what it says beside the model (the
// advice in centimetres of `cut_length_m`) and an empty line; the SWR chart in `mode` (over the
// part of the sweep figures::ViewOf gives, and a line that says so, unless `whole_sweep` or
// there is a measurement), an empty line, the sweep's table and an empty line. The chart also
// marks `radio`, the model at a feedline's radio end, and `after_cut`, the measurement moved by
// the advice.
std::string SweepReport(const figures::Summary& summary, const Measurement* measurement,
                        double cut_length_m, plots::TextMode mode,
                        const plots::MeasuredNotes& notes = {},
                        std::span<const figures::SweepPoint> radio = {},
                        std::span<const figures::SweepPoint> after_cut = {},
                        bool whole_sweep = false);

// How this program's standard output draws text charts, from its environment (see TextModeFor).
plots::TextMode OutputTextMode();

}  // namespace shell
