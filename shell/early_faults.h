#pragma once

#include <optional>
#include <string>

#include "shell/options.h"

namespace shell {

// Why `file` cannot be written, as writing it would say ("cannot write out/x.svg: No such file
// or directory"), or nullopt when it can. A file that is not there yet is made to see and
// removed again; one that is there is left as it was.
std::optional<std::string> OutputFault(const std::string& file);

// Why the engine's private folder cannot be made where the system keeps temporary files (a
// TMPDIR that names no folder), or nullopt when it can.
std::optional<std::string> TemporaryFolderFault();

// What stops a command that runs the engine before it runs it: an output of `options` (--svg,
// --s1p) that cannot be written, or no temporary folder; nullopt when nothing does.
std::optional<std::string> EarlyFault(const CommandOptions& options);

}  // namespace shell
