// Input no person means to type, through the pipe: the program keeps its memory, never shows a
// non-finite number, and ends when the input or its reader goes away.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/session_runner.h"

namespace {

using testing_support::RunProgram;

constexpr std::string_view kPrompt = "          Selection: ";
constexpr std::string_view kFarewell = " Thank you for choosing Zefna...";

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// True when `text` holds "inf" or "nan" as a word of its own, as printf would write them.
bool HoldsNonFinite(std::string_view text) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (const std::string_view word : {"inf", "nan"}) {
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
      if ((at == 0 || !letter(text[at - 1])) && (at + 3 == text.size() || !letter(text[at + 3]))) {
        return true;
      }
    }
  }
  return false;
}

TEST(HostileInput, ATenMegabyteLineCountsOnlyItsFirst126CharactersInConstantMemory) {
  const testing_support::Run small = RunProgram("\n" + std::string(1000, '7') + "\n99\n");
  const testing_support::Run large = RunProgram("\n" + std::string(10'000'000, '7') + "\n99\n");
  // The line is 126 sevens, a number out of range that names no entry: the menu comes again.
  const std::string echoed = std::string(kPrompt) + std::string(126, '7') + "\n";
  EXPECT_NE(large.output.find(echoed), std::string::npos);
  EXPECT_EQ(large.output.find(std::string(127, '7')), std::string::npos);
  EXPECT_EQ(large.output, small.output);
  EXPECT_EQ(large.status, 0);
  if (testing_support::PeaksComparable(small.peak_kib, large.peak_kib)) {
    EXPECT_LE(large.peak_kib, small.peak_kib + 256);
  }
}

TEST(HostileInput, AMillionEmptyLinesWaitAtOnePrompt) {
  const std::string input = "\n0\n" + std::string(1'000'000, '\n') + "14.2\n\n99\n";
  const testing_support::Run run = RunProgram(input);
  EXPECT_EQ(run.status, 0);
  // The frequency prompt is written once; each empty line only moves to the next line.
  EXPECT_EQ(Count(run.output, " Enter design frequency <mhz>: "), 1u);
  EXPECT_NE(
      run.output.find(" Enter design frequency <mhz>: " + std::string(1'000'000, '\n') + "14.2\n"),
      std::string::npos);
  EXPECT_NE(run.output.find(" Dimensions: A = 44.35 ft  <13.52 m>"), std::string::npos);
}

TEST(HostileInput, NulBytesAndBrokenUtf8AreDroppedLikeControlCharacters) {
  // NUL, bytes that are never UTF-8 and cut sequences vanish: the lines read "0", "14.2", "99".
  constexpr char kTyped[] =
      "\n\0"
      "0\xff\n1\xc3"
      "4.2\x80\n\n9\xe2\x94"
      "9\n";
  const std::string input(kTyped, sizeof kTyped - 1);
  const testing_support::Run run = RunProgram(input);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find(std::string(kPrompt) + "0\n"), std::string::npos);
  EXPECT_NE(run.output.find(" Enter design frequency <mhz>: 14.2\n"), std::string::npos);
  EXPECT_NE(run.output.find(std::string(kPrompt) + "99\n"), std::string::npos);
  EXPECT_NE(run.output.find(kFarewell), std::string::npos);
}

struct Tally {
  std::size_t bytes = 0;
  bool non_finite = false;
  std::string tail;  // the last bytes, so a word cut between two chunks is still seen
};

void Check(std::string_view chunk, void* context) {
  Tally& tally = *static_cast<Tally*>(context);
  tally.bytes += chunk.size();
  std::string text = tally.tail + std::string(chunk);
  if (HoldsNonFinite(text)) tally.non_finite = true;
  tally.tail = text.substr(text.size() >= 4 ? text.size() - 4 : 0);
}

TEST(HostileInput, AMillionRandomSelectionsNeverShowANonFiniteNumber) {
  // Menu numbers, values of every size and sign, and words, in a fixed random order.
  std::mt19937 random(20261222);
  constexpr const char* kWords[] = {"", "abc", "1e999", "1e-999", "-0", "$7", "0", "1", "9"};
  std::string input = "\n";
  for (int i = 0; i < 1'000'000; ++i) {
    switch (random() % 4) {
      case 0:
        input += std::to_string(random() % 21);  // an entry, or 20 (99 would end the session)
        break;
      case 1:
        // Any whole number of any size but 99, which would end the session.
        if (const std::int32_t value = static_cast<std::int32_t>(random()) / (1 << (random() % 31));
            value != 99) {
          input += std::to_string(value);
        }
        break;
      case 2:
        input += std::to_string(std::ldexp(static_cast<double>(random()) / 4294967296.0,
                                           static_cast<int>(random() % 2000) - 1000));
        break;
      default:
        input += kWords[random() % std::size(kWords)];
        break;
    }
    input += '\n';
  }
  Tally tally;
  testing_support::RunOptions options;
  options.sink = Check;
  options.context = &tally;
  const testing_support::Run run = RunProgram(input, options);
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(tally.non_finite);
  EXPECT_GT(tally.bytes, input.size());
  if (testing_support::kPeakMemoryCounts) {
    EXPECT_LT(run.peak_kib, 16 * 1024);
  }
}

TEST(HostileInput, AClosedOutputEndsTheProgramPromptly) {
  std::string input = "\n";
  for (int i = 0; i < 200'000; ++i) input += "0\n14.2\n\n";
  testing_support::RunOptions options;
  options.read_limit = 100;
  const auto start = std::chrono::steady_clock::now();
  const testing_support::Run run = RunProgram(input, options);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.output.size(), 100u);
  EXPECT_EQ(run.status, 128 + SIGPIPE);  // ended by the broken pipe, not by finishing the session
  EXPECT_LT(took, std::chrono::seconds(2));
}

TEST(HostileInput, AClosedOutputEndsTheProgramEvenWithSigpipeIgnored) {
  // Started from a program that ignores SIGPIPE, the write fails instead; the session still ends.
  std::string input = "\n";
  for (int i = 0; i < 200'000; ++i) input += "0\n14.2\n\n";
  testing_support::RunOptions options;
  options.read_limit = 100;
  options.ignore_sigpipe = true;
  const auto start = std::chrono::steady_clock::now();
  const testing_support::Run run = RunProgram(input, options);
  EXPECT_EQ(run.status, 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
