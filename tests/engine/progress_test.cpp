#include "engine/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using std::chrono::milliseconds;

TEST(ProgressLine, StaysQuietForHalfASecondThenShowsEachChangeAndClearsItself) {
  engine::ProgressLine line;
  EXPECT_EQ(line.Clear(), "");
  EXPECT_EQ(line.Update(3, 62, milliseconds(499)), "");
  EXPECT_EQ(line.Update(3, 62, milliseconds(500)), "\rnec2c: 3 of 62 frequencies");
  EXPECT_EQ(line.Update(3, 62, milliseconds(600)), "");  // no change, nothing written
  EXPECT_EQ(line.Update(10, 62, milliseconds(700)), "\rnec2c: 10 of 62 frequencies");
  // A shorter line than the last is padded over it.
  EXPECT_EQ(line.Update(9, 62, milliseconds(800)), "\rnec2c: 9 of 62 frequencies ");
  EXPECT_EQ(line.Clear(), "\r" + std::string(27, ' ') + "\r");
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
