#include "engine/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using std::chrono::milliseconds;

// The carriage return a line of progress starts with, to write the line after.
std::string Returned() { return std::string(1, '\r'); }

TEST(ProgressLine, StaysQuietForHalfASecondThenShowsEachChangeAndClearsItself) {
  engine::ProgressLine line;
  EXPECT_EQ(line.Clear(), "");
  EXPECT_EQ(line.Update(3, 62, milliseconds(499)), "");
  // 3 done in 0.5 s: all 62 by 10.33 s, 9.83 s from now.
  EXPECT_EQ(line.Update(3, 62, milliseconds(500)),
            "\rnec2c: 3 of 62 frequencies (4 %), about 10 s left");
  EXPECT_EQ(line.Update(3, 62, milliseconds(600)), "");  // no change, nothing written
  // 10 in 0.7 s: all by 4.34 s; then counting down to it while the count stands.
  EXPECT_EQ(line.Update(10, 62, milliseconds(700)),
            "\rnec2c: 10 of 62 frequencies (16 %), about 4 s left");
  EXPECT_EQ(line.Update(10, 62, milliseconds(1700)),
            "\rnec2c: 10 of 62 frequencies (16 %), about 3 s left");
  // A shorter line than the last is padded over it; all done, nothing is left to say.
  const std::string widest = "nec2c: 10 of 62 frequencies (16 %), about 3 s left";
  const std::string done = "nec2c: 62 of 62 frequencies (100 %)";
  EXPECT_EQ(line.Update(62, 62, milliseconds(4000)),
            Returned() + done + std::string(widest.size() - done.size(), ' '));
  // Two blanks more take the "^C" a terminal echoes after the line when Ctrl-C is typed.
  EXPECT_EQ(line.Clear(), Returned() + std::string(widest.size() + 2, ' ') + "\r");
}

TEST(ProgressLine, NamesTheStageAndNeverWrapsOnAnEightyColumnTerminal) {
  engine::ProgressLine sweep("main sweep");
  EXPECT_EQ(sweep.Update(0, 10, milliseconds(900)), "\rmain sweep: 0 of 10 frequencies (0 %)");
  // 1 in 120 s: all by 1200 s, 1080 s (18 min) from now.
  EXPECT_EQ(sweep.Update(1, 10, milliseconds(120000)),
            "\rmain sweep: 1 of 10 frequencies (10 %), about 18 min left");
  // A trim's step is named in full; what does not fit goes, the share first (84 columns with
  // it), then the time left and the count (108 and 91 columns with them).
  const std::string step = "trim: step 3 of at most 8, factor 0.9951";
  engine::ProgressLine trim(step);
  EXPECT_EQ(trim.Update(1, 3, milliseconds(20000)),
            Returned() + step + ": 1 of 3 frequencies, about 40 s left");
  const std::string longer = step + ", at most about 1 h 40 min left";
  engine::ProgressLine late(longer);
  EXPECT_EQ(late.Update(1, 3, milliseconds(20000)), Returned() + longer);
  const std::string longest = longer + std::string(30, '.');
  engine::ProgressLine cut(longest);
  // 77 columns, and the terminal's "^C" after them still ends within 79.
  EXPECT_EQ(cut.Update(1, 3, milliseconds(20000)), Returned() + longest.substr(0, 77));
}

TEST(FeedCounter, CountsFeedBlocksAsTheFileGrowsEvenWhenAHeadingIsCut) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "zefna-feed-counter-test.out";
  std::filesystem::remove(path);
  engine::FeedCounter counter(path.native());
  EXPECT_EQ(counter.Count(), 0);  // no file yet
  std::ofstream file(path, std::ios::binary);
  const auto add = [&file](const char* text) { file << text << std::flush; };
  add("  FREQUENCY\n  --- ANTENNA INPUT PARAMETERS ---\n  1 2 3\n");
  EXPECT_EQ(counter.Count(), 1);
  add("  --- ANTENNA INPUT PARA");
  EXPECT_EQ(counter.Count(), 1);
  add("METERS ---\n");
  EXPECT_EQ(counter.Count(), 2);
  add("ANTENNA INPUT PARAMETERSANTENNA INPUT PARAMETERS\n");
  EXPECT_EQ(counter.Count(), 4);
  // A read that ends on a heading's last character counts it once, not again with the next.
  add("  --- ANTENNA INPUT PARAMETERS");
  EXPECT_EQ(counter.Count(), 5);
  add(" ---\n");
  EXPECT_EQ(counter.Count(), 5);
  EXPECT_EQ(counter.Count(), 5);  // nothing added
  file.close();
  std::filesystem::remove(path);
}

}  // namespace
