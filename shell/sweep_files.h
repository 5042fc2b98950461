#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "antennas/design_model.h"
#include "figures/impedance.h"
#include "figures/summary.h"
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
struct Measurement {
  std::string file;
  std::vector<figures::SweepPoint> points;
  std::vector<figures::SweepPoint> within_sweep;
};

// Reads the one-port Touchstone file `file` and keeps what the sweep of `model` covers: refused
// when it cannot be read ("cannot read a.s1p: No such file or directory", status 1), is no such
// file ("a.s1p line 7: \"abc\" is not a number", status 2) or has no point within the sweep
// (status 2). Nothing of it is read past the largest file a measurement can be.
std::variant<Measurement, FileFault> ReadMeasurement(const std::string& file,
                                                     const nec::Model& model);

// Writes `text` to `file`, or says why not ("cannot write a.svg: Permission denied").
std::optional<std::string> WriteTextFile(const std::string& file, const std::string& text);

// The sweep as the Touchstone file --s1p writes: its comments name the design, the model and its
// heading, the S11 on the summary's reference line.
std::string SweepTouchstone(const figures::Summary& summary,
                            const std::vector<std::string>& heading);

// The sweep's part of the --model text: with a measurement, what it says beside the model (the
// advice in centimetres of `cut_length_m`) and an empty line; the SWR chart in `mode` (over the
// part of the sweep figures::ViewOf gives, and a line that says so, unless `whole_sweep` or
// there is a measurement), an
// empty line, the sweep's table and an empty line.
std::string SweepReport(const figures::Summary& summary, const Measurement* measurement,
                        double cut_length_m, plots::TextMode mode, bool whole_sweep = false);

// How this program's standard output draws text charts, from its environment (see TextModeFor).
plots::TextMode OutputTextMode();

}  // namespace shell
