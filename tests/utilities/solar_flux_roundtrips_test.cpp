// Long sessions that go round between the solar flux screens: every round trip would add a level
// of open screens if each were kept, so these check that the output stays right and the memory
// stays flat however often the user goes round.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/support/session_runner.h"

namespace {

// clang-format off
constexpr std::string_view kHead = "\f\n Zefna v1.5\n\n";
constexpr std::string_view kMenuLines =
    " Solar Flux  <=>  Sunspot Number Calculations\n"
    "\n"
    " <1> Solar Flux => Sunspot Number\n"
    " <2> Sunspot Number => Solar Flux\n"
    " <3> General Information\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: ";
constexpr std::string_view kFluxLines =
    " Solar Flux => Sunspot Number\n"
    "\n"
    " Formula used:  SSN = 33.52 * sqrt(85.12 + SF) - 408.99\n"
    "\n"
    " Enter solar flux value [0 to quit]: ";
constexpr std::string_view kSunspotLines =
    " Sunspot Number => Solar Flux\n"
    "\n"
    " Formula used:  SF = 63.75 + (0.728 * SSN) + (0.00089 * SSN^2)\n"
    "\n"
    " Enter sunspot number [0 to quit]: ";
constexpr std::string_view kInfoLines =
    " Solar Flux Information\n"
    "\n"
    " The current solar flux value is broadcast by radio station WWV at\n"
    " 18 minutes past the hour.  WWV transmits on 2.5, 5, 10, 15 and\n"
    " 20 MHz from Fort Collins, Colorado.\n"
    "\n"
    " Solar flux is measured at 2800 MHz (10.7 cm) at the Algonquin\n"
    " Radio Observatory near Ottawa, Canada.  The daily value is read\n"
    " at 1700 UTC.\n"
    "\n"
    " One solar flux unit is equivalent to:\n"
    "\n"
    "\n"
    "         10E-22   Joules/second/square meter/hertz\n"
    "\n"
    "\n"
    " <enter> for Solar Flux Menu...";
constexpr std::string_view kFluxRefusal =
    "\a Entry error!  Must be >= 65\n\n Enter solar flux value [0 to quit]: ";
constexpr std::string_view kMainMenuTop = "\f\n\n\n\n          ╔═══";
constexpr std::string_view kMainMenuPrompt = "\n          Selection: ";
constexpr std::string_view kExitTop = "\f\n Thank you for choosing Zefna...\n";
// clang-format on

std::string Screen(std::string_view lines) { return std::string(kHead) + std::string(lines); }

std::string Repeated(std::string_view text, int times) {
  std::string all;
  all.reserve(text.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// A scripted session: after the title and "17" at the main menu come `opening`, `round_trip`
// typed `round_trips` times and `closing`, then "99" at the main menu where the unwinding has to
// land. The expected output of each part is given beside it.
struct Script {
  std::string opening, opening_shows;
  std::string round_trip, round_trip_shows;
  std::string closing, closing_shows;
};

// Reads `output` from `at` on: it must hold each expected piece in turn.
class Reader {
 public:
  Reader(const std::string& output, std::size_t at) : output_(output), at_(at) {}
  bool Expect(std::string_view piece, std::string_view what) {
    if (output_.compare(at_, piece.size(), piece) == 0) {
      at_ += piece.size();
      return true;
    }
    ADD_FAILURE() << what << " differs at byte " << at_ << ": "
                  << output_.substr(at_, piece.size() + 40);
    return false;
  }
  std::size_t At() const { return at_; }

 private:
  const std::string& output_;
  std::size_t at_;
};

// Runs `script` and checks the whole output; gives the program's peak memory in KiB.
long RunAndCheck(const Script& script, int round_trips) {
  const std::string typed = "\n17\n" + script.opening + Repeated(script.round_trip, round_trips) +
                            script.closing + "99\n";
  const testing_support::Run run = testing_support::RunProgram(typed);
  EXPECT_EQ(run.status, 0);
  const std::string& output = run.output;
  // The title and the main menu come first; the menu's own text is checked by the shell's
  // sessions, and here it must come back at the end just as it was.
  const std::size_t menu_at = output.find(kMainMenuTop);
  const std::size_t answer_at = output.find(std::string(kMainMenuPrompt) + "17\n");
  if (menu_at == std::string::npos || answer_at == std::string::npos || answer_at < menu_at) {
    ADD_FAILURE() << "no main menu answered with 17";
    return run.peak_kib;
  }
  const std::size_t after_17 = answer_at + kMainMenuPrompt.size() + 3;
  const std::string main_menu =
      output.substr(menu_at, answer_at + kMainMenuPrompt.size() - menu_at);
  const std::size_t exit_size = output.size() - output.rfind(kExitTop);
  const std::size_t want_size = after_17 + script.opening_shows.size() +
                                script.round_trip_shows.size() * round_trips +
                                script.closing_shows.size() + main_menu.size() + 3 + exit_size;
  EXPECT_EQ(output.size(), want_size);
  Reader reader(output, after_17);
  if (!reader.Expect(script.opening_shows, "the opening")) return run.peak_kib;
  for (int i = 0; i < round_trips; ++i) {
    if (!reader.Expect(script.round_trip_shows, "round trip " + std::to_string(i + 1))) {
      return run.peak_kib;
    }
  }
  if (!reader.Expect(script.closing_shows, "the closing")) return run.peak_kib;
  if (!reader.Expect(main_menu + "99\n", "the main menu at the end")) return run.peak_kib;
  EXPECT_TRUE(reader.Expect(kExitTop, "the exit screen"));
  return run.peak_kib;
}

// The same script at 1,000 and at 100,000 round trips: the same output for each round trip, and
// the same peak memory within 1 MiB. Peaks of one run vary by a few hundred KiB from run to run;
// keeping a record entry for every screen opened would take some 7 MiB more at 100,000.
void ExpectFlatRoundTrips(const Script& script) {
  const long peak_1k_kib = RunAndCheck(script, 1'000);
  const long peak_100k_kib = RunAndCheck(script, 100'000);
  if (testing_support::PeaksComparable(peak_1k_kib, peak_100k_kib)) {
    EXPECT_LE(std::labs(peak_100k_kib - peak_1k_kib), 1024)
        << "peak " << peak_1k_kib << " KiB at 1,000 round trips, " << peak_100k_kib
        << " KiB at 100,000";
  }
}

// Flux 0 opens the menu, 1 a new flux converter on top of the one waiting on its 0. At the end an
// answer that names no choice lands on the newest one, which refuses its 0.
TEST(SolarFluxRoundTrips, FluxConvertersOpenedFromEachOther) {
  const std::string menu = Screen(kMenuLines);
  const std::string flux = Screen(kFluxLines);
  ExpectFlatRoundTrips({
      .opening = "1\n",
      .opening_shows = menu + "1\n" + flux,
      .round_trip = "0\n1\n",
      .round_trip_shows = "0\n" + menu + "1\n" + flux,
      .closing = "0\n5\n0\n9\n",
      .closing_shows = "0\n" + menu + "5\n" + std::string(kFluxRefusal) + "0\n" + menu + "9\n",
  });
}

// Sunspot converters opened from each other above one flux converter waiting on its 0: the
// unwinding passes every one of them and lands on that flux converter.
TEST(SolarFluxRoundTrips, SunspotConvertersAboveAFluxConverter) {
  const std::string menu = Screen(kMenuLines);
  const std::string flux = Screen(kFluxLines);
  const std::string sunspot = Screen(kSunspotLines);
  ExpectFlatRoundTrips({
      .opening = "1\n0\n",
      .opening_shows = menu + "1\n" + flux + "0\n",
      .round_trip = "2\n0\n",
      .round_trip_shows = menu + "2\n" + sunspot + "0\n",
      .closing = "5\n0\n9\n",
      .closing_shows = menu + "5\n" + std::string(kFluxRefusal) + "0\n" + menu + "9\n",
  });
}

// The information screen and its menu opened from each other: the unwinding passes every one of
// them and lands on the main menu.
TEST(SolarFluxRoundTrips, InformationScreensOpenedFromEachOther) {
  const std::string menu = Screen(kMenuLines);
  const std::string info = Screen(kInfoLines);
  ExpectFlatRoundTrips({
      .opening = "",
      .opening_shows = "",
      .round_trip = "3\n\n",
      .round_trip_shows = menu + "3\n" + info + "\n",
      .closing = "4\n",
      .closing_shows = menu + "4\n",
  });
}

}  // namespace
