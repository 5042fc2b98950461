#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

#include "engine/cost.h"
#include "engine/files.h"
#include "engine/process.h"
#include "engine/progress.h"

namespace engine {

namespace {

// The last line of what the program wrote to its standard output and error, where it wrote any.
std::string LastLine(const std::string& text) {
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  if (end == std::string::npos) return "";
  const std::size_t start = text.find_last_of('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

std::string Name() { return std::string(kEngineProgram); }

// The segments of the largest of the decks.
int Largest(const std::vector<std::string>& decks) {
  int segments = 0;
  for (const std::string& deck : decks) segments = std::max(segments, DeckSegments(deck));
  return segments;
}

// How much longer than FrequencySeconds the last run of some length took on this machine, as it
// is shared now: each run of a command says what the next will cost by the one before it.
double time_scale = 1;
constexpr double kLongEnoughToScale = 2;  // seconds; a shorter run is mostly starting up

// The memory free that the settings give, or else the system's figure now.
std::optional<double> FreeMemory(const EngineSettings& settings) {
  return settings.free_memory_bytes ? settings.free_memory_bytes : FreeMemoryBytes();
}

StageCost CostOf(const std::vector<std::string>& decks, int frequencies,
                 const EngineSettings& settings, std::string_view stage, int rounds) {
  const int segments = Largest(decks);
  const std::optional<double> free_bytes = FreeMemory(settings);
  const MemoryPlan plan = PlanMemory(segments, settings.processes, free_bytes);
  StageCost cost{
      stage,  segments,   frequencies, static_cast<int>(decks.size()), std::max(plan.at_once, 1),
      rounds, free_bytes, time_scale};
  // Runs of different sizes (a model beside its copy cut finer) each take their own time.
  for (const std::string& deck : decks) {
    const double seconds = DeckFrequencies(deck) * FrequencySeconds(DeckSegments(deck));
    cost.work_seconds += seconds;
    cost.longest_seconds = std::max(cost.longest_seconds, seconds);
    cost.mixed = cost.mixed || DeckSegments(deck) != segments;
  }
  return cost;
}

std::string StageName(const EngineSettings& settings) {
  return settings.stage.empty() ? Name() : settings.stage;
}

// The reader's error is the engine's own message when it stands in the output as a line; else
// it is the reader's sentence on what is missing, which says nothing of why the run failed.
std::string EngineMessage(const std::string& output) {
  const nec::ReadResult read = nec::ReadOutput(output);
  if (read.output || read.error.empty()) return "";
  return output.find(read.error) != std::string::npos ? read.error : "";
}

// A line the program wrote itself, with its name before it as it does (or this adds it).
std::string Named(const std::string& line) {
  return line.rfind(Name() + ":", 0) == 0 ? line : Name() + ": " + line;
}

// Why a run that did not end well failed, in the engine's own words where it has any.
std::string Failure(const ProcessEnd& end, const std::string& output, const std::string& log) {
  const std::string message = EngineMessage(output);
  const std::string logged = LastLine(log);
  if (!end.exited) {
    const std::string said = !message.empty() ? message : logged;
    return Name() + " was " + end.how + (said.empty() ? "" : ": " + said);
  }
  if (!message.empty()) return Name() + ": " + message;
  if (!logged.empty()) return Named(logged);
  return Name() + " ended with status " + std::to_string(end.code);
}

// The run of the engine on one deck's files, each named in full here; the engine itself runs in
// their folder and is given their short names, as long as the folder's name may be.
struct Files {
  FileName deck;
  FileName output;
  FileName log;
  ProcessJob job;
};

// Writes progress to standard error as the runs' output files fill, or tells it to the settings'
// on_progress.
class Progress {
 public:
  Progress(const std::vector<Files>& files, int total, const EngineSettings& settings)
      : total_(total),
        shown_(settings.show_progress),
        told_(settings.on_progress),
        stage_(StageName(settings)),
        start_(std::chrono::steady_clock::now()),
        line_(stage_) {
    for (const Files& file : files) counters_.emplace_back(file.output);
    if (told_) told_(stage_, 0, total_);
  }
  ~Progress() { Write(line_.Clear()); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void Tick() {
    if (!shown_ && !told_) return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start_);
    int done = 0;
    for (FeedCounter& counter : counters_) done += counter.Count();
    done = std::min(done, total_);
    if (told_) {
      if (done != told_done_) told_(stage_, done, total_);
      told_done_ = done;
      return;
    }
    Write(line_.Update(done, total_, elapsed));
  }

 private:
  static void Write(const std::string& text) {
    if (text.empty()) return;
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
  }

  int total_;
  bool shown_;
  const std::function<void(const std::string&, int, int)>& told_;
  std::string stage_;
  int told_done_ = 0;
  std::chrono::steady_clock::time_point start_;
  std::vector<FeedCounter> counters_;
  ProgressLine line_;
};

EngineRun Failed(std::string message) {
  EngineRun run;
  run.kind = EngineRun::Kind::kFailed;
  run.message = std::move(message);
  return run;
}

// Reads what each run wrote, once they have all ended.
EngineRun Collect(const std::vector<Files>& files, const std::vector<ProcessEnd>& ends) {
  EngineRun run;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string output = ReadFileText(files[i].output).value_or("");
    if (!ends[i].exited || ends[i].code != 0) {
      return Failed(Failure(ends[i], output, ReadFileText(files[i].log).value_or("")));
    }
    nec::ReadResult read = nec::ReadOutput(output);
    if (!read.output) return Failed(Name() + ": " + read.error);
    run.outputs.push_back(std::move(*read.output));
  }
  run.kind = EngineRun::Kind::kDone;
  return run;
}

}  // namespace

int RunsAtOnce(int segments, const EngineSettings& settings) {
  return std::max(PlanMemory(segments, settings.processes, FreeMemory(settings)).at_once, 1);
}

void SayCost(const std::vector<std::string>& decks, int frequencies, const EngineSettings& settings,
             std::string_view stage, int rounds) {
  const std::string text = CostText(CostOf(decks, frequencies, settings, stage, rounds));
  if (text.empty()) return;
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

EngineRun RunDecks(const std::vector<std::string>& decks, int frequencies,
                   const EngineSettings& settings) {
  const std::optional<FileName> program = !settings.program.empty()
                                              ? std::optional<FileName>(settings.program)
                                              : FindProgram(kEngineProgram, settings.search_path);
  if (!program) return {EngineRun::Kind::kNoEngine, {}, "", 0};
  const MemoryPlan plan = PlanMemory(Largest(decks), settings.processes, FreeMemory(settings));
  if (!plan.refusal.empty()) return Failed(plan.refusal);
  if (settings.show_cost) SayCost(decks, frequencies, settings, StageName(settings), 1);
  InterruptHold hold;
  const PrivateDirectory directory;
  if (directory.Path().empty()) return Failed(directory.Error());
  std::vector<Files> files;
  std::vector<ProcessJob> jobs;
  for (std::size_t i = 0; i < decks.size(); ++i) {
    const std::string stem = "run" + std::to_string(i + 1);
    Files run{InFolder(directory.Path(), stem + ".nec"),
              InFolder(directory.Path(), stem + ".out"),
              InFolder(directory.Path(), stem + ".log"),
              {}};
    run.job = {directory.Path(), {"-i", stem + ".nec", "-o", stem + ".out"}, stem + ".log"};
    if (!WriteFileText(run.deck, decks[i])) return Failed("cannot write " + NameText(run.deck));
    jobs.push_back(run.job);
    files.push_back(std::move(run));
  }
  ProcessesResult processes;
  const double predicted = StageSeconds(CostOf(decks, frequencies, settings, "", 1));
  const auto start = std::chrono::steady_clock::now();
  {
    Progress progress(files, frequencies, settings);
    processes = RunProcesses(*program, jobs, plan.at_once, hold, [&progress] { progress.Tick(); });
  }
  if (predicted >= kLongEnoughToScale && processes.failure.empty() && processes.interrupt == 0) {
    time_scale =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / predicted;
  }
  if (processes.interrupt != 0) return {EngineRun::Kind::kInterrupted, {}, "", processes.interrupt};
  if (!processes.failure.empty()) return Failed(processes.failure);
  EngineRun run = Collect(files, processes.ends);
  if (const int signal_number = hold.Take(); signal_number != 0) {
    return {EngineRun::Kind::kInterrupted, {}, "", signal_number};
  }
  return run;
}

}  // namespace engine
