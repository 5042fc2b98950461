// The model key on a terminal: the model screen with the stand-in engine, Ctrl-C in a run, a
// missing nec2c, a resize, and plain mode, which the key never reaches.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/engine_support.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/session_runner.h"

namespace {

using testing_support::PseudoTerminal;
using testing_support::StandInMarker;

constexpr std::string_view kF5 = "\x1b[15~";

// Whether the process `id` still runs (a zombie no longer does).
bool Alive(long id) {
  std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z' &&
         line[close + 2] != 'X';
}

// The program on a terminal with the waiting stand-in as its engine (ZEFNA_NEC2C names it), its
// temporary files in a folder of the test's own; or, with `engine` false, a copy of the program
// alone in a folder, with no engine installed beside it, none named and none on the search path.
std::filesystem::path ProgramAlone() {
  const std::filesystem::path folder = testing_support::NewFolder("zefna-alone");
  std::filesystem::copy_file(ZEFNA_BINARY, folder / "zefna");
  return folder / "zefna";
}

struct ModelTerminal {
  explicit ModelTerminal(bool engine)
      : temporary(testing_support::NewFolder("zefna-model-key-tmp")),
        markers(testing_support::NewFolder("zefna-model-key-markers")),
        terminal(
            engine
                ? PseudoTerminal::Options{.environment =
                                              {"TERM=xterm",
                                               "PATH=" + testing_support::StandInFolder().string(),
                                               "ZEFNA_NEC2C=" +
                                                   (testing_support::StandInFolder() / "nec2c")
                                                       .string(),
                                               "TMPDIR=" + temporary.string(),
                                               "ZEFNA_STAND_IN_WAIT=" + markers.string()}}
                : PseudoTerminal::Options{
                      .environment = {"TERM=xterm",
                                      "PATH=" +
                                          testing_support::NewFolder("zefna-no-engine").string()},
                      .program = ProgramAlone().string()}) {}

  // From the title screen to the quad's result screen at 14.2 MHz, and the key pressed there.
  void KeyOnTheQuad(std::string_view key = kF5) {
    terminal.WaitFor("<enter> to continue...");
    terminal.Type("\r8\r14.2\r");
    terminal.WaitFor("<enter> for Main Menu...");
    from = terminal.Output().size();
    terminal.Type(key);
  }
  // Waits for `text` after what was waited for before, and fails when it does not come.
  void WaitFor(std::string_view text) {
    const std::string& shown = terminal.WaitFor(text, from);
    const std::size_t at = shown.find(text, from);
    ASSERT_NE(at, std::string::npos) << "no \"" << text << "\" in:\n" << shown.substr(from);
    from = at + text.size();
  }
  // The runs the stand-in started, once at least one has said where it runs.
  std::vector<StandInMarker> WaitForRuns() const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<StandInMarker> runs;
    while (runs.empty() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      runs = testing_support::StandInMarkers(markers);
    }
    return runs;
  }
  // Back from the result screen to the main menu, and out.
  void LeaveFromTheResultScreen() {
    WaitFor("<enter> for Main Menu...");
    terminal.Type("\r");
    WaitFor("Selection: ");
    terminal.Type("99\r");
    EXPECT_EQ(terminal.Status(), 0);
    EXPECT_TRUE(terminal.ModesAsBefore());
  }

  std::filesystem::path temporary, markers;
  PseudoTerminal terminal;
  std::size_t from = 0;
};

TEST(TerminalModelKey, AsksWithTheDesignsOwnAndCtrlCStopsTheRunWithoutEndingTheProgram) {
  // Ctrl-N does what F5 does, for a terminal that sends no function keys.
  for (const std::string_view key : {kF5, std::string_view("\x0e")}) {
    SCOPED_TRACE(key.size());
    ModelTerminal model(true);
    model.KeyOnTheQuad(key);
    // The quad is modelled in free space at half a wavelength, 21.127 / 2 m, of #12 wire.
    model.WaitFor(" Two Element Quad: NEC-2 model by nec2c\r\n Design frequency 14.2 MHz\r\n");
    model.WaitFor(" Ground <free>: ");
    model.terminal.Type("average\r");
    model.WaitFor(" Height in metres <10.56>: ");
    model.terminal.Type("\r");
    model.WaitFor(" Wire, as 2mm, 0.08in or 12awg <#12>: ");
    model.terminal.Type("\r");
    model.WaitFor(" Running nec2c; Ctrl-C stops it.");
    model.WaitFor(" main sweep: 0 of ");  // the progress, by stage
    const std::vector<StandInMarker> runs = model.WaitForRuns();
    ASSERT_FALSE(runs.empty()) << model.terminal.Output();
    model.terminal.Type("\x03");
    model.WaitFor(" Stopped: no nec2c runs on, and nothing of its run is left.");
    model.WaitFor(" Ground <free>: ");
    for (const StandInMarker& run : runs) EXPECT_FALSE(Alive(run.id)) << run.id;
    EXPECT_TRUE(std::filesystem::is_empty(model.temporary));
    // Esc goes back to the design's result screen, drawn again.
    model.terminal.Type("\x1b");
    model.WaitFor(" Dimensions : A = 17.61 ft per side  <5.37 m>");
    model.LeaveFromTheResultScreen();
  }
}

TEST(TerminalModelKey, AsksWhatTheDesignTakes) {
  struct Question {
    std::string_view asked, answer;
  };
  struct Case {
    std::string_view typed;  // from the main menu to the result screen
    std::vector<Question> questions;
  };
  const Case kCases[] = {
      // The ZL-Special's wires are all its twinlead: no wire to ask for. In free space at half a
      // wavelength, 21.127 / 2 m.
      {"3\r14.2\r", {{" Ground <free>: ", ""}, {" Height in metres <10.56>: ", ""}}},
      // Fed against ground: over average ground, with the 16 radials a builder lays.
      {"4\r7.1\r",
       {{" Ground <average>: ", ""},
        {" Height in metres <", ""},
        {" Wire, as 2mm, 0.08in or 12awg <#12>: ", ""},
        {" Radials <16>: ", ""}}},
      // Over a perfect ground it needs none.
      {"13\r3.6\r",
       {{" Ground <average>: ", "perfect"},
        {" Height in metres <", ""},
        {" Wire, as 2mm, 0.08in or 12awg <#14>: ", ""},
        {" Radials <0>: ", ""}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    ModelTerminal model(true);
    model.terminal.WaitFor("<enter> to continue...");
    model.terminal.Type("\r");
    model.terminal.Type(c.typed);
    // Each has notes after its result screen.
    model.WaitFor("<enter> for more data...");
    model.terminal.Type(kF5);
    for (const Question& question : c.questions) {
      model.WaitFor(question.asked);
      model.terminal.Type(question.answer);
      model.terminal.Type("\r");
    }
    const std::size_t asked = model.from;
    model.WaitFor(" Running nec2c; Ctrl-C stops it.");
    EXPECT_EQ(model.terminal.Output().find(" Wire", asked), std::string::npos);
    EXPECT_EQ(model.terminal.Output().substr(asked).find(" Radials"), std::string::npos);
    ASSERT_FALSE(model.WaitForRuns().empty());
    model.terminal.Type("\x03");
    model.WaitFor(" Ground <");
    model.terminal.Type("\x1b");
    model.WaitFor("<enter> for more data...");
    model.terminal.Type("\x04");  // Ctrl-D on the empty line ends the input
    EXPECT_EQ(model.terminal.Status(), 0);
  }
}

TEST(TerminalModelKey, SaysSoWhereNec2cIsNotInstalled) {
  ModelTerminal model(false);
  model.KeyOnTheQuad();
  // The engine's refusal, cut at the last blank within 79 columns.
  model.WaitFor(
      " The model needs its engine zefna-nec2c, installed with zefna, or nec2c (Debian\r\n"
      " package nec2c).\r\n");
  model.WaitFor("<enter> to go back...");
  model.terminal.Type("\r");
  model.WaitFor(" Dimensions : A = 17.61 ft per side  <5.37 m>");
  model.LeaveFromTheResultScreen();
}

TEST(TerminalModelKey, AResizeDrawsTheModelScreenAgain) {
  ModelTerminal model(true);
  model.KeyOnTheQuad();
  model.WaitFor(" Ground <free>: ");
  model.terminal.Type("wet");
  model.terminal.Resize(30, 100);
  // The screen is cleared and drawn whole again, the answer being typed after it.
  model.WaitFor("\x1b[2J\x1b[H");
  model.WaitFor(" Two Element Quad: NEC-2 model by nec2c");
  model.WaitFor(" Ground <free>: wet");
  model.terminal.Type("\x1b");  // wipes "wet"
  model.terminal.Type("\x1b");  // and goes back
  model.WaitFor(" Dimensions : A = 17.61 ft per side  <5.37 m>");
  model.LeaveFromTheResultScreen();
}

TEST(TerminalModelKey, ATallerTerminalShowsTheKeyBelowTheResultScreen) {
  constexpr std::string_view kHint =
      "\x1b"
      "7\x1b[26;1H F5 or Ctrl-N: this design's model, run by nec2c over a ground of your "
      "choice\x1b"
      "8";
  ModelTerminal model(true);
  model.terminal.WaitFor("<enter> to continue...");
  model.terminal.Type("\r8\r14.2\r");
  model.WaitFor("<enter> for Main Menu...");
  // On the 25 rows the screens take there is no room for it.
  EXPECT_EQ(model.terminal.Output().find(kHint), std::string::npos);
  // Drawn again on 30 rows, the screen has it on the row below its own, the cursor left at the
  // prompt.
  model.terminal.Resize(30, 80);
  model.WaitFor(" <enter> for Main Menu...");
  model.WaitFor(kHint);
  model.terminal.Type("\r");
  model.WaitFor("Selection: ");
  model.terminal.Type("99\r");
  EXPECT_EQ(model.terminal.Status(), 0);
  // The main menu says nothing of it.
  EXPECT_EQ(model.terminal.Output().find(kHint, model.from), std::string::npos);
}

TEST(TerminalModelKey, PlainInputNeverSeesTheKey) {
  // The quad's session with F5 and Ctrl-N typed at its result screen's wait: through a pipe they
  // are dropped, and the output is the one without them, byte for byte.
  const std::string plain = "\n8\n14.2\n\n99\n";
  const std::string keyed = "\n8\n14.2\n" + std::string(kF5) + "\x0e\n99\n";
  const testing_support::Run without = testing_support::RunProgram(plain);
  const testing_support::Run with = testing_support::RunProgram(keyed);
  EXPECT_EQ(without.status, 0);
  EXPECT_EQ(with.status, 0);
  EXPECT_EQ(with.output, without.output);
  EXPECT_NE(without.output.find(" Dimensions : A = 17.61 ft per side  <5.37 m>"),
            std::string::npos);
}

}  // namespace
