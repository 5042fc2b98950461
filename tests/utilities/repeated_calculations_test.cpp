// Long sessions that repeat the sunrise and the quarter-wave calculations: each repeat would add a
// level of open screens if the finished one were kept, so these check that every repeat shows the
// same screen and that the memory stays flat however often the user repeats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/support/session_runner.h"

namespace {

// clang-format off
constexpr std::string_view kQuarterWaveHead =
    "\f\n"
    " Zefna v1.5\n"
    "\n"
    " Quarter Wave Matching Section\n"
    "\n"
    " Formula used: Zt = sqrt(Zo * Zl)\n"
    "\n"
    " Enter load impedance <Ω> [0 to quit]: ";
constexpr std::string_view kQuarterWaveRepeat =
    "1\n"
    " Enter source impedance <Ω>: 1\n"
    "\n"
    " Source <Zo> = 1.00 Ω\n"
    " Load   <Zl> = 1.00 Ω\n"
    " Xfmr   <Zt> = 1.00 Ω\n"
    "\n"
    "\n"
    " <0> Another calculation\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: 0\n";
constexpr std::string_view kSunriseHead =
    "\f\n"
    " Zefna v1.5\n"
    "\n"
    " Ravelt Sunrise / Sunset Calculations\n"
    "\n"
    " Enter north latitude in decimal degrees: ";
constexpr std::string_view kSunriseEntries =
    " Enter west longitude in decimal degrees: 0\n"
    " Enter day number <1 to 365>            : ";
constexpr std::string_view kSunriseChoices =
    "\n"
    " <0> another calculation\n"
    " <9> return to Main Menu\n"
    "\n"
    " Selection: ";
constexpr std::string_view kMainMenuTop = "\f\n\n\n\n          ╔═══";
constexpr std::string_view kMainMenuPrompt = "\n          Selection: ";
constexpr std::string_view kExitTop = "\f\n Thank you for choosing Zefna...\n";
// clang-format on

std::string Repeated(std::string_view text, int times) {
  std::string all;
  all.reserve(text.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// How many bytes of `want` stand in `output` from `start` on before the first that differs.
std::size_t MatchingBytes(const std::string& output, std::size_t start, const std::string& want) {
  std::size_t at = 0;
  while (at < want.size() && start + at < output.size() && output[start + at] == want[at]) ++at;
  return at;
}

// A scripted session: the main menu answered with `entry`, then `repeat` typed `repeats` times,
// `closing`, and 99 at the main menu that the closing has to lead back to. What each part shows
// is given beside it.
struct Script {
  std::string_view entry;
  std::string repeat, repeat_shows;
  std::string closing, closing_shows;
};

// Runs `script` and checks everything between the menu answer and the main menu shown after the
// calculator; gives the program's peak memory in KiB.
long RunAndCheck(const Script& script, int repeats) {
  std::string typed = "\n";
  typed += script.entry;
  typed += "\n";
  typed += Repeated(script.repeat, repeats);
  typed += script.closing;
  typed += "99\n";
  const testing_support::Run run = testing_support::RunProgram(typed);
  EXPECT_EQ(run.status, 0);
  const std::string& output = run.output;
  const std::string answer = std::string(kMainMenuPrompt) + std::string(script.entry) + "\n";
  const std::size_t from = output.find(answer);
  const std::size_t menu_again = output.rfind(kMainMenuTop);
  if (from == std::string::npos || menu_again == std::string::npos || menu_again < from) {
    ADD_FAILURE() << "no main menu answered with " << script.entry << " and shown again";
    return run.peak_kib;
  }
  const std::size_t start = from + answer.size();
  const std::string want = Repeated(script.repeat_shows, repeats) + script.closing_shows;
  EXPECT_EQ(menu_again - start, want.size());
  const std::size_t differs = MatchingBytes(output, start, want);
  EXPECT_EQ(differs, want.size()) << "differs at: " << output.substr(start + differs, 80);
  const std::size_t last_answer = output.rfind(std::string(kMainMenuPrompt) + "99\n");
  EXPECT_GT(last_answer, menu_again);
  EXPECT_EQ(output.rfind(kExitTop), last_answer + kMainMenuPrompt.size() + 3);
  return run.peak_kib;
}

// The same script at 1,000 and at 100,000 repeats: the same screen each time, and the same peak
// memory within 1 MiB. Keeping every finished screen open beneath the next would take some 4 MiB
// more at 100,000.
void ExpectFlatRepeats(const Script& script) {
  const long peak_1k_kib = RunAndCheck(script, 1'000);
  const long peak_100k_kib = RunAndCheck(script, 100'000);
  if (testing_support::PeaksComparable(peak_1k_kib, peak_100k_kib)) {
    EXPECT_LE(std::labs(peak_100k_kib - peak_1k_kib), 1024)
        << "peak " << peak_1k_kib << " KiB at 1,000 repeats, " << peak_100k_kib
        << " KiB at 100,000";
  }
}

// Load 1 and source 1 give a 1 Ω section (sqrt(1) by hand); answer 0 starts afresh. At the end a
// load of 0 leaves.
TEST(RepeatedCalculations, QuarterWaveKeepsNoFinishedScreen) {
  const Script script = {
      .entry = "16",
      .repeat = "1\n1\n0\n",
      .repeat_shows = std::string(kQuarterWaveHead) + std::string(kQuarterWaveRepeat),
      .closing = "0\n",
      .closing_shows = std::string(kQuarterWaveHead) + "0\n",
  };
  ExpectFlatRepeats(script);
}

// On the equator at Greenwich on day 80 the sun rises at 0604 and sets at 1811 (by an independent
// Python script following the same steps); answer 0 starts afresh. At the end latitude 80 on day
// 172 has no sunset, and answer 9 leads back to the main menu.
TEST(RepeatedCalculations, SunriseKeepsNoFinishedScreen) {
  const std::string shows_times = std::string(kSunriseHead) + "0\n" + std::string(kSunriseEntries) +
                                  "80\n\n SunRise = 604 UTC\n SunSet  = 1811 UTC\n" +
                                  std::string(kSunriseChoices) + "0\n";
  const std::string shows_none = std::string(kSunriseHead) + "80\n" + std::string(kSunriseEntries) +
                                 "172\n\a\n No sunrise/sunset exist for data entered!\n" +
                                 std::string(kSunriseChoices) + "9\n";
  const Script script = {
      .entry = "15",
      .repeat = "0\n0\n80\n0\n",
      .repeat_shows = shows_times,
      .closing = "80\n0\n172\n9\n",
      .closing_shows = shows_none,
  };
  ExpectFlatRepeats(script);
}

}  // namespace
