#include <gtest/gtest.h>
#include <pty.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/command_run.h"
#include "tests/support/engine_support.h"
#include "tests/support/nec2c_tables.h"

namespace {

using testing_support::CommandEnvironment;
using testing_support::NewFolder;
using testing_support::StartedCommand;

using Ran = testing_support::CommandResult;

// Runs the program to its end with its temporary files in a folder of the test's own, which
// must be empty again afterwards.
Ran RunZefna(const std::vector<std::string>& arguments, const std::string& path) {
  return testing_support::RunToEnd(arguments, NewFolder("zefna-model-command-" + arguments.front()),
                                   path);
}

TEST(ModelCommand, RefusesAsNecDoesWithStatus2AndNothingOnStandardOutput) {
  struct Case {
    std::vector<std::string> arguments;
    const char* want;
  };
  const Case kCases[] = {
      {{"--model"},
       "zefna: --model needs the entry of a design and its values"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "15", "1"},
       "zefna: \"15\" is no design with dimensions: --model takes entries 0 to 10, 12 and 13"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "11", "14.2"},
       "zefna: entry 11 is construction notes only: it has no dimensions to model\n"},
      {{"--model", "10", "30"}, "zefna: Entry error!  Must be < 30\n"},  // the screen's words
      {{"--model", "9", "14", "10"}, "zefna: Entry error!  Must be > 14.00\n"},
      {{"--model", "4", "7.1", "--ground", "free"},
       "zefna: entry 4 is fed against ground and cannot be modelled in free space\n"},
      {{"--model", "10", "14.2", "--z0", "0"},
       "zefna: --z0 takes an impedance in ohms above 0, not \"0\"\n"},
      {{"--model", "10", "14.2", "--z0"},
       "zefna: --z0 needs a value (--z0 OHMS)"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "10", "14.2", "--svg", "a.svg", "--svg", "b.svg"},
       "zefna: --svg is given twice"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "10", "14.2", "--frobnicate", "3"},
       "zefna: unknown option --frobnicate"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "--frobnicate", "10", "14.2"},
       "zefna: unknown option --frobnicate"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "10", "14.2", "--height", "5", "--height", "6"},
       "zefna: --height is given twice"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "--z0", "75"},
       "zefna: --model needs the entry of a design and its values"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "10", "14.2", "--measured"},
       "zefna: --measured needs a file name (--measured FILE)"
       "\nTry 'zefna --help' for more information.\n"},
      // Each mistake is named, not taken for a missing design frequency.
      {{"--model", "10", "14.2", "-json"},
       "zefna: -json is not an option: options begin with two dashes (did you mean --json?)"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "10", "14.2", "extra"},
       "zefna: \"extra\" is a value too many: entry 10 takes the design frequency in MHz, then "
       "options"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "10", "14.2", "--svg", "--s1p", "x.s1p"},
       "zefna: --svg needs a file name (--svg FILE), not the option --s1p"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "10", "14.2", "--svg", "--json"},
       "zefna: --svg needs a file name (--svg FILE), not the option --json"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "10", "14.2", "--jsno"},
       "zefna: unknown option --jsno (did you mean --json?)"
       "\nTry 'zefna --help' for more information.\n"},
      // The nearest of the options --model takes, after others that are right.
      {{"--model", "10", "14.2", "--trim", "--band", "--mach"},
       "zefna: unknown option --mach (did you mean --match?)"
       "\nTry 'zefna --help' for more information.\n"},
      {{"--model", "10", "14.2", "--s1p", ""}, "zefna: --s1p needs a file name\n"},
      {{"--nec", "10", "14.2", "--s1p", "a.s1p"},
       "zefna: --s1p belongs to --model, not --nec"
       "\nTry 'zefna --help' for more information.\n"},
      // The band's figures are a beam's: the Bruce array has no front.
      {{"--model", "5", "14.2", "--band"},
       "zefna: --band is for the beams: entries 3, 8, 9, 10 and 12\n"},
      {{"--model", "10", "14.2", "--sweep", "14.35", "14", "0.05"},
       "zefna: --sweep runs upward: FROM \"14.35\" is not below TO \"14\"\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    // Refused before nec2c is looked for: a search path without it changes nothing.
    const Ran ran = RunZefna(c.arguments, "/nonexistent");
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, c.want);
  }
}

TEST(ModelCommand, HelpTellsOfItAndOfEachDesignsReferenceImpedance) {
  const Ran ran = RunZefna({"--help"}, "/nonexistent");
  EXPECT_EQ(ran.status, 0);
  for (const char* part :
       {"zefna --model ENTRY VALUE...", "--z0 OHMS", "--svg FILE", "--s1p FILE", "--measured FILE",
        "(208 ohm for entry 9, 800 ohm for 12, 50 ohm for the others)", "Debian package nec2c"}) {
    EXPECT_NE(ran.out.find(part), std::string::npos) << part;
  }
}

// A copy of the program alone in a folder, with nothing on its search path, has neither its own
// engine beside it nor a nec2c to fall back on.
TEST(ModelCommand, WithoutAnyEngineSaysWhatItNeeds) {
  const std::filesystem::path alone = NewFolder("zefna-model-command-alone");
  std::filesystem::copy_file(ZEFNA_BINARY, alone / "zefna");
  const std::filesystem::path folder = NewFolder("zefna-model-command-alone-run");
  StartedCommand command(
      {"--model", "10", "14.2"},
      CommandEnvironment((alone / "empty").string(), NewFolder("zefna-model-command-alone-tmp")),
      folder, false, (alone / "zefna").string());
  EXPECT_EQ(command.Wait(), 2);
  EXPECT_EQ(command.Out(), "");
  EXPECT_EQ(command.Err(),
            "zefna: --model needs its engine zefna-nec2c, installed with zefna, or nec2c (Debian "
            "package nec2c)\n");
}

// nec2c refuses file names longer than 75 characters; it is given short ones within the private
// folder, so a temporary folder of any length will do.
TEST(ModelCommand, RunsUnderATemporaryFolderOfAnyLength) {
  ZEFNA_NEED_NEC2C();
  const std::filesystem::path folder = NewFolder("zefna-model-long-tmpdir");
  const std::filesystem::path temporary =
      NewFolder("zefna-model-long-tmpdir-" + std::string(120, 'x'));
  StartedCommand command({"--model", "10", "14.2"},
                         CommandEnvironment(testing_support::InstalledPath(), temporary), folder);
  EXPECT_EQ(command.Wait(), 0);
  EXPECT_EQ(command.Err(), "");
  EXPECT_EQ(command.Out().rfind(" 3 Element W2PV Wire Yagi: NEC-2 model by nec2c\n", 0), 0U);
  EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

// An engine that puts a card it rejects into the deck it is given, then runs the real one on it.
std::filesystem::path RejectingNec2c() {
  const std::filesystem::path folder = NewFolder("zefna-rejecting-nec2c");
  const std::filesystem::path script = folder / "nec2c";
  const std::string real = testing_support::OwnEngine();
  std::ofstream(script) << "#!/bin/sh\n"
                        << "sed -i 's/^EN$/ZZ 1 2 3\\nEN/' \"$2\"\n"
                        << "exec " << real << " \"$@\"\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return folder;
}

TEST(ModelCommand, ANec2cFailureIsReportedInItsOwnWordsWithStatus1) {
  ZEFNA_NEED_NEC2C();
  const Ran ran = testing_support::RunToEnd(
      {"--model", "10", "14.2"}, NewFolder("zefna-model-command-rejected"),
      testing_support::InstalledPath(), (RejectingNec2c() / "nec2c").string());
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err, "zefna: nec2c: FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION\n");
}

TEST(ModelCommand, WritesTheSvgAndTouchstoneFilesOrSaysWhyNot) {
  ZEFNA_NEED_NEC2C();
  const std::filesystem::path folder = NewFolder("zefna-model-svg");
  const std::string svg = (folder / "quad.svg").string();
  const std::string s1p = (folder / "quad.s1p").string();
  const Ran written =
      RunZefna({"--model", "8", "14.2", "--svg", svg, "--s1p", s1p}, "/usr/bin:/bin");
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.err, "");
  EXPECT_EQ(testing_support::ReadFile(svg).rfind("<?xml", 0), 0U);
  EXPECT_NE(testing_support::ReadFile(svg).find(">Two Element Quad: NEC-2 model by nec2c<"),
            std::string::npos);
  EXPECT_NE(testing_support::ReadFile(s1p).find("\n! Two Element Quad: NEC-2 model by nec2c\n"),
            std::string::npos);
  EXPECT_NE(testing_support::ReadFile(s1p).find("\n# MHz S RI R 50\n"), std::string::npos);
  // A file that cannot be written is said before any run, with the system's reason and status
  // 1: no summary, and the other file is not written either.
  const std::string bad = (folder / "no-such-folder" / "quad").string();
  std::filesystem::remove(svg);
  const Ran refused =
      RunZefna({"--model", "8", "14.2", "--s1p", bad, "--svg", svg}, "/usr/bin:/bin");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "zefna: cannot write " + bad + ": No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(svg));
  // Two that cannot be written: the first stops the command, once.
  const Ran both = RunZefna({"--model", "8", "14.2", "--s1p", bad, "--svg", bad}, "/usr/bin:/bin");
  EXPECT_EQ(both.status, 1);
  EXPECT_EQ(both.out, "");
  EXPECT_EQ(both.err, "zefna: cannot write " + bad + ": No such file or directory\n");
}

// A measurement that cannot be used is refused before nec2c is looked for: a search path without
// it changes nothing, and only a good file gets as far as missing it.
TEST(ModelCommand, RefusesAMeasuredFileItCannotUseBeforeRunningNec2c) {
  const std::filesystem::path folder = NewFolder("zefna-model-measured");
  const auto file = [&](const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  };
  struct Case {
    std::string path;
    int want_status;
    std::string want;  // after "zefna: " and the path
  };
  const std::string missing = (folder / "missing.s1p").string();
  const Case kCases[] = {
      {file("two.s2p", "# MHz S RI R 50\n14.2 0.1 0 0.9 0 0.9 0 0.1 0\n"), 2,
       " line 2: two-port data (9 numbers on a line): only one-port files (.s1p) can be read"},
      {file("word.s1p", "! analyser\r\n# MHz S RI R 50\r\n14.2 0.1 x\r\n"), 2,
       " line 3: \"x\" is not a number"},
      {file("falling.s1p", "# MHz S RI\n14.2 0 0\n14.1 0 0\n"), 2,
       " line 3: the frequency 14.1 does not rise above the one before, 14.2"},
      {file("empty.s1p", ""), 2, ": no data: not one line of a frequency and S11"},
      {file("elsewhere.s1p", "# MHz S RI\n3.5 0 0\n3.8 0 0\n"), 2,
       ": none of its points, 3.500 to 3.800 MHz, lies within the sweep, 11.360 to 17.040 MHz"},
      {missing, 1, ": No such file or directory"},
      {folder.string(), 1, ": Is a directory"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    const Ran ran = RunZefna({"--model", "10", "14.2", "--measured", c.path}, "/nonexistent");
    EXPECT_EQ(ran.status, c.want_status);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, std::string("zefna: ") + (c.want_status == 1 ? "cannot read " : "") +
                           c.path + c.want + "\n");
  }
  const Ran good = testing_support::RunToEnd(
      {"--model", "10", "14.2", "--measured", file("good.s1p", "# MHz S RI R 50\n14.2 0 0\n")},
      NewFolder("zefna-model-command-good-measured"), "/nonexistent", "/nonexistent/zefna-nec2c");
  EXPECT_EQ(good.status, 2);
  EXPECT_EQ(good.err,
            "zefna: ZEFNA_NEC2C names no program that can be run: \"/nonexistent/zefna-nec2c\"\n");
}

// With standard error on a terminal, a run of some seconds shows how many frequencies are done,
// each count after a carriage return, and blanks the line again before it ends.
TEST(ModelCommand, ShowsItsProgressOnATerminalAndClearsIt) {
  ZEFNA_NEED_NEC2C();
  int master = -1, terminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  const std::filesystem::path folder = NewFolder("zefna-model-progress");
  const std::string out = (folder / "stdout").string();
  std::vector<std::string> words = {ZEFNA_BINARY, "--model", "12", "14.2", "15"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment =
      CommandEnvironment(testing_support::InstalledPath(), NewFolder("zefna-model-progress-tmp"));
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, terminal, 2);
  posix_spawn_file_actions_addclose(&actions, master);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, ZEFNA_BINARY, &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(terminal);
  std::string shown;
  char buffer[4096];
  for (ssize_t got; (got = read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, got);
  close(master);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The main sweep's 9 frequencies and the pattern's, with its second segmentation's every other
  // one of the 9 and the pattern's, then the further runs, each stage by name.
  EXPECT_NE(shown.find("\rmain sweep: "), std::string::npos) << shown;
  EXPECT_NE(shown.find(" of 16 frequencies"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\rfurther runs, round 1: "), std::string::npos) << shown;
  // It ends blanking the last line shown, as wide as it at least, and the cursor at its start.
  ASSERT_GE(shown.size(), 2U);
  EXPECT_EQ(shown.back(), '\r');
  const std::size_t blank = shown.find_last_not_of(' ', shown.size() - 2);
  ASSERT_NE(blank, std::string::npos);
  EXPECT_EQ(shown[blank], '\r');
  const std::size_t last = shown.rfind('\r', blank - 1);
  ASSERT_NE(last, std::string::npos);
  const std::string line = shown.substr(last + 1, blank - last - 1);
  EXPECT_GE(shown.size() - 2 - blank, line.find_last_not_of(' ') + 1) << line;
  EXPECT_EQ(testing_support::ReadFile(out).rfind(" Horizontal Rhombic: NEC-2 model by nec2c\n", 0),
            0U);
}

// The engine's processes (nec2c, zefna-nec2c) whose parent is `pid`, from /proc.
std::vector<long> Nec2cChildren(pid_t pid) {
  std::vector<long> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos || line.find("nec2c)") == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    long parent = 0;
    rest >> state >> parent;
    if (parent == pid) children.push_back(std::stol(name));
  }
  return children;
}

TEST(ModelCommand, CtrlCEndsEveryNec2cAndLeavesNoTemporaryFile) {
  ZEFNA_NEED_NEC2C();
  struct Case {
    bool to_group;  // as a terminal's Ctrl-C, which nec2c gets too, or to the program alone
    int signal_number, want_status;
  };
  constexpr Case kCases[] = {{true, SIGINT, 130}, {false, SIGINT, 130}, {false, SIGTERM, 143}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.to_group << " " << c.signal_number);
    const std::filesystem::path folder = NewFolder("zefna-model-interrupt");
    const std::filesystem::path temporary = NewFolder("zefna-model-interrupt-tmp");
    // The rhombic over ground keeps nec2c busy for seconds.
    StartedCommand command({"--model", "12", "14.2", "15"},
                           CommandEnvironment(testing_support::InstalledPath(), temporary), folder,
                           true);
    ASSERT_GT(command.Pid(), 0);
    std::vector<long> children;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (children.empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      children = Nec2cChildren(command.Pid());
    }
    EXPECT_FALSE(children.empty());
    kill(c.to_group ? -command.Pid() : command.Pid(), c.signal_number);
    EXPECT_EQ(command.Wait(), c.want_status);
    for (const long child : children) {
      EXPECT_NE(kill(static_cast<pid_t>(child), 0), 0) << "nec2c " << child << " still runs";
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    EXPECT_EQ(command.Out(), "");
  }
}

}  // namespace
