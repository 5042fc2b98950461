#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/command_run.h"
#include "tests/support/engine_support.h"

namespace {

using testing_support::NewFolder;
using testing_support::ReadFile;
using testing_support::StandInFolder;

// With the stand-in as the engine, a command that got as far as running it would end otherwise:
// the stand-in takes no deck of a design ("nec2c ended with status 2"), and never takes the
// memory a real engine would.
std::vector<std::string> WithStandIn(std::vector<std::string> arguments) {
  arguments.push_back("--engine");
  arguments.push_back(ZEFNA_STAND_IN_ENGINE);
  return arguments;
}

testing_support::CommandResult RunWithStandIn(const std::vector<std::string>& arguments,
                                              const std::string& name) {
  return testing_support::RunToEnd(WithStandIn(arguments), NewFolder(name),
                                   StandInFolder().string());
}

TEST(ModelCommandEarly, RefusesAnOutputThatCannotBeWrittenBeforeAnyRunAndLeavesNoFileBehind) {
  const std::filesystem::path folder = NewFolder("zefna-early-outputs");
  const std::string missing = (folder / "no-such-folder").string();
  const std::string kept = (folder / "kept.svg").string();
  std::ofstream(kept) << "what was there\n";
  const std::string fresh = (folder / "fresh.svg").string();
  const std::string fresh_s1p = (folder / "fresh.s1p").string();
  struct Case {
    std::vector<std::string> options;
    std::string want;
  };
  const Case kCases[] = {
      {{"--svg", missing + "/a.svg"},
       "cannot write " + missing + "/a.svg: No such file or directory"},
      {{"--s1p", folder.string()}, "cannot write " + folder.string() + ": Is a directory"},
      // The first output can be written, the second cannot: neither is left behind or changed.
      {{"--svg", fresh, "--s1p", missing + "/a.s1p"},
       "cannot write " + missing + "/a.s1p: No such file or directory"},
      {{"--svg", kept, "--s1p", missing + "/b.s1p"},
       "cannot write " + missing + "/b.s1p: No such file or directory"},
      {{"--s1p", fresh_s1p, "--svg", missing + "/b.svg"},
       "cannot write " + missing + "/b.svg: No such file or directory"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> arguments = {"--model", "10", "14.2"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(c.want);
    const testing_support::CommandResult ran = RunWithStandIn(arguments, "zefna-early-output");
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, "zefna: " + c.want + "\n");
    EXPECT_EQ(ran.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_FALSE(std::filesystem::exists(fresh_s1p));
  EXPECT_EQ(ReadFile(kept), "what was there\n");
}

TEST(ModelCommandEarly, RefusesATemporaryFolderThatIsNotThereBeforeAnyRun) {
  const std::filesystem::path folder = NewFolder("zefna-early-tmpdir");
  const std::string missing = (folder / "gone").string();
  const std::vector<std::vector<std::string>> kCommands = {
      {"--model", "10", "14.2"},
      {"--model", "10", "14.2", "--trim"},
      {"--nec", "10", "14.2", "--trim"},
  };
  for (const std::vector<std::string>& arguments : kCommands) {
    SCOPED_TRACE(arguments.back());
    testing_support::StartedCommand command(
        WithStandIn(arguments),
        testing_support::CommandEnvironment(StandInFolder().string(), missing), folder);
    EXPECT_EQ(command.Wait(), 1);
    EXPECT_EQ(command.Err(), "zefna: cannot make a temporary directory in " + missing +
                                 " (TMPDIR): No such file or directory\n");
    EXPECT_EQ(command.Out(), "");
  }
}

TEST(ModelCommandEarly, RefusesADeckWhoseOneRunNeedsMoreThanHalfTheMemoryFree) {
  // The 1-degree rhombic: 328,314 segments, whose matrix alone is 16 x 328314^2 bytes, 1.6 TiB,
  // more than half of what any machine this runs on has free.
  const testing_support::CommandResult ran =
      RunWithStandIn({"--model", "12", "14.2", "1"}, "zefna-early-memory");
  EXPECT_EQ(ran.status, 1);
  const std::string want =
      "zefna: 328,314 segments: one run of nec2c needs about 1.6 TiB, and only half of the ";
  EXPECT_EQ(ran.err.substr(0, want.size()), want) << ran.err;
  EXPECT_EQ(ran.err.substr(ran.err.size() - std::string(" free is for it\n").size()),
            " free is for it\n");
  EXPECT_EQ(ran.out, "");
}

TEST(ModelCommandEarly, SaysWhatAHeavyStageCostsBeforeItStartsWhereverStandardErrorGoes) {
  // The 8-degree rhombic: 5,166 segments, 16 x 5166^2 + 160 x 5166 + 2.6e6 = 430,427,456 bytes
  // (410 MiB) a run and 5e-7 x 5166^2 + 1.2e-9 x 5166^3 = 179 s (3 min) a frequency, for the 9
  // frequencies of the sweep and the pattern's, and the 6 of its second segmentation beside them,
  // which has fewer segments and is weighed at its own size ("up to"); the stand-in then refuses
  // the deck.
  const testing_support::CommandResult ran =
      RunWithStandIn({"--model", "12", "14.2", "8"}, "zefna-early-cost");
  EXPECT_EQ(ran.status, 1);
  const std::string want =
      "main sweep: up to 5,166 segments: about 410 MiB and 3 min a frequency, 16 frequencies, ";
  EXPECT_EQ(ran.err.substr(0, want.size()), want) << ran.err;
  const std::string end = " in all\nzefna: nec2c ended with status 2\n";
  ASSERT_GE(ran.err.size(), end.size());
  EXPECT_EQ(ran.err.substr(ran.err.size() - end.size()), end) << ran.err;
  EXPECT_EQ(ran.out, "");
}

}  // namespace
